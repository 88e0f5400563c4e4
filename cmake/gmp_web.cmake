# SPDX-License-Identifier: GPL-3.0-or-later
# GMP and its C++ interface for the web build: the static libraries that scripts/gmp_web.sh
# compiles with emcc from Debian's source, as no library built for the host links into
# WebAssembly. Sets SHUHAI_GMP_FOUND and, when found, gives GMP::gmp and GMP::gmpxx.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(gmp_default_dir $ENV{XDG_CACHE_HOME}/shuhai/gmp-wasm)
else()
    set(gmp_default_dir $ENV{HOME}/.cache/shuhai/gmp-wasm)
endif()
set(SHUHAI_GMP_WEB_DIR ${gmp_default_dir} CACHE PATH
    "The folder of GMP built for the web (lib/libgmp.a, lib/libgmpxx.a, include/gmpxx.h)")

set(SHUHAI_GMP_FOUND FALSE)
foreach(file lib/libgmp.a lib/libgmpxx.a include/gmp.h include/gmpxx.h)
    if(NOT EXISTS ${SHUHAI_GMP_WEB_DIR}/${file})
        message(STATUS "GMP for the web not found in ${SHUHAI_GMP_WEB_DIR}: the web build "
            "leaves out the companion tools (scripts/gmp_web.sh builds it, or set "
            "SHUHAI_GMP_WEB_DIR)")
        return()
    endif()
endforeach()
set(SHUHAI_GMP_FOUND TRUE)
message(STATUS "GMP for the web build: ${SHUHAI_GMP_WEB_DIR}")

# Imported, so that their headers are the system's to the compiler: GMP's own code is not held
# to the project's warnings.
add_library(GMP::gmp STATIC IMPORTED)
set_target_properties(GMP::gmp PROPERTIES
    IMPORTED_LOCATION ${SHUHAI_GMP_WEB_DIR}/lib/libgmp.a
    INTERFACE_INCLUDE_DIRECTORIES ${SHUHAI_GMP_WEB_DIR}/include)
add_library(GMP::gmpxx STATIC IMPORTED)
set_target_properties(GMP::gmpxx PROPERTIES
    IMPORTED_LOCATION ${SHUHAI_GMP_WEB_DIR}/lib/libgmpxx.a
    INTERFACE_LINK_LIBRARIES GMP::gmp)
