# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# flavour, which has std::thread). Programs are linked statically, so they run
# under wine without the compiler's DLLs on the path.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRUSK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRUSK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRUSK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DRUSK_MINGW_PREFIX}-windres)

# Libraries cross-built for the target (Qt, expat: scripts/build-qt-windows.sh)
# are given in CMAKE_PREFIX_PATH, and searched there as they are.
set(CMAKE_FIND_ROOT_PATH /usr/${DRUSK_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Such a Qt runs its tools (moc, rcc, uic) from the build machine's own Qt.
if(NOT QT_HOST_PATH)
    file(GLOB drusk_host_qt_tools /usr/lib/*/cmake/Qt6CoreTools)
    if(drusk_host_qt_tools)
        list(GET drusk_host_qt_tools 0 drusk_host_qt_tools)
        get_filename_component(drusk_host_cmake ${drusk_host_qt_tools} DIRECTORY)
        set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt")
        set(QT_HOST_PATH_CMAKE_DIR ${drusk_host_cmake} CACHE PATH "The build machine's Qt's CMake files")
    endif()
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# g++ 12 wrongly sees overlapping copies in inlined string concatenation
# (GCC bug 105329) at this flavour's optimisation.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Test programs run through the wine runner (headless, private prefix, bounded).
get_filename_component(DRUSK_WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${DRUSK_WINE_RUNNER})
