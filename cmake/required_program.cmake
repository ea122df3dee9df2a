# cube_require_program(<variable> <program> <Debian package>): finds a program that a build step
# or a tier of tests that is on runs, into <variable>; configure stops at once, naming the program
# and the Debian package that provides it, when it is missing. find_program(... REQUIRED) stops
# too, but names only the variable and the program: the package is what a newcomer must install.
function(cube_require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR
      "${program} is missing: install the Debian package ${package} (./test.sh installs it).")
  endif()
endfunction()

# cube_require_package(<package> <Debian package> [<find_package arguments>...]): find_package of a
# library's CMake package, which stops the configure as cube_require_program does when it is
# missing.
macro(cube_require_package package debian_package)
  find_package(${package} ${ARGN})
  if(NOT ${package}_FOUND)
    message(FATAL_ERROR "The CMake package ${package} is missing: install the Debian package "
      "${debian_package} (./test.sh installs it).")
  endif()
endmacro()
