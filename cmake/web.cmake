# SPDX-License-Identifier: GPL-3.0-or-later
# The web build (emcmake cmake): the form models compiled to WebAssembly by emcc.
# The forms and the tests catch exceptions, which emcc leaves out unless asked for, at compile
# and link time alike.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Debian's emcc runs JavaScript helpers of Debian's node packages (acorn) when it links. They
# live in /usr/share/nodejs, where Debian's own node looks but a node from elsewhere does not.
set(CMAKE_CXX_LINKER_LAUNCHER
    ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_append:/usr/share/nodejs)

# Makes a program that node runs from the command line: the memory grows as the program needs,
# the files are the machine's own (a test's output file), and the exit code is the program's.
# The module is compiled at once, as node's fetch cannot load it from a path.
function(shuhai_run_under_node target)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
        -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
endfunction()

# emcmake gives node a flag for threads that newer node refuses; the web build has no threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# Makes the program of the browser page. A handler waits for a modal box by Asyncify: its stack
# is set aside while the page runs and taken up again with the answer. The page's events are
# the web desktop's exported functions (named here, as nothing else pulls their object out of
# the library); the page's script passes text through the C library's heap. The saved files
# (the learning record) live in IndexedDB by emscripten's IDBFS, loaded before main runs.
function(shuhai_run_in_page target)
    set(saved_files ${SHUHAI_SOURCE_DIR}/ui/web/saved_files.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${saved_files})
    target_link_options(${target} PRIVATE
        -lidbfs.js
        --pre-js ${saved_files}
        -sASYNCIFY=1
        -sASYNCIFY_STACK_SIZE=65536
        -sALLOW_MEMORY_GROWTH=1
        -sENVIRONMENT=web
        "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_shuhai_click,_shuhai_edit,_shuhai_choose,\
_shuhai_enter,_shuhai_close,_shuhai_window_state,_shuhai_timers_due"
        "-sEXPORTED_RUNTIME_METHODS=stringToUTF8,lengthBytesUTF8")
endfunction()

# Makes the site installable and usable offline: the web app manifest with icons drawn from the
# desktop program's icon, the service worker's registration, and the worker itself, written
# after every other file of the site (TARGET and what it depends on) with their hashes.
function(shuhai_site_offline target site)
    find_program(SHUHAI_RSVG_CONVERT rsvg-convert REQUIRED)
    set(made)
    foreach(size 192 512)
        set(icon ${site}/icons/icon-${size}.png)
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
            COMMAND ${SHUHAI_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
                ${SHUHAI_SOURCE_DIR}/packaging/shuhai.svg
            DEPENDS ${SHUHAI_SOURCE_DIR}/packaging/shuhai.svg
            VERBATIM)
        list(APPEND made ${icon})
    endforeach()
    foreach(file manifest.webmanifest register_worker.js)
        add_custom_command(OUTPUT ${site}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SHUHAI_SOURCE_DIR}/web/${file} ${site}
            DEPENDS ${SHUHAI_SOURCE_DIR}/web/${file}
            VERBATIM)
        list(APPEND made ${site}/${file})
    endforeach()
    # Runs on every build: the site's files are many targets' outputs, and hashing them is quick.
    add_custom_target(web_site_version ALL
        COMMAND ${CMAKE_COMMAND} -DSITE=${site}
            -DTEMPLATE=${SHUHAI_SOURCE_DIR}/web/service-worker.js.in
            -P ${SHUHAI_SOURCE_DIR}/cmake/web_site_version.cmake
        DEPENDS ${made} ${SHUHAI_SOURCE_DIR}/web/service-worker.js.in
        BYPRODUCTS ${site}/service-worker.js
        COMMENT "Writing the service worker with the site's version"
        VERBATIM)
    add_dependencies(web_site_version ${target})
endfunction()
