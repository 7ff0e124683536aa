# Cross-builds for 64-bit Windows with Debian's mingw-w64, in its POSIX
# thread flavour (std::thread and std::async need it). Used to build the
# cross Qt; the project itself is configured through that Qt's own
# qt.toolchain.cmake, which loads this file in turn.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(vantrel_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${vantrel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vantrel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${vantrel_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${vantrel_mingw})
# Programs run on the build machine; libraries and headers are Windows ones.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -O2, as Debian builds its own packages, rather than CMake's -O3: about a
# tenth less time to build the cross Qt, and smaller DLLs.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
