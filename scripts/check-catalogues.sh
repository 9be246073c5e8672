#!/bin/sh
# Fails when a catalogue in po/ is behind its sources (a text changed without
# `make update-po`), or when a shipped language has a message untranslated,
# fuzzy, or breaking a placeholder or a plural form (msgfmt --check, and
# the installer's ${NAME}s).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/drusk2-catalogues.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
failures=0
fail() {
    echo "check-catalogues: FAIL: $*" >&2
    failures=$((failures + 1))
}

# Regenerated from the sources, every file must be as committed (but for
# the date each regeneration stamps).
cp -R "$root/po" "$scratch/po"
sh "$root/scripts/update-po.sh" "$scratch/po"
for file in $(cd "$root" && git ls-files 'po/*.pot' 'po/*.po'); do
    if ! diff -u -I '^"POT-Creation-Date: ' "$root/$file" "$scratch/$file" >"$scratch/diff"; then
        cat "$scratch/diff" >&2
        fail "$file is behind its sources: run 'make update-po' and translate what it marks"
    fi
done

for lang in $(grep -v '^#' "$root/po/LINGUAS"); do
    for folder in term desktop man installer; do
        po="$root/po/$folder/$lang.po"
        if [ ! -f "$po" ]; then
            fail "$lang has no catalogue po/$folder/$lang.po"
            continue
        fi
        if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
            echo "$stats" >&2
            fail "po/$folder/$lang.po does not pass msgfmt --check"
        elif echo "$stats" | grep -q 'fuzzy\|untranslated'; then
            fail "po/$folder/$lang.po is unfinished: $stats"
        fi
    done
done

# The installer's texts keep each ${NAME} of their English, and every
# language has NSIS's pages.
sh "$root/scripts/installer-texts.sh" "$scratch/languages.nsh" ||
    fail "the installer's texts cannot be written (scripts/installer-texts.sh)"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "check-catalogues: every catalogue is up to date and complete"
