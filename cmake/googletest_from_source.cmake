# GoogleTest built from Debian's sources with the build's own toolchain, for the test programs of a
# cross build (MinGW for Windows, Emscripten for the browser), where the host's libraries do not
# link.
#
# cube_googletest_from_source([NO_THREADS])
#   NO_THREADS  for a toolchain without threads (the browser's build).
function(cube_googletest_from_source)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_THREADS" "" "")
  find_path(GOOGLETEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GOOGLETEST_SOURCE)
    message(FATAL_ERROR "GoogleTest's sources are missing: install the Debian package "
      "libgtest-dev (./test.sh installs it).")
  endif()
  set(INSTALL_GTEST OFF)
  set(BUILD_GMOCK OFF)
  if(arg_NO_THREADS)
    set(gtest_disable_pthreads ON)
  endif()
  add_subdirectory(${GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endfunction()
