# Puts a gzip and a brotli copy beside each file of the site folder SITE (and of its folders) that
# compresses, for a server to send to browsers that accept them. Both are made at the highest
# level and carry no time stamp or name, so that the same files give the same copies.
#   cmake -DSITE=<site folder> -DGZIP=<gzip> -DBROTLI=<brotli> -P compressed_copies.cmake
file(GLOB_RECURSE names RELATIVE ${SITE} ${SITE}/*)
foreach(name IN LISTS names)
  # PNG pictures are compressed already.
  if(NOT name MATCHES "\\.(html|css|js|wasm|svg|webmanifest)$")
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE}/${name} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -f -o ${SITE}/${name}.br ${SITE}/${name}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
