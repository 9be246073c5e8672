#!/bin/sh
# Cross-builds, once, the libraries the programs need on Windows: Qt's base
# module (as DLLs, so that a learner can put in another build of them, as
# Qt's licence asks), expat (for the converter of other trainers' lists) and
# GNU libintl (the terminal's catalogues; a DLL too, for the same reason: its
# licence is the LGPL). All come from Debian's own source packages, with
# Debian's patches, and are built with Debian's mingw-w64 (POSIX threads),
# Qt against Debian's Qt tools (moc, rcc, uic from qt6-base-dev-tools), so no
# other network is needed.
#
#   build-qt-windows.sh     prints "QT_PREFIX;EXPAT_PREFIX;INTL_PREFIX" on
#                           standard output
#
# Each build goes to a cache outside the checkout, named after the source's
# version and a hash of the options and the compiler, so it is made once per
# machine and a change of either makes a new one. DRUSK_CACHE_DIR (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/drusk2) names the cache, DRUSK_QT_JOBS the
# number of compile jobs (default: every processor). Progress goes to
# standard error.
set -eu

cache=${DRUSK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/drusk2}
jobs=${DRUSK_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}
target=x86_64-w64-mingw32
cc=$target-gcc-posix
cxx=$target-g++-posix

say() { echo "build-qt-windows: $*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# apt-get source needs deb-src entries. Where the system has none, the ones
# it has for binary packages are copied as deb-src: the same archives,
# suites and keys, so nothing new is trusted.
ensure_deb_src() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
        return 0
    fi
    say "adding deb-src entries for the system's own archives"
    entries=$(mktemp)
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$entries"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >>"$entries"
        echo >>"$entries"
    done
    if grep -q '^Types:' "$entries"; then
        as_root cp "$entries" /etc/apt/sources.list.d/drusk2-deb-src.sources
    else
        as_root cp "$entries" /etc/apt/sources.list.d/drusk2-deb-src.list
    fi
    rm -f "$entries"
    as_root apt-get update >&2
}

source_version() {
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Unpacks Debian's source package $1 (with its patches) into directory $2.
fetch_source() {
    rm -rf "$2"
    mkdir -p "$2"
    (cd "$2" && apt-get source --only-source "$1" >&2)
    find "$2" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

key() {
    { echo "$1"; "$cxx" --version | head -n 1; } | sha256sum | cut -c 1-12
}

# The cross toolchain, for both libraries.
toolchain_args="-DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64
-DCMAKE_C_COMPILER=$cc -DCMAKE_CXX_COMPILER=$cxx -DCMAKE_RC_COMPILER=$target-windres
-DCMAKE_FIND_ROOT_PATH=/usr/$target -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
-DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
-DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY -DCMAKE_BUILD_TYPE=Release"

# Only what the window uses: Core, Gui, Widgets and Test, with the windows
# and offscreen platforms (the tests run offscreen under wine). OpenGL is off
# in both its forms (the window plugin needs a GL context for one without
# the other); Debian's source drops the Wacom tablet library, so tablet
# events are off; the third-party libraries are Qt's bundled copies, as the
# target has none of its own.
qt_options="-DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
-DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
-DFEATURE_tabletevent=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_network=OFF
-DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
-DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_openssl=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
-DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
-DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF"

expat_options="-DBUILD_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
-DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF"

# Debian builds expat with its autotools, whose configure defines XML_DTD and
# XML_NS as 1, and its security fixes test "XML_DTD == 1"; the CMake build
# (autotools would need autoreconf first) defines them empty. They are given
# the autotools' value.
after_configure() {
    if [ "$1" = expat ]; then
        sed -i 's/^#define \(XML_DTD\|XML_NS\)$/#define \1 1/' "$2/expat_config.h"
    fi
}

# Copies the licence texts of library $1 from its source $2 into folder $3.
licences() {
    case $1 in
    qt)
        # Qt's (LGPL 3 and the GPL it builds on) and those of the libraries
        # bundled with it, which debian/copyright assigns file by file.
        for text in "$2"/LICENSES/*.txt; do
            case $text in
            */LicenseRef-*) ;;
            *) cp "$text" "$3/Qt-$(basename "$text")" ;;
            esac
        done
        cp "$2/debian/copyright" "$3/Qt-copyright.txt"
        ;;
    expat)
        cp "$2/expat/COPYING" "$3/expat-COPYING.txt"
        ;;
    intl)
        cp "$2/gettext-runtime/intl/COPYING.LIB" "$3/libintl-COPYING.LIB.txt"
        cp "$2/debian/copyright" "$3/gettext-copyright.txt"
        ;;
    esac
}

