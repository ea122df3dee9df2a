# How the browser build compiles a folder's files, asked for by the folder itself, for its own
# targets and sources; outside the browser build it does nothing.
#
# cube_browser_compile_options(<target> [EXCEPTIONS] [SPEED <source>...])
#   EXCEPTIONS  Every file of the target with C++ exceptions: a throw unwinds through every frame
#               it passes, destructors run, up to the handler guard or the start-up that catches
#               it. Every target of the program asks for them; without them a frame the throw
#               passes neither catches it nor runs its destructors.
#   SPEED       These sources of the folder built for speed with the vector instructions rather
#               than for size: what the first picture waits for, which the browser runs first in
#               its baseline compiler, where every instruction saved shows, and the scramble's
#               loop. After the build's -Os and -Oz, emcc keeps them from inlining unless told
#               otherwise.
function(cube_browser_compile_options target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCEPTIONS" "" "SPEED")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "cube_browser_compile_options: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT EMSCRIPTEN)
    return()
  endif()
  if(arg_EXCEPTIONS)
    target_compile_options(${target} PRIVATE -fexceptions)
  endif()
  if(arg_SPEED)
    set_source_files_properties(${arg_SPEED} TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS "-O3;-sINLINING_LIMIT=0;-msimd128")
  endif()
endfunction()
