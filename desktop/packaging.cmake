# The Debian package, made by CPack from the install rules (see the "package" presets).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan-cube)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zorvan's Cube developers")
set(CPACK_PACKAGE_CONTACT "The Zorvan's Cube developers <zorvan-cube@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube puzzle turned with the mouse")
set(CPACK_PACKAGE_DESCRIPTION
  "A 3x3x3 cube puzzle drawn as a hexagon of its three visible faces, with panels\n"
  "that show the three hidden ones. Drag a cell along its row or column to turn\n"
  "that layer, or drag from one face to another to turn the whole cube. Scramble\n"
  "it and bring every face back to a single colour.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(CUBE_PROJECT_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CUBE_PROJECT_URL})
endif()
# The libraries come from dpkg-shlibdeps; the platform plugin is loaded at run time, unseen by it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's Wayland platform, recommended as Debian's Qt programs recommend it: installed with the game
# by default, so that a Wayland session draws it at the screen's own pixels instead of through
# XWayland, and left out at will where there is only X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A cross build's package is for the processor it builds for, by Debian's name (dpkg's own
# architecture otherwise).
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  else()
    message(FATAL_ERROR "No Debian architecture is known here for ${CMAKE_SYSTEM_PROCESSOR}")
  endif()
endif()
include(CPack)
