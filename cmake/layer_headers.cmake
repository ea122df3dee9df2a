# A layer's headers are seen by the targets that link the layer and by no others. Each layer gets
# an include folder of its own in the build tree, holding a link to its source folder (or to the
# few headers it shares); nothing puts the source root on an include path. An include of a layer
# that a target does not link then fails to compile instead of merely being avoided.

# layer_headers(<target> <folder> [<header>...]): the target's users, and the target itself,
# include "<folder>/<name>.h": every header of the folder, or only the headers named.
function(layer_headers target folder)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${root}")
  if(ARGN)
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(header IN LISTS ARGN)
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}/${header}" "${root}/${folder}/${header}"
           SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
