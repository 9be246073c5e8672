# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# flavour, which has std::thread). Programs are linked statically, so they run
# under wine without the compiler's DLLs on the path.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRUSK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRUSK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRUSK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DRUSK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DRUSK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# g++ 12 wrongly sees overlapping copies in inlined string concatenation
# (GCC bug 105329) at this flavour's optimisation.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Test programs run through the wine runner (headless, private prefix, bounded).
get_filename_component(DRUSK_WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${DRUSK_WINE_RUNNER})
