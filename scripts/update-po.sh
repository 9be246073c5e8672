#!/bin/sh
# Regenerates the templates of the terminal's, the desktop files', the
# manual pages' and the Windows installer's catalogues from their sources, and merges each language's
# catalogue with them (a changed source text comes back fuzzy, a new one
# untranslated, for the translator to finish).
#
# Usage: scripts/update-po.sh [PO_DIR]
#   PO_DIR defaults to the tree's po/; the catalogue check passes a copy.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
po=${1:-$root/po}
cd "$root"

languages=$(grep -v '^#' po/LINGUAS)
bugs="developers@drusk.invalid"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/drusk2-po.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM

# install_template NEW TEMPLATE: a template whose texts did not change keeps
# its date, so that a run with nothing to do changes no file.
install_template() {
    if [ -f "$2" ] && diff -q -I '^"POT-Creation-Date: ' "$1" "$2" >/dev/null; then
        rm -f "$1"
    else
        mv "$1" "$2"
    fi
}

# Locations and dates would change with every unrelated edit: the templates
# keep neither, and are sorted, so that they change only with their texts.
# The terminal's texts: Tr() and DRUSK_N_() take one, TrN() and DRUSK_NN_()
# two (singular and plural); every one is a format with numbered placeholders.
xgettext --language=C++ --from-code=UTF-8 --no-location --sort-output \
    --keyword= --keyword=Tr --keyword=TrN:1,2 --keyword=DRUSK_N_ --keyword=DRUSK_NN_:1,2 \
    --flag=Tr:1:c-format --flag=TrN:1:c-format --flag=TrN:2:c-format \
    --flag=DRUSK_N_:1:c-format --flag=DRUSK_NN_:1:c-format --flag=DRUSK_NN_:2:c-format \
    --add-comments=TRANSLATORS: \
    --package-name=drusk2-term --msgid-bugs-address="$bugs" \
    -o "$scratch/drusk2-term.pot" \
    $(git ls-files 'term/*.cpp' 'app/term_main.cpp' 'app/list_formats_*.cpp' | sort)
install_template "$scratch/drusk2-term.pot" "$po/term/drusk2-term.pot"

# The desktop entry's Name, GenericName, Comment and Keywords, and the texts
# of the AppStream metainfo.
xgettext --language=Desktop --no-location --keyword= --keyword=Name --keyword=GenericName \
    --keyword=Comment --keyword=Keywords -o "$scratch/desktop.pot" \
    packaging/invalid.drusk.drusk2.desktop
xgettext --its=/usr/share/gettext/its/metainfo.its --no-location -o "$scratch/metainfo.pot" \
    packaging/drusk2.metainfo.xml.in
msgcat --use-first --sort-output "$scratch/desktop.pot" "$scratch/metainfo.pot" |
    sed -e 's/^"Project-Id-Version: .*\\n"$/"Project-Id-Version: drusk2-desktop\\n"/' \
        -e "s/^\"Report-Msgid-Bugs-To: .*\\\\n\"\$/\"Report-Msgid-Bugs-To: $bugs\\\\n\"/" \
        -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
        >"$scratch/drusk2-desktop.pot"
install_template "$scratch/drusk2-desktop.pot" "$po/desktop/drusk2-desktop.pot"

# The manual pages, through po4a: one catalogue holds both.
po4a-updatepo --format man --master man/drusk2.1 --master man/drusk2-term.1 \
    --master-charset UTF-8 --porefs none --package-name drusk2-man \
    --msgid-bugs-address "$bugs" --po "$scratch/drusk2-man.pot" >/dev/null 2>&1
install_template "$scratch/drusk2-man.pot" "$po/man/drusk2-man.pot"

# The Windows installer's own texts: its English LangStrings, named by their
# LangString as context, with the "; TRANSLATORS:" line above each. NSIS's
# escapes $\" and $\r$\n become a quote and a line break in the catalogue.
awk '
    /^; TRANSLATORS:/ { sub(/^; /, ""); note = note "/* " $0 " */\n"; next }
    /^LangString [A-Z_]+ \$\{LANG_ENGLISH\} "/ {
        text = $0
        sub(/^LangString [A-Z_]+ \$\{LANG_ENGLISH\} "/, "", text)
        sub(/"[ \t]*$/, "", text)
        gsub(/\$\\r\$\\n/, "\\n", text)
        gsub(/\$\\"/, "\\\"", text)
        printf "%spgettext(\"%s\", \"%s\");\n", note, $2, text
    }
    { note = "" }
' packaging/windows/installer.nsi >"$scratch/installer.c"
xgettext --language=C --from-code=UTF-8 --no-location --sort-output --keyword= \
    --keyword=pgettext:1c,2 --add-comments=TRANSLATORS: \
    --package-name=drusk2-installer --msgid-bugs-address="$bugs" \
    -o "$scratch/installer.pot" "$scratch/installer.c"
sed 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
    "$scratch/installer.pot" >"$scratch/drusk2-installer.pot"
install_template "$scratch/drusk2-installer.pot" "$po/installer/drusk2-installer.pot"

for domain in term/drusk2-term desktop/drusk2-desktop man/drusk2-man installer/drusk2-installer; do
    folder=$(dirname "$domain")
    for lang in $languages; do
        if [ -f "$po/$folder/$lang.po" ]; then
            msgmerge --quiet --update --backup=none --no-location --sort-output \
                "$po/$folder/$lang.po" "$po/$domain.pot"
        else
            msginit --no-translator --locale="$lang.UTF-8" \
                --input="$po/$domain.pot" --output-file="$po/$folder/$lang.po" >/dev/null 2>&1
        fi
    done
done
