# Makes English the untranslated text of a translated desktop entry or metainfo FILE, as desktops
# and software centres expect: the Russian text that msgfmt kept as the untranslated one becomes
# the Russian translation, and the English translation the untranslated text.
file(READ ${FILE} text)
if(FILE MATCHES "\\.desktop$")
  foreach(key IN ITEMS Name GenericName Comment Keywords)
    if(text MATCHES "\n${key}\\[en\\]=([^\n]*)\n" )
      set(english "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "\n${key}\\[en\\]=[^\n]*\n" "\n" text "${text}")
      string(REGEX REPLACE "\n${key}=([^\n]*)\n" "\n${key}[ru]=\\1\n${key}=${english}\n" text "${text}")
    endif()
  endforeach()
else()
  foreach(tag IN ITEMS name summary developer_name p li)
    string(REGEX REPLACE "<${tag}>" "<${tag} xml:lang=\"ru\">" text "${text}")
    string(REGEX REPLACE "<${tag} xml:lang=\"en\">" "<${tag}>" text "${text}")
  endforeach()
endif()
file(WRITE ${FILE} "${text}")
