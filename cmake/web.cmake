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
