# Readies the site folder SITE once its files are in: names the folder of the build's files after
# them, writes the service worker and puts compressed copies beside the files.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service_worker.js.in> -DGZIP=<gzip> -DBROTLI=<brotli>
#         -P finish_site.cmake
include(${CMAKE_CURRENT_LIST_DIR}/build_folder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/compressed_copies.cmake)
