# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for the tests: the system's library natively; in the web build, Debian's sources
# (package googletest) compiled by emcc, as no library built for the host links into
# WebAssembly. Sets GTest_FOUND and gives GTest::gtest and GTest::gtest_main.
if(EMSCRIPTEN)
    set(SHUHAI_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
        "GoogleTest's sources, compiled for the web build")
    if(EXISTS ${SHUHAI_GTEST_SOURCE_DIR}/CMakeLists.txt)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
        # Only what the tests link is built, and without the project's warning flags, which
        # come later.
        add_subdirectory(${SHUHAI_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                         EXCLUDE_FROM_ALL SYSTEM)
        set(GTest_FOUND TRUE)
    else()
        set(GTest_FOUND FALSE)
    endif()
else()
    find_package(GTest)
endif()
