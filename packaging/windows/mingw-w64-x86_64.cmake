# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threading flavour, which has std::thread and std::mutex), finding headers and
# libraries only under the MinGW sysroot and, for anything else, in the
# prefixes the build names (the Windows Qt, GoogleTest). Programs (moc, rcc,
# uic) come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CET_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CET_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CET_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CET_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${CET_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${CET_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${CET_MINGW_TRIPLET}-strip CACHE FILEPATH "")

# Prefixes given on the command line (CMAKE_FIND_ROOT_PATH) are searched too.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CET_MINGW_TRIPLET})
# No interprocedural register allocation (-fipa-ra): with it GCC lets a
# caller keep values in the registers that the callee, as compiled in the
# caller's own object, leaves alone. A template function instantiated in many
# objects (std::mt19937's refill, say) is kept once by the linker, from
# whichever object comes first, and MinGW's GCC does not allow for that copy
# using other registers: QRandomGenerator in the static Qt, calling the copy
# from our model test, lost its loop pointer in r9 and wrote over memory.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
