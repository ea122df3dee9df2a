# Writes service_worker.js into the site folder SITE from TEMPLATE: the list of the site's files
# and a cache name made from their hash, so that every build whose files differ caches them
# under a name of its own.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service_worker.js.in> -P service_worker.cmake
file(GLOB_RECURSE names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names service_worker.js)
list(FILTER names EXCLUDE REGEX "\\.(gz|br)$")
list(SORT names)
set(digests "")
set(SITE_FILES "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  # The page is asked for by its folder's address.
  if(name STREQUAL "index.html")
    set(name "./")
  endif()
  string(APPEND SITE_FILES "\n  '${name}',")
endforeach()
string(SHA256 SITE_HASH "${digests}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
