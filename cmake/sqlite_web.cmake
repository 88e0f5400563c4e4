# SPDX-License-Identifier: GPL-3.0-or-later
# SQLite's C library for the web build: the amalgamation that scripts/sqlite_source.sh makes
# from Debian's sources, compiled by emcc, as no library built for the host links into
# WebAssembly. Sets SHUHAI_SQLITE_FOUND and, when found, gives SQLite::SQLite3.
# Included before the project's warning flags: SQLite's own code is not held to them.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(sqlite_default_dir $ENV{XDG_CACHE_HOME}/shuhai/sqlite)
else()
    set(sqlite_default_dir $ENV{HOME}/.cache/shuhai/sqlite)
endif()
set(SHUHAI_SQLITE_SOURCE_DIR ${sqlite_default_dir} CACHE PATH
    "The folder with SQLite's amalgamation (sqlite3.c, sqlite3.h) for the web build")

if(NOT EXISTS ${SHUHAI_SQLITE_SOURCE_DIR}/sqlite3.c
   OR NOT EXISTS ${SHUHAI_SQLITE_SOURCE_DIR}/sqlite3.h)
    set(SHUHAI_SQLITE_FOUND FALSE)
    message(STATUS "SQLite's amalgamation not found in ${SHUHAI_SQLITE_SOURCE_DIR}: the web "
        "build leaves out the learning record (scripts/sqlite_source.sh makes it, or set "
        "SHUHAI_SQLITE_SOURCE_DIR)")
    return()
endif()
set(SHUHAI_SQLITE_FOUND TRUE)
message(STATUS "SQLite for the web build: ${SHUHAI_SQLITE_SOURCE_DIR}")

enable_language(C)
add_library(shuhai_sqlite3 STATIC EXCLUDE_FROM_ALL ${SHUHAI_SQLITE_SOURCE_DIR}/sqlite3.c)
target_include_directories(shuhai_sqlite3 SYSTEM PUBLIC ${SHUHAI_SQLITE_SOURCE_DIR})
# The page runs one thread and loads no extensions; nobody reads SQLite's memory statistics.
# usleep is there (without it a busy wait would sleep in whole seconds).
target_compile_definitions(shuhai_sqlite3 PRIVATE
    SQLITE_THREADSAFE=0
    SQLITE_OMIT_LOAD_EXTENSION
    SQLITE_DEFAULT_MEMSTATUS=0
    HAVE_USLEEP=1
)
add_library(SQLite::SQLite3 ALIAS shuhai_sqlite3)

# The store keeps its write-ahead log here too. emscripten's mmap hands out a copy of the file
# and its fcntl locks lock nothing, but SQLite's unix VFS maps a file's shared index once per
# process and keeps the locks between one process's connections itself; a page (or node) is
# one process, and the record tests pass on node's files and on the in-memory ones alike.
# Two processes on one file would not be kept apart, which only node could do.
