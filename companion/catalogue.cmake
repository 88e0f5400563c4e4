# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the catalogue of companion tools (catalogue.txt beside this file) when the build is
# configured, and gives:
#   SHUHAI_COMPANION_TOOLS      the program names in the catalogue's order (the build of the
#                               tools, their installation);
#   shuhai_companion_catalogue  an interface library of the generated header
#                               companion_catalogue.h (the hub and the tests).
# Included from the top folder, so that the hub has the catalogue in builds without the tools.
set(catalogue_file ${CMAKE_CURRENT_LIST_DIR}/catalogue.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue_file})
file(STRINGS ${catalogue_file} catalogue_lines ENCODING UTF-8)

set(SHUHAI_COMPANION_TOOLS)
set(COMPANION_TOOL_ROWS "")
set(row_pattern "^([a-z]+)[ \t]*[|][ \t]*([^|]*[^ \t|])[ \t]*[|][ \t]*([^|]*[^ \t|])[ \t]*$")
foreach(catalogue_line IN LISTS catalogue_lines)
    if(catalogue_line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(NOT catalogue_line MATCHES "${row_pattern}")
        message(FATAL_ERROR "companion/catalogue.txt: not a row: ${catalogue_line}")
    endif()
    list(APPEND SHUHAI_COMPANION_TOOLS ${CMAKE_MATCH_1})
    string(APPEND COMPANION_TOOL_ROWS
        "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\",\n"
        "     \"partmathtools\\\\${CMAKE_MATCH_1}.exe\"},\n")
endforeach()
list(LENGTH SHUHAI_COMPANION_TOOLS COMPANION_TOOL_COUNT)

set(catalogue_dir ${CMAKE_BINARY_DIR}/generated/catalogue)
configure_file(${CMAKE_CURRENT_LIST_DIR}/catalogue.h.in ${catalogue_dir}/companion_catalogue.h
               @ONLY)
add_library(shuhai_companion_catalogue INTERFACE)
target_include_directories(shuhai_companion_catalogue INTERFACE ${catalogue_dir})
