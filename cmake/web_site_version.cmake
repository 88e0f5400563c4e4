# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its template once every other file of the site is in
# place: each file with its SHA-256, and the site's version, a hash of that list, which names
# the worker's cache. Any change to any file gives a new worker, and so a new cache.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js.in> -P web_site_version.cmake
set(worker service-worker.js)
file(GLOB_RECURSE paths RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
list(REMOVE_ITEM paths ${worker})
list(SORT paths)

set(listing "")
set(entries "")
foreach(path IN LISTS paths)
    file(SHA256 ${SITE}/${path} hash)
    string(APPEND listing "${path} ${hash}\n")
    string(APPEND entries "    \"${path}\": \"${hash}\",\n")
    # The folder's own address is the page as well: it is cached under that name too.
    if(path STREQUAL "index.html")
        string(APPEND entries "    \"./\": \"${hash}\",\n")
    endif()
endforeach()
string(REGEX REPLACE ",\n$" "\n" entries "${entries}")
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 SHUHAI_SITE_VERSION)
set(SHUHAI_SITE_FILES "{\n${entries}}")
# Written only when it changed, so an unchanged site keeps its worker byte for byte.
configure_file(${TEMPLATE} ${SITE}/${worker} @ONLY)
