#!/bin/sh
# Checks a built drusk2 Debian package without installing it on the machine:
# unpacks it into a scratch root, checks that every file is where the desktop
# looks for it, and starts the unpacked program offscreen to see that it
# comes up and stays up (its About dialog is modal at start, so a healthy
# program waits there until it is killed).
#
# Usage: scripts/check-package.sh path/to/drusk2_<version>_<arch>.deb
set -eu

deb=${1:?usage: $0 package.deb}
[ -f "$deb" ] || { echo "check-package: no package at $deb" >&2; exit 1; }

root=$(mktemp -d "${TMPDIR:-/tmp}/drusk2-package.XXXXXX")
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT INT TERM

failures=0
fail() {
    echo "check-package: FAIL: $*" >&2
    failures=$((failures + 1))
}
ok() {
    echo "check-package: ok: $*"
}
# expect <what it shows> <failure message> <test command...>
expect() {
    what=$1
    failure=$2
    shift 2
    if "$@"; then ok "$what"; else fail "$failure"; fi
}

# --- control data ------------------------------------------------------------
name=$(dpkg-deb --field "$deb" Package)
expect "package name $name" "package name is '$name', not drusk2" [ "$name" = drusk2 ]
depends=$(dpkg-deb --field "$deb" Depends)
echo "check-package: Depends: $depends"
# The dependencies come from the binary (dpkg-shlibdeps), so the Qt widgets
# library and the C library must be among them.
case "$depends" in
*libqt6widgets6*) ok "depends on the Qt widgets library" ;;
*) fail "Depends does not name libqt6widgets6" ;;
esac
case "$depends" in
*libc6*) ok "depends on the C library" ;;
*) fail "Depends does not name libc6" ;;
esac

# --- files -------------------------------------------------------------------
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

expect "usr/bin/drusk2" "usr/bin/drusk2 missing or not executable" [ -x "$usr/bin/drusk2" ]
for f in Read_Me german-english.txt japanese-english.txt; do
    expect "usr/share/drusk2/$f" "usr/share/drusk2/$f missing or empty" [ -s "$usr/share/drusk2/$f" ]
done

desktop="$usr/share/applications/drusk2.desktop"
if [ -f "$desktop" ]; then
    ok "usr/share/applications/drusk2.desktop"
    entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
    expect "Name" "desktop Name is '$(entry Name)'" [ "$(entry Name)" = "The Drusk v2.0" ]
    exec_line=$(entry Exec)
    exec_program=${exec_line%% *}
    expect "Exec $exec_line runs usr/bin/$exec_program" \
        "desktop Exec '$exec_line' names no installed program" [ -x "$usr/bin/$exec_program" ]
    case "$exec_line" in
    *%f* | *%F* | *%u* | *%U*) ok "Exec takes a file argument" ;;
    *) fail "desktop Exec '$exec_line' takes no file argument" ;;
    esac
    case "$(entry Categories)" in
    *Education*Languages* | *Languages*Education*) ok "Categories" ;;
    *) fail "desktop Categories '$(entry Categories)' lack Education and Languages" ;;
    esac
    icon=$(entry Icon)
    for size in 16 32; do
        png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        if [ -f "$png" ]; then
            if command -v file >/dev/null 2>&1; then
                case "$(file -b "$png")" in
                "PNG image data, $size x $size"*) ok "icon $icon at ${size}x${size}" ;;
                *) fail "$png is not a ${size}x${size} PNG: $(file -b "$png")" ;;
                esac
            else
                ok "icon $icon at ${size}x${size} (not checked: no 'file' program)"
            fi
        else
            fail "no icon '$icon' at usr/share/icons/hicolor/${size}x${size}/apps"
        fi
    done
    if command -v desktop-file-validate >/dev/null 2>&1; then
        expect "desktop-file-validate" "desktop-file-validate" desktop-file-validate "$desktop"
    fi
else
    fail "usr/share/applications/drusk2.desktop missing"
fi

# The unpacked program must need the system's libraries only: nothing from
# the build tree (no RUNPATH into it) and nothing missing.
if readelf -d "$usr/bin/drusk2" 2>/dev/null | grep -Eq 'R(UN)?PATH'; then
    fail "usr/bin/drusk2 carries a run path: $(readelf -d "$usr/bin/drusk2" | grep -E 'R(UN)?PATH')"
else
    ok "no run path in usr/bin/drusk2"
fi
if ldd "$usr/bin/drusk2" | grep -q 'not found'; then
    fail "libraries missing: $(ldd "$usr/bin/drusk2" | grep 'not found' | tr '\n' ' ')"
else
    ok "every library of usr/bin/drusk2 is found"
fi

# --- start-up ----------------------------------------------------------------
# Own settings folder, so that the check never touches the user's settings.
home="$root/home"
mkdir -p "$home/.config"
log="$root/drusk2.log"
seconds=${DRUSK_CHECK_SECONDS:-4}
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
    "$usr/bin/drusk2" "$usr/share/drusk2/german-english.txt" >"$log" 2>&1 &
pid=$!
sleep "$seconds"
if kill -0 "$pid" 2>/dev/null; then
    ok "the installed program is still up after ${seconds} s"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
else
    status=0
    wait "$pid" || status=$?
    pid=""
    fail "the installed program ended after less than ${seconds} s (exit status $status)"
    sed 's/^/    drusk2: /' "$log" >&2
fi

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures check(s) failed for $deb" >&2
    exit 1
fi
echo "check-package: $deb is fine"
