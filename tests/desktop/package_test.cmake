# Checks the Debian package that the release workflow's package step made (cpack --preset
# release, into PACKAGE_DIR): lintian finds no error and no warning, the control fields name the
# section and the run-time dependencies, and the program lies where Debian puts games.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    WORKING_DIRECTORY ${SOURCE_DIR})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nexit ${rc}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(GLOB debs ${PACKAGE_DIR}/zorvan-cube_${VERSION}_*.deb)
list(LENGTH debs count)
if(count EQUAL 0)
  message(FATAL_ERROR "No package of version ${VERSION} in ${PACKAGE_DIR}: make it with "
    "cpack --preset release (cmake --workflow --preset release does).")
elseif(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()
message(STATUS "${debs}")

run(${LINTIAN} --fail-on error,warning --display-level ">=warning" ${debs})
message(STATUS "lintian: ${out}")

# field(<name> <expected regular expression>): a control field of the package.
function(field name expected)
  run(${DPKG_DEB} --field ${debs} ${name})
  message(STATUS "${name}: ${out}")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${name} is \"${out}\", expected ${expected}")
  endif()
endfunction()
field(Package "^zorvan-cube\n$")
field(Section "^games\n$")
field(Depends "qt6-qpa-plugins")
field(Depends "libqt6widgets6")
field(Depends "libc6")
field(Recommends "^qt6-wayland\n$")

run(${DPKG_DEB} --contents ${debs})
foreach(path IN ITEMS
    "./usr/games/zorvan_cube"
    "./usr/share/applications/io.github.zorvan.cube.desktop"
    "./usr/share/metainfo/io.github.zorvan.cube.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/io.github.zorvan.cube.svg"
    "./usr/share/man/man6/zorvan_cube.6.gz"
    "./usr/share/doc/zorvan-cube/copyright"
    "./usr/share/doc/zorvan-cube/changelog.gz")
  string(FIND "${out}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} is not in the package:\n${out}")
  endif()
endforeach()
