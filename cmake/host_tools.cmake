# cube_host_tools(<name> TESTING <ON|OFF> TARGETS <target>...)
# A cross build (the browser's, the Windows one) runs some of the project's own programs on the
# build machine: make_icon draws its icons, and the tests' drivers run the cross-built program.
# This builds those targets natively, as the external project <name> in <build>/host, and sets
# CUBE_HOST_DIR to that folder. TESTING says whether the native build configures the tests.
#
# With CUBE_HOST_BUILD, a native build folder of the same sources that is configured with those
# targets (test.sh gives the release build), the targets are built there instead, and the cross
# build compiles nothing natively of its own.
set(CUBE_HOST_BUILD "" CACHE PATH
  "A configured native build folder of these sources whose tools a cross build runs, or empty")
function(cube_host_tools name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TESTING" "TARGETS")
  set(build_targets)
  foreach(target IN LISTS arg_TARGETS)
    list(APPEND build_targets --target ${target})
  endforeach()
  if(CUBE_HOST_BUILD)
    add_custom_target(${name}
      COMMAND ${CMAKE_COMMAND} --build ${CUBE_HOST_BUILD} ${build_targets}
      BYPRODUCTS ${CUBE_HOST_BUILD}/desktop/make_icon
      COMMENT "Building ${arg_TARGETS} in ${CUBE_HOST_BUILD}"
      USES_TERMINAL VERBATIM)
    set(CUBE_HOST_DIR ${CUBE_HOST_BUILD} PARENT_SCOPE)
    return()
  endif()
  include(ExternalProject)
  set(host_dir ${CMAKE_BINARY_DIR}/host)
  ExternalProject_Add(${name}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=${arg_TESTING} -DCUBE_BENCHMARKS=OFF
               -DCUBE_HOST_TOOLS=ON
    # Configured again first: a target that a change adds is unknown to a build system made before.
    BUILD_COMMAND ${CMAKE_COMMAND} --log-level=WARNING -S <SOURCE_DIR> -B <BINARY_DIR>
          COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> ${build_targets}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${host_dir}/desktop/make_icon
    USES_TERMINAL_BUILD ON)
  set(CUBE_HOST_DIR ${host_dir} PARENT_SCOPE)
endfunction()
