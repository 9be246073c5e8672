#!/bin/sh
# Takes the README's screenshots again, so that they show the program as it
# is built now: the program from the build folder (first argument, default
# build/) runs on a virtual X server under a window manager, is driven by
# xdotool with the sample files in examples/ (and a few lines of its own),
# and each window is captured into docs/ by ImageMagick's import.
#
#   sh scripts/screenshots.sh [build-folder]
#
# When the Windows build's installer tree is there too
# (build-windows/installer-stage, from `make windows-installer`), the window
# is also taken as it looks on Windows, under wine (wine64), into
# docs/windows-main-window.png.
#
# Needs Xvfb, openbox, xdotool, ImageMagick and qt6ct (scripts/install-deps.sh
# installs them). Nothing outside a scratch folder and docs/ is written: the
# program's settings and the colour schemes live in the scratch folder.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/drusk2
docs=$root/docs
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: sh scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
manager=""
app=""

stop_program() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        app=""
    fi
}

stop_screen() {
    stop_program
    for pid in $manager $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    manager=""
    server=""
}

cleanup() {
    stop_screen
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A virtual screen of WIDTHxHEIGHT pixels with a window manager on it.
start_screen() {
    stop_screen
    display=:$(( $$ % 400 + 100 ))
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    export DISPLAY="$display"
    tries=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    openbox >"$work/openbox.log" 2>&1 &
    manager=$!
    sleep 1
}

# Starts the program with the environment assignments and arguments given;
# every run starts from fresh settings, in the scratch folder, with the qt6ct
# colour scheme $scheme_file when it is set, in English unless the
# assignments name a language.
scheme_file=""
run_program() {
    stop_program
    rm -rf "$work/config"
    mkdir -p "$work/config/qt6ct"
    if [ -n "$scheme_file" ]; then
        printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
            "$scheme_file" >"$work/config/qt6ct/qt6ct.conf"
    fi
    env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb LANGUAGE= LC_ALL= LC_MESSAGES= \
        LANG=C.UTF-8 "$@" >"$work/program.log" 2>&1 &
    app=$!
}

# Waits for the window titled exactly TITLE and makes it the active one.
window() {
    window_like "^$1\$"
}

# Waits for the window whose title matches the extended regular expression
# PATTERN and makes it the active one. xdotool matches the title's Latin
# letters only: a pattern names the ASCII part of a translated title.
window_like() {
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n 1)
    [ -n "$id" ] || { echo "no window \"$1\"" >&2; cat "$work/program.log" >&2; exit 1; }
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.5
    echo "$id"
}

keys() {
    xdotool key --clearmodifiers --delay 80 "$@"
    sleep 0.4
}

type_text() {
    xdotool type --clearmodifiers --delay 40 "$1"
    sleep 0.3
}

# Captures window ID with its frame into docs/NAME.png.
shot() {
    sleep 0.5
    import -window "$1" -frame "$docs/$2.png"
    echo "docs/$2.png"
}

# Captures the whole screen into docs/NAME.png.
screen_shot() {
    sleep 0.5
    import -window root "$docs/$1.png"
    echo "docs/$1.png"
}

frame="The Drusk v2.0 - "
german=$root/examples/german-english.txt
japanese=$root/examples/japanese-english.txt
printf '%s\n' "Zug+I missed the train because my alarm did not go off!" >"$work/train.txt"

# The screen most learners have.
start_screen 1280x1024

run_program "$program" "$german"
window "About The Drusk v2.0" >/dev/null
keys Return
main=$(window "${frame}german-english.txt")
shot "$main" main-window
keys ctrl+s
type_text dog
keys Return Return
type_text dog
keys Return
shot "$main" form-run
keys ctrl+r
keys ctrl+p
shot "$(window Options)" options
keys Escape

# The Japanese sample asked the other way round: Options, Tab to the second
# direction, select it, OK.
run_program "$program" "$japanese"
window "About The Drusk v2.0" >/dev/null
keys Return
main=$(window "${frame}japanese-english.txt")
keys ctrl+p
window Options >/dev/null
keys Tab Tab Tab Tab Tab Tab space Return
main=$(window "${frame}japanese-english.txt")
keys ctrl+s
type_text "犬"
keys Return
shot "$main" form-japanese

