# Fails when PROGRAM needs a shared library of Qt, directly or through another library. The
# libraries it does need are listed, so that an empty list cannot pass for a clean one.
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${PROGRAM}"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR missing)
list(APPEND found ${missing})
if(NOT found)
  message(FATAL_ERROR "no shared library found for ${PROGRAM}")
endif()
foreach(library IN LISTS found)
  get_filename_component(name "${library}" NAME)
  if(name MATCHES "^libQt")
    message(FATAL_ERROR "${PROGRAM} links ${name}")
  endif()
endforeach()
list(LENGTH found count)
message(STATUS "${count} shared libraries, none of Qt")
