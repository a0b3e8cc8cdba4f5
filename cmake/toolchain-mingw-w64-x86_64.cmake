# toolchain-mingw-w64-x86_64.cmake: cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(THINWIN_MINGW_PREFIX x86_64-w64-mingw32)
# The posix thread model gives the whole C++ standard library (std::thread, std::mutex) on every GCC release,
# where the win32 model only does from GCC 13 on.
set(CMAKE_C_COMPILER ${THINWIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${THINWIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${THINWIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${THINWIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, the program is one .exe that needs none of the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
