# Cross-builds Fenwold for 64-bit Windows from Debian with mingw-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The posix thread model is needed (GCC's win32 model has no std::thread or
# std::mutex). Programs are linked statically: each .exe stands alone, with no
# mingw DLLs beside it. CTest runs them with Wine's loader.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FENWOLD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FENWOLD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FENWOLD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${FENWOLD_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw-w64 tree only; programs from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${FENWOLD_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(FENWOLD_WINE_LOADER NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(FENWOLD_WINE_LOADER)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FENWOLD_WINE_LOADER})
endif()