# GNU libintl alone, from gettext's runtime half: no programs, no other
# libraries, no iconv (the catalogues are UTF-8 and are read as UTF-8, so
# nothing is converted), Windows' own threads (no winpthread DLL to ship).
intl_options="--host=$target CC=$cc --enable-shared --disable-static --enable-threads=windows
--disable-java --disable-csharp --disable-libasprintf --disable-c++ --disable-rpath
--disable-dependency-tracking --without-emacs --with-included-gettext
--without-libiconv-prefix --without-libintl-prefix am_cv_func_iconv=no"

# build NAME PACKAGE SOURCE_SUBDIR OPTIONS: prints the prefix it installed to.
build() {
    name=$1 package=$2 subdir=$3 options=$4
    version=$(source_version "$package")
    prefix="$cache/$name-windows-$version-$(key "$toolchain_args $options")"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi
    work="$prefix.work"
    say "building $package $version for Windows into $prefix (logs in $work)"
    source=$(fetch_source "$package" "$work/source")
    if [ "$name" = intl ]; then
        build_intl
    else
        build_cmake
    fi
    # The licence texts go with what ships (the installer takes them from
    # here), and the record of the source they were built from.
    mkdir -p "$prefix/share/drusk2-licences"
    licences "$name" "$source" "$prefix/share/drusk2-licences"
    cp "$work"/source/*.dsc "$prefix/share/drusk2-licences/"
    # Qt's own catalogues are not built from qtbase; Debian's (of the same Qt)
    # serve any platform, and are found where Qt looks for its own.
    if [ "$name" = qt ] && [ -d /usr/share/qt6/translations ]; then
        mkdir -p "$prefix/translations"
        cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
    fi
    # The build tree is large; the cache keeps only what was installed.
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}

# Runs a build step, its output in log $1; on failure shows the log's end.
logged() {
    log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        exit 1
    }
}

build_cmake() {
    # shellcheck disable=SC2086
    logged "$work/configure.log" cmake -S "$source/$subdir" -B "$work/build" -G Ninja \
        $toolchain_args $options -DCMAKE_INSTALL_PREFIX="$prefix"
    after_configure "$name" "$work/build"
    rm -rf "$prefix"
    start=$(date +%s)
    logged "$work/build.log" cmake --build "$work/build" -j "$jobs"
    logged "$work/install.log" cmake --install "$work/build"
    say "$package built in $(($(date +%s) - start)) s with $jobs jobs"
}

# gettext's runtime is configured whole (its configure makes intl's
# Makefile), but only intl is built. Debian regenerates the autotools' files
# before it builds; their tools are not needed here: the tarball's generated
# files are used as they are (ACLOCAL=true ...), which leaves out only
# Debian's change to intl's Makefile.am that moves libraries between link
# variables for its own hardened link.
build_intl() {
    mkdir -p "$work/build"
    rm -rf "$prefix"
    start=$(date +%s)
    # shellcheck disable=SC2086
    (cd "$work/build" && logged "$work/configure.log" \
        "$source/gettext-runtime/configure" --prefix="$prefix" $intl_options)
    autotools="ACLOCAL=true AUTOMAKE=true AUTOCONF=true AUTOHEADER=true"
    # shellcheck disable=SC2086
    logged "$work/build.log" make -C "$work/build/intl" -j "$jobs" $autotools
    # shellcheck disable=SC2086
    logged "$work/install.log" make -C "$work/build/intl" install $autotools
    say "libintl built in $(($(date +%s) - start)) s with $jobs jobs"
}

for tool in "$cxx" "$cc" cmake ninja make apt-get dpkg-source; do
    command -v "$tool" >/dev/null 2>&1 || {
        say "$tool is missing (scripts/install-deps.sh installs it)"
        exit 127
    }
done
mkdir -p "$cache"
# One build at a time per cache, so that two runs never build into one place.
exec 9>"$cache/.lock"
flock 9
ensure_deb_src
qt=$(build qt qt6-base . "$qt_options")
expat=$(build expat expat expat "$expat_options")
intl=$(build intl gettext . "$intl_options")

echo "$qt;$expat;$intl"
