# Runs each refused probe of PROBES (refused(<layer> <header> <name> <source> <include path>), the
# include path's folders joined with |) through the preprocessor COMPILER, and fails when one finds
# its header, or fails for another reason than the header's absence. Touches CHECKED when none does.
set(faults "")
function(refused layer header name source includes)
  string(REPLACE "|" ";" includes "${includes}")
  list(TRANSFORM includes PREPEND "-I")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E ${includes} -o /dev/null ${source}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    string(APPEND faults "  ${layer} includes ${header}, above it or of the toolkit\n")
  elseif(NOT out MATCHES "${name}: No such file or directory")
    string(APPEND faults "  the probe of ${layer} including ${header} failed otherwise:\n${out}\n")
  endif()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()
include(${PROBES})
if(faults)
  file(REMOVE ${CHECKED})
  message(FATAL_ERROR "The layering is broken:\n${faults}")
endif()
file(TOUCH ${CHECKED})
