# cube_require_program(<variable> <program> <Debian package>): finds a program that a test or a
# build step runs, into <variable>; configure stops at once, naming the program and the package
# that provides it, when it is missing.
function(cube_require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR
      "${program} is missing: install the Debian package ${package} (./test.sh installs it).")
  endif()
endfunction()
