#!/bin/sh
# Puts the example lists KWordQuiz ships (KVTML, GPL) into DEST for the
# converter's tests, taken from the Debian package without installing it.
# Does nothing when they are there already.
set -eu

DEST=${1:?usage: fetch-kvtml-examples.sh DEST}
if [ -f "$DEST/example.kvtml" ]; then
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download kwordquiz >/dev/null 2>&1) || {
    echo "fetch-kvtml-examples: kwordquiz could not be downloaded; its tests are skipped" >&2
    exit 0
}
dpkg-deb --fsys-tarfile "$work"/kwordquiz_*.deb |
    tar -x -C "$work" --wildcards './usr/share/kwordquiz/examples/*.kvtml'
mkdir -p "$DEST"
cp "$work"/usr/share/kwordquiz/examples/*.kvtml "$DEST"/
