#!/bin/sh
# Writes languages.nsh for the Windows installer: for every language of
# po/LINGUAS, NSIS's own language file (its pages, buttons and captions) and
# our texts from po/installer/<lang>.po as LangStrings. English, the
# source, is in installer.nsi itself.
#
# Usage: scripts/installer-texts.sh OUTPUT.nsh
#
# Fails when a language has no NSIS language named below, or when a
# translation leaves out or adds a ${NAME} of its English text (makensis
# would put the define's value in, or leave the text broken).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/drusk2-installer-texts.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM

# The name of NSIS's language file for each catalogue language; a new
# language of po/LINGUAS needs its line here.
nsis_language() {
    case $1 in
    de) echo German ;;
    es) echo Spanish ;;
    fr) echo French ;;
    pt_BR) echo PortugueseBR ;;
    ru) echo Russian ;;
    zh_CN) echo SimpChinese ;;
    ja) echo Japanese ;;
    ar) echo Arabic ;;
    *) return 1 ;;
    esac
}

# One line per message, its fields parted by the unit separator (a tab
# would run empty fields together): the context, the placeholders of the
# English text, those of the translation, and the translation as an NSIS
# string (quote and line break escaped as NSIS writes them).
cat >"$scratch/line.sh" <<'EOF'
placeholders() { printf '%s' "$1" | grep -o '\${[A-Za-z_]*}' | sort | paste -s -d ' ' -; }
text=$(cat; echo x)
text=${text%x}
# The header has no context; an untranslated text is left to English.
[ -n "$MSGEXEC_MSGCTXT" ] && [ -n "$text" ] || exit 0
nsis=$(printf '%s' "$text" | sed -e 's/"/$\\"/g' | awk 'NR > 1 { printf "$\\r$\\n" } { printf "%s", $0 }')
printf '%s\037%s\037%s\037%s\n' "$MSGEXEC_MSGCTXT" "$(placeholders "$MSGEXEC_MSGID")" \
    "$(placeholders "$text")" "$nsis"
EOF

failures=0
{
    echo "; Written by scripts/installer-texts.sh from po/installer; do not edit."
    for lang in $(grep -v '^#' "$root/po/LINGUAS"); do
        if ! name=$(nsis_language "$lang"); then
            echo "installer-texts: no NSIS language for $lang: name it in $0" >&2
            failures=$((failures + 1))
            continue
        fi
        id=LANG_$(echo "$name" | tr '[:lower:]' '[:upper:]')
        echo "LoadLanguageFile \"\${NSISDIR}\\Contrib\\Language files\\$name.nlf\""
        msgexec -i "$root/po/installer/$lang.po" sh "$scratch/line.sh" >"$scratch/$lang" || {
            echo "installer-texts: cannot read po/installer/$lang.po" >&2
            failures=$((failures + 1))
            continue
        }
        while IFS="$(printf '\037')" read -r context english translated text; do
            if [ "$english" != "$translated" ]; then
                echo "installer-texts: po/installer/$lang.po, $context: the translation has" \
                    "\"$translated\" where the English has \"$english\"" >&2
                failures=$((failures + 1))
            fi
            echo "LangString $context \${$id} \"$text\""
        done <"$scratch/$lang"
    done
} >"$scratch/languages.nsh"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
mv "$scratch/languages.nsh" "$out"
