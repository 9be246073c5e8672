#!/bin/sh
# Installs the Debian packages the build, the program and its tests need.
# Does nothing when all are present; uses sudo when not run as root.
set -eu

PACKAGES="
cmake
g++
make
pkg-config
libgtest-dev
libgmock-dev
googletest
libbenchmark-dev
libexpat1-dev
qt6-base-dev
qt6-base-private-dev
libx11-dev
libxcb1-dev
libxkbcommon-dev
fonts-ipafont-gothic
fonts-noto-cjk
fonts-liberation
clang
clang-format
libclang-rt-14-dev
dpkg-dev
fakeroot
file
groff-base
qt6-svg-dev
qt6-l10n-tools
qt6-tools-dev
qt6-translations-l10n
lintian
appstream
desktop-file-utils
devscripts
g++-mingw-w64-x86-64-posix
qt6-base-dev-tools
ninja-build
perl
nsis
libutf8proc-dev
wine64
xvfb
openbox
xdotool
imagemagick
qt6ct
gettext
po4a
locales
bsdutils
"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

# The converter's tests also read the example lists of another trainer.
fetch_examples() {
    sh "$(dirname "$0")/fetch-kvtml-examples.sh" "$(dirname "$0")/../.cache/kvtml-examples"
}

if [ -z "$missing" ]; then
    fetch_examples
    exit 0
fi

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
fetch_examples
