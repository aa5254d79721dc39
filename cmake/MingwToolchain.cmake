# Windows builds of the core with Debian's mingw-w64 (the POSIX thread model,
# for std::thread): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MingwToolchain.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The C and C++ runtimes linked in, so that the program runs without DLLs
# beside it (under wine as on a school's Windows computer).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# The build's generators (the examples' bytes, the English texts) are
# Windows programs too: they run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
