# cube_catalogs(<target>): compiles every po/*.po into the target. The program's messages of each
# catalog (msggrep picks them by the files they come from) are checked and compiled with msgfmt,
# and the compiled catalogs become one generated source, a table that the look-up of
# app/translate.cpp reads: the program stays one file. A .po added to po/ is picked up at the next
# build without a change here.
cube_require_program(CUBE_MSGFMT msgfmt gettext)
cube_require_program(CUBE_MSGGREP msggrep gettext)

function(cube_catalogs target)
  file(GLOB po_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogs)
  set(mo_files)
  foreach(po IN LISTS po_files)
    get_filename_component(language ${po} NAME_WE)
    set(mo ${out_dir}/${language}.mo)
    # Only the program's own texts: those of the desktop entry and the metainfo stay out.
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CUBE_MSGGREP} --location=app/* --location=widgets/* -o ${out_dir}/${language}.po
              ${po}
      COMMAND ${CUBE_MSGFMT} --check --endianness=little -o ${mo} ${out_dir}/${language}.po
      DEPENDS ${po}
      COMMENT "Compiling the ${language} catalog"
      VERBATIM)
    list(APPEND mo_files ${mo})
  endforeach()
  set(source ${out_dir}/catalogs.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -D OUTPUT=${source} "-D CATALOGS=${mo_files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_catalogs.cmake
    DEPENDS ${mo_files} ${PROJECT_SOURCE_DIR}/cmake/embed_catalogs.cmake
    COMMENT "Embedding the catalogs"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
