# Cross-compiles for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu), against
# Debian's arm64 packages installed beside the build machine's own (dpkg --add-architecture arm64):
# their libraries and CMake packages are in the multiarch folders of aarch64-linux-gnu. Qt's
# programs that run at build time (moc, rcc, uic) are the build machine's. The build's own programs
# (make_icon at build time, the tests) run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
# qemu-user takes the dynamic loader and the C library from one place: the arm64 C library that
# multiarch installs at the root, where Qt's arm64 packages bring it, or else the cross compiler's
# copy. The two are builds of different Debian revisions (libc6:arm64 and libc6-arm64-cross), and
# a program that loads the one's loader and the other's C library hangs at its first thread.
if(EXISTS /lib/ld-linux-aarch64.so.1)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${triple})
endif()
# The cross compiler's own run-time first, then the arm64 packages under /usr; the libraries,
# headers and packages are looked up there alone, the programs on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's build-time programs and their CMake packages, from the build machine's qt6-base-dev-tools.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
