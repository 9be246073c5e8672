#!/bin/sh
# Runs cross-built Windows programs under wine64: headless, in a private
# prefix, never longer than a time limit, so a hung wine cannot stall a run.
#
#   wine-run.sh --boot            make the prefix (once; quick when it exists)
#   wine-run.sh --stop            end the prefix's wine server and its programs
#   wine-run.sh PROGRAM [ARGS]    run PROGRAM, passing on its exit status
#
# WINEPREFIX names the prefix and must be set; WINE_TIMEOUT (seconds, default
# 300) bounds each step; WINE_DLL_DIRS, colon-separated folders of this
# system, is where a program's DLLs are found (wine's path).
set -eu

: "${WINEPREFIX:?WINEPREFIX must name a private wine prefix}"
export WINEPREFIX
# No X (a window or a dialog could wait for ever), no log noise, and no offer
# to download Mono or Gecko while the prefix is made.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
limit=${WINE_TIMEOUT:-300}
# Wine hands the programs no QT_ variable of this system's (they would steer
# its own Qt programs); WINEQT_... reaches a program as QT_..., so Qt's
# settings of the run (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR) are passed
# on that way.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$variable=\$$variable"
    export "WINE$variable"
done
if [ -n "${WINE_DLL_DIRS:-}" ]; then
    WINEPATH=$(printf '%s\n' "$WINE_DLL_DIRS" | tr ':' '\n' | sed 's|^|Z:|' | paste -sd ';' -)
    export WINEPATH
fi

find_tool() {
    for candidate in "$@"; do
        if command -v "$candidate" >/dev/null 2>&1; then
            command -v "$candidate"
            return 0
        fi
        if [ -x "/usr/lib/wine/$candidate" ]; then
            echo "/usr/lib/wine/$candidate"
            return 0
        fi
    done
    echo "wine-run.sh: none of $* is installed (scripts/install-deps.sh installs wine64)" >&2
    exit 127
}

wine=$(find_tool wine64)
wineserver=$(find_tool wineserver64 wineserver)
# The loader finds its server and DLLs through the path it was started as.
export WINELOADER="$wine"
export WINESERVER="$wineserver"

case "${1:-}" in
--boot)
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        # Its chatter goes to a log, shown only when making the prefix fails.
        log="$WINEPREFIX/boot.log"
        if ! timeout -k 10 "$limit" "$wine" wineboot --init >"$log" 2>&1 ||
            ! timeout -k 10 "$limit" "$wineserver" --wait >>"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$WINEPREFIX/system.reg"
            exit 1
        fi
    fi
    ;;
--stop)
    "$wineserver" --kill 2>/dev/null || true
    ;;
"")
    echo "usage: wine-run.sh --boot | --stop | PROGRAM [ARGS...]" >&2
    exit 2
    ;;
*)
    exec timeout -k 10 "$limit" "$wine" "$@"
    ;;
esac
