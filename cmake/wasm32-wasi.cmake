# WebAssembly under WASI with Debian's clang 19: its wasm32 libc++
# (libc++-19-dev-wasm32), WASI libc (wasi-libc, whose headers and libraries
# lie in /usr/include/wasm32-wasi and /usr/lib/wasm32-wasi) and lld 19's
# wasm-ld, which clang calls itself. Programs built here (the calculation's
# tests) run under node, through web/tests/run-wasi.mjs.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Platform/WASI.cmake: what CMake itself does not know of the system.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)

# WASI's libc++ here has no unwinding: nothing is built to throw unless it asks
# to (the calculation's tests do).
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# Objects built with -flto are LLVM 19 bitcode, which binutils' ar indexes
# through LLVM 19's plugin (llvm-19-linker-tools, which clang-19 needs). Left
# to themselves, CMake may take an older LLVM's llvm-ar and ar an older LLVM's
# plugin, and neither reads it.
set(CMAKE_AR /usr/bin/ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/ranlib CACHE FILEPATH "")
set(CET_LLVM_PLUGIN /usr/lib/llvm-19/lib/LLVMgold.so)
set(CMAKE_CXX_ARCHIVE_CREATE
    "<CMAKE_AR> --plugin ${CET_LLVM_PLUGIN} qc <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "<CMAKE_RANLIB> --plugin ${CET_LLVM_PLUGIN} <TARGET>")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# What is built here runs under node, which before version 20 (Debian 12's
# is 18) keeps WASI behind a flag.
find_program(NODE node)
if(NODE)
  execute_process(COMMAND ${NODE} -p process.versions.node
                  OUTPUT_VARIABLE CET_NODE_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE})
  if(CET_NODE_VERSION VERSION_LESS 20)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasi-unstable-preview1)
  endif()
  cmake_path(SET CET_RUN_WASI NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../web/tests/run-wasi.mjs)
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR ${CET_RUN_WASI})
endif()
