#!/bin/sh
# Drives the Windows installer once, as a learner would, under wine on a
# virtual X screen: installs it silently into a fresh prefix, asks the
# installed terminal for its help in German and in English, starts the
# installed window from its Start menu folder's program with a UTF-16 list
# named wörter.txt, drills it to its end by keyboard, checks that the
# settings were kept under HKEY_CURRENT_USER, removes them with /Unregister,
# and uninstalls silently, leaving no file of the program.
#
#   sh scripts/windows-installer-check.sh [build-windows]
#
# Needs wine64, Xvfb, openbox, xdotool and ImageMagick (scripts/install-deps.sh).
# The screen at the end of the run is kept as BUILD/installer-check/end.png.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
setup=$(ls "$build"/drusk2-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || { echo "no installer in $build: make windows-installer first" >&2; exit 1; }
for tool in wine64 Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || [ -x "/usr/lib/wine/$tool" ] ||
        { echo "$tool is missing: sh scripts/install-deps.sh" >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)

work=$build/installer-check
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER="$wine" WINESERVER="$wineserver"
# Qt settings of this system's are not the installed program's.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "$variable"
done

server=""
manager=""
cleanup() {
    "$wineserver" --kill 2>/dev/null || true
    for pid in $manager $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT INT TERM

fail() {
    echo "windows-installer-check: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null || true
    exit 1
}

run() {
    timeout -k 10 120 "$wine" "$@"
}

# Waits until no program of the prefix runs any more.
settle() {
    timeout -k 10 120 "$wineserver" --wait || fail "wine did not settle"
}

display=:$(($$ % 400 + 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
export DISPLAY="$display"
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "Xvfb did not start"
    sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
manager=$!

timeout -k 10 300 "$wine" wineboot --init >"$work/boot.log" 2>&1 || fail "wineboot failed"
settle

# --- install, silently, without administrator ---------------------------------
run "$setup" /S || fail "the silent install failed"
settle
local_appdata=$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
folder=$(timeout 60 "$wine" winepath -u "$local_appdata\\Programs\\The Drusk v2.0" 2>/dev/null | tr -d '\r')
folder=${folder%/}
[ -f "$folder/drusk2.exe" ] || fail "no drusk2.exe in $folder"
[ -f "$folder/drusk2-term.exe" ] || fail "no drusk2-term.exe in $folder"
[ -f "$folder/README.md" ] || fail "no README.md in $folder"
[ -f "$folder/licences/Qt-LGPL-3.0-only.txt" ] || fail "no Qt licence in $folder"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\drusk2'
run reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1 || fail "no uninstall entry"
run reg query 'HKCU\Software\Classes\.txt\OpenWithProgids' /v drusk2.list >/dev/null 2>&1 ||
    fail "not offered under Open with for .txt"
[ -f "$folder/libintl-8.dll" ] || fail "no libintl-8.dll in $folder"
[ -f "$folder/licences/libintl-COPYING.LIB.txt" ] || fail "no libintl licence in $folder"
for language in $(grep -v '^#' "$root/po/LINGUAS"); do
    [ -f "$folder/locale/$language/LC_MESSAGES/drusk2-term.mo" ] ||
        fail "no catalogue of drusk2-term for $language in $folder"
done
echo "installed into $folder"

# --- the installed terminal finds its catalogues beside it -----------------------
help_line() {
    (cd "$work" && LANG=$1 timeout -k 10 120 "$wine" "$folder/drusk2-term.exe" --help 2>&1) |
        head -n 1 | tr -d '\r'
}
usage="drusk2-term [--pass-mark N] [--per-level N] [--reverse] [--random]"
[ "$(help_line de_DE.UTF-8)" = "Aufruf: $usage DATEI" ] ||
    fail "the installed drusk2-term does not speak German: $(help_line de_DE.UTF-8)"
[ "$(help_line C)" = "Usage: $usage FILE" ] ||
    fail "the installed drusk2-term does not speak English under C: $(help_line C)"
# Wine's own windows for the console programs go before any window is sought.
settle
echo "drusk2-term speaks German and English"

# --- drill a UTF-16 list named wörter.txt by keyboard ----------------------------
list="$work/wörter.txt"
printf 'Hund+dog\r\nKatze+cat\r\n' | iconv -f UTF-8 -t UTF-16LE | { printf '\377\376'; cat; } >"$list"
windows_list=$(timeout 60 "$wine" winepath -w "$list" 2>/dev/null | tr -d '\r')
(cd "$folder" && timeout -k 10 300 "$wine" "$folder/drusk2.exe" "$windows_list" \
    >"$work/program.log" 2>&1) &

# A message box's title: the program's caption, as the system words it.
message_box='The Drusk v2\.0( Message)?'
# Waits for the window whose title matches the regular expression $1.
window() {
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) ||
        fail "no window \"$1\""
    [ -n "$id" ] || fail "no window \"$1\""
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 0.5
    echo "$id"
}
keys() {
    xdotool key --clearmodifiers --delay 100 "$@"
    sleep 0.5
}
type_text() {
    xdotool type --clearmodifiers --delay 60 "$1"
    sleep 0.3
}

window "About The Drusk v2\.0" >/dev/null
keys Return
window "The Drusk v2\.0 - wörter\.txt" >/dev/null
keys ctrl+s
type_text dog
keys Return Return
type_text cat
keys Return
# The run's end is told in a message box of the program's caption.
window "$message_box" >/dev/null
import -window root "$work/end.png"
keys Return
window "The Drusk v2\.0 - wörter\.txt" >/dev/null
keys alt+F4
settle
echo "drilled wörter.txt to its end"

settings='HKCU\Software\Local AppWizard-Generated Applications\The Drusk v2.0\Settings'
run reg query "$settings" >/dev/null 2>&1 || fail "no settings under $settings"

# --- /Unregister removes them -------------------------------------------------------
(cd "$folder" && timeout -k 10 120 "$wine" "$folder/drusk2.exe" /Unregister \
    >>"$work/program.log" 2>&1) &
window "$message_box" >/dev/null
keys Return
settle
if run reg query 'HKCU\Software\Local AppWizard-Generated Applications\The Drusk v2.0' \
    >/dev/null 2>&1; then
    fail "/Unregister left the settings"
fi
echo "settings kept, then removed by /Unregister"

# --- uninstall, silently -------------------------------------------------------------
run "$folder/uninstall.exe" /S || fail "the silent uninstall failed"
settle
sleep 2
settle
[ ! -e "$folder" ] || { find "$folder" >&2; fail "files were left in $folder"; }
run reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry was left"
echo "uninstalled, no file left"
