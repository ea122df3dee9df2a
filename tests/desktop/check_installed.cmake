# One check of the tree installed under PREFIX, named by CHECK:
#   entry     the desktop entry passes desktop-file-validate without a word of output, and its
#             action starts the game with the symbols, named in English and in every catalog's
#             language (LANGUAGES) and in Russian
#   metainfo  the AppStream metainfo passes appstreamcli's strict validation, offline
#   icons     every hicolor size is there, each PNG exactly as large as its folder says, and the SVG
#   files     the program (which runs), its manual page and the copyright text are where they
#             belong

# Runs a command; fails unless it succeeds, and, when quiet is set, unless it says nothing.
function(run_checked quiet)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR (quiet AND NOT "${out}${err}" STREQUAL ""))
    message(FATAL_ERROR "${ARGN}\nexit ${rc}\n${out}${err}")
  endif()
  message(STATUS "${ARGN}: ${out}${err}")
endfunction()

set(share ${PREFIX}/${DATADIR})
if(CHECK STREQUAL "entry")
  set(entry ${share}/applications/${APP_ID}.desktop)
  run_checked(TRUE ${DESKTOP_FILE_VALIDATE} ${entry})
  file(READ ${entry} text)
  if(NOT text MATCHES "\nActions=symbols;\n" OR
     NOT text MATCHES "\n\\[Desktop Action symbols\\]\n(.*)$")
    message(FATAL_ERROR "${entry} has no action symbols")
  endif()
  set(action "${CMAKE_MATCH_1}")
  if(NOT action MATCHES "(^|\n)Exec=zorvan_cube --symbols\n" OR
     NOT action MATCHES "(^|\n)Name=With symbols\n")
    message(FATAL_ERROR "the action of ${entry} does not start the game with the symbols:\n${action}")
  endif()
  string(REPLACE "," ";" languages "${LANGUAGES}")
  foreach(language IN LISTS languages ITEMS ru)
    if(NOT language STREQUAL "en" AND NOT action MATCHES "(^|\n)Name\\[${language}\\]=[^\n]+\n")
      message(FATAL_ERROR "the action of ${entry} has no name in ${language}")
    endif()
  endforeach()
elseif(CHECK STREQUAL "metainfo")
  set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
  run_checked(FALSE ${APPSTREAMCLI} validate --no-net --strict ${metainfo})
  # Without a public address of the project's, the metainfo sends nobody anywhere.
  file(READ ${metainfo} text)
  if(NOT PROJECT_URL AND text MATCHES "(<url|<image|https?://)")
    message(FATAL_ERROR "${metainfo} names an address the project does not have")
  endif()
elseif(CHECK STREQUAL "icons")
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
      message(FATAL_ERROR "missing: ${png}")
    endif()
    # The signature, then the IHDR chunk: its width and height as 32-bit big-endian numbers.
    file(READ ${png} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
      message(FATAL_ERROR "${png} is no PNG file")
    endif()
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${png} is ${width} x ${height} pixels")
    endif()
  endforeach()
  set(svg ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
  file(READ ${svg} text)
  if(NOT text MATCHES "<svg xmlns=\"http://www.w3.org/2000/svg\"[^>]* viewBox=\"[^\"]+\">.*<polygon .*</svg>")
    message(FATAL_ERROR "${svg} is no SVG picture of the cube")
  endif()
elseif(CHECK STREQUAL "files")
  foreach(file IN ITEMS ${PROGRAM} ${MANDIR}/man6/zorvan_cube.6.gz ${DOCDIR}/copyright
                        ${DOCDIR}/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
      message(FATAL_ERROR "missing: ${PREFIX}/${file}")
    endif()
  endforeach()
  # The installed program runs: without a display it says so and ends.
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PREFIX}/${PROGRAM}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "^No display to open the window on")
    message(FATAL_ERROR "the installed program: exit ${rc}\n${out}${err}")
  endif()
  execute_process(COMMAND ${MAN} --warnings -l ${PREFIX}/${MANDIR}/man6/zorvan_cube.6.gz
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "the manual page: ${warnings}")
  endif()
else()
  message(FATAL_ERROR "no such check: ${CHECK}")
endif()
