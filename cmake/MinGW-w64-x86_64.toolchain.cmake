# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, the posix
# threading flavour (package g++-mingw-w64-x86-64-posix): its libstdc++ has
# std::thread and friends, which SFML needs.
#
#   cmake -S . -B build-windows --toolchain cmake/MinGW-w64-x86_64.toolchain.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# Headers, libraries and CMake packages come only from the MinGW tree and
# from the folders a build adds to CMAKE_FIND_ROOT_PATH (SFML's sources, for
# the FreeType it bundles; the cross-built SFML's prefix), never from the
# Linux system, whose FreeType headers would otherwise win. Programs are the
# build machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