# A long correct answer, missed in its last character.
run_program "$program" "$work/train.txt"
window "About The Drusk v2.0" >/dev/null
keys Return
main=$(window "${frame}train.txt")
keys ctrl+s
type_text "I missed the train because my alarm did not go off."
keys Return
shot "$main" form-long-miss

# The window in German, Japanese and Arabic: a miss, with its verdict and
# the correct answer, in the learner's language; Arabic mirrored.
printf '%s\n' "بيت+house" "كلب+dog" >"$work/arabic-english.txt"
for language in de ja ar; do
    case $language in
        # The About box's title, "Über The Drusk v2.0", "The Drusk v2.0 について",
        # "حول The Drusk v2.0", by its Latin part: never the frame's " - ".
        de) locale=de_DE.UTF-8 about="ber The Drusk v2.0\$" list=$german ;;
        ja) locale=ja_JP.UTF-8 about="^The Drusk v2.0 [^-]" list=$japanese ;;
        ar) locale=ar_EG.UTF-8 about=" The Drusk v2.0\$" list=$work/arabic-english.txt ;;
    esac
    run_program LANG="$locale" "$program" "$list"
    window_like "$about" >/dev/null
    keys Return
    main=$(window "${frame}$(basename "$list")")
    keys ctrl+s
    type_text hose
    keys Return
    shot "$main" "window-$language"
done

# A dark desktop palette and a high-contrast one, through qt6ct.
for look in dark high-contrast; do
    if [ "$look" = dark ]; then
        scheme_file=/usr/share/qt6ct/colors/darker.conf
    else
        scheme_file=$root/scripts/schemes/high-contrast.conf
    fi
    run_program QT_QPA_PLATFORMTHEME=qt6ct "$program" "$german"
    window "About The Drusk v2.0" >/dev/null
    keys Return
    main=$(window "${frame}german-english.txt")
    keys ctrl+s
    type_text dog
    keys Return
    shot "$main" "form-$look-palette"
done
scheme_file=""

# Scale 2 on the same screen: the whole form fits.
run_program QT_SCALE_FACTOR=2 "$program" "$german"
window "About The Drusk v2.0" >/dev/null
keys Return
main=$(window "${frame}german-english.txt")
keys ctrl+s
shot "$main" form-scale-2

# Scale 3 on a 1024x768 screen: the dialogs stay on the screen and scroll,
# and the scrolled form keeps the question, then the verdict, in view.
start_screen 1024x768
run_program QT_SCALE_FACTOR=3 "$program" "$german"
window "About The Drusk v2.0" >/dev/null
screen_shot about-small-screen
keys Return
main=$(window "${frame}german-english.txt")
keys ctrl+p
window Options >/dev/null
keys Tab Tab Tab Tab Tab Tab Tab
screen_shot options-small-screen
keys Escape
main=$(window "${frame}german-english.txt")
keys ctrl+s
type_text dig
screen_shot form-small-screen-question
keys Return
screen_shot form-small-screen-verdict

stop_screen

# The Windows build under wine, in a prefix of the scratch folder, as
# installed (the installer's staged tree).
windows=$root/build-windows/installer-stage
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ -x "$windows/drusk2.exe" ] && [ -x "$wine" ]; then
    wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
    export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINELOADER="$wine" WINESERVER="$wineserver"
    start_screen 1280x1024
    timeout -k 10 300 "$wine" wineboot --init >"$work/wineboot.log" 2>&1
    timeout -k 10 120 "$wineserver" --wait
    german_windows=$(timeout 60 "$wine" winepath -w "$german" 2>/dev/null | tr -d '\r')
    (cd "$windows" && exec timeout -k 10 300 "$wine" ./drusk2.exe "$german_windows") \
        >"$work/program.log" 2>&1 &
    app=$!
    # (The About box would show the build's folder for the install folder.)
    window "About The Drusk v2.0" >/dev/null
    keys Return
    main=$(window "${frame}german-english.txt")
    keys ctrl+s
    type_text dog
    keys Return
    shot "$main" windows-main-window
    stop_program
    "$wineserver" --kill 2>/dev/null || true
    stop_screen
fi
