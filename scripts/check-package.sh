#!/bin/sh
# Checks a built drusk2 Debian package without installing it on the machine:
# runs the distribution's own checkers on it (lintian, appstreamcli,
# desktop-file-validate, hardening-check), unpacks it into a scratch root,
# checks that every file is where the desktop and the documentation tools
# look for it, and starts the unpacked program offscreen to see that it
# comes up and stays up (its About dialog is modal at start, so a healthy
# program waits there until it is killed).
#
# The checkers come from scripts/install-deps.sh; a missing one is a failure,
# not a skipped check.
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

for tool in lintian appstreamcli desktop-file-validate hardening-check readelf file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        fail "no $tool on this machine (sh scripts/install-deps.sh installs it)"
    fi
done
[ "$failures" -eq 0 ] || exit 1

# --- lintian -------------------------------------------------------------------
# No error and no warning. Info lines are shown and fail the check too unless
# listed in lintian_explained below with the reason they stay. Those this
# package once had are mended:
#   hardening-no-bindnow: the release build takes dpkg-buildflags' hardening
#     flags (cmake/Hardening.cmake), -z now among them;
#   binary-has-unneeded-section: the staged programs lose .comment and .note
#     (packaging/strip-sections.cmake);
#   package-contains-documentation-outside-usr-share-doc: the samples are in
#     usr/share/doc/drusk2/examples (the Read_Me stays in usr/share/drusk2,
#     where the program's messages send the learner; lintian does not take
#     its name for documentation).
# Explained:
#   hardening-no-fortify-functions: the programs are built with
#     _FORTIFY_SOURCE, but no call of theirs has a checked variant: the
#     file reader's read() fills a buffer its caller passes, and lintian
#     counts read among the functions it does not screen out. The same
#     false alarm of hardening-check is examined below, function by
#     function, so a build without fortification still fails there.
lintian_explained="hardening-no-fortify-functions"
# Pedantic lines are shown for the record; they fail nothing.
lintian_log="$root/lintian.log"
lintian_status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$lintian_log" | sed 's/^/check-package: lintian: /'
if [ "$lintian_status" -ne 0 ]; then
    fail "lintian ends with status $lintian_status: errors, warnings or a failure of its own (above)"
else
    ok "lintian: no error, no warning"
fi
unexplained=$(sed -n 's/^I: [^ ]* \([^ ]*\).*/\1/p' "$lintian_log" | sort -u |
    while read -r tag; do
        case " $lintian_explained " in *" $tag "*) ;; *) echo "$tag" ;; esac
    done)
if [ -n "$unexplained" ]; then
    fail "lintian info lines neither mended nor explained in this script: $unexplained"
else
    ok "lintian: every info line mended or explained"
fi
rm -f "$lintian_log"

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
expect "usr/share/drusk2/Read_Me" "usr/share/drusk2/Read_Me missing or empty" [ -s "$usr/share/drusk2/Read_Me" ]
# The window's catalogue of every language the sources translate, where the
# program looks for them beside its bin folder.
for ts in "$(dirname "$0")"/../translations/drusk2_*.ts; do
    [ -e "$ts" ] || continue
    qm="usr/share/drusk2/translations/$(basename "$ts" .ts).qm"
    expect "$qm" "$qm missing or empty" [ -s "$root/$qm" ]
done
doc="$usr/share/doc/drusk2"
for f in README.md copyright examples/german-english.txt examples/japanese-english.txt; do
    expect "usr/share/doc/drusk2/$f" "usr/share/doc/drusk2/$f missing or empty" [ -s "$doc/$f" ]
done
# The About box sends the learner to README.md there: every picture it shows
# must be beside it, where its link points.
images=$(sed -n 's/.*](\(docs\/[^)]*\.png\)).*/\1/p' "$doc/README.md" 2>/dev/null | sort -u)
[ -n "$images" ] || fail "README.md in usr/share/doc/drusk2 shows no screenshot"
for image in $images; do
    expect "README.md's $image" "README.md shows $image, which is not installed beside it" \
        [ -s "$doc/$image" ]
done
expect "the About box names usr/share/doc/drusk2" \
    "the About box of usr/bin/drusk2 does not name /usr/share/doc/drusk2, where README.md is" \
    grep -q "/usr/share/doc/drusk2" "$usr/bin/drusk2"
version=$(dpkg-deb --field "$deb" Version)
first_entry=$(gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1)
case "$first_entry" in
"drusk2 ($version) "*) ok "changelog.gz begins with $version" ;;
*) fail "changelog.gz does not begin with the entry for $version: '$first_entry'" ;;
esac
expect "copyright names the MIT licence" "copyright does not carry the MIT licence text" \
    grep -q "^ MIT License$" "$doc/copyright"

# Every program, and every binary hardened as the release build promises.
# "Stack clash protection" reads "unknown" when no function has a stack
# frame large enough to need probing; hardening-check counts that a pass.
# Two lines of hardening-check cannot pass for reasons outside this build:
# - "Control flow integrity" needs the x86 CET marks on every object linked
#   in, the C library's start files included; Debian 12's carry none, so no
#   program linked there has them, whatever its own flags. The line is
#   required wherever the toolchain's start files carry the marks.
# - "Fortify Source functions" fails when a binary calls fortifiable
#   functions but none with a checked variant, which is the tool's
#   documented false alarm for functions that are checked only against a
#   buffer size known when compiling (where the size is proven to fit, or
#   unknown, the plain function stays). Those are accepted; any other
#   unprotected function (the printf family, whose checked variant a
#   fortified build always uses) still fails the check.
size_checked="memcpy mempcpy memmove memset explicit_bzero strcpy stpcpy strncpy stpncpy \
strcat strncat snprintf vsnprintf read pread pread64 readlink readlinkat getcwd fgets \
fgets_unlocked fread fread_unlocked recv recvfrom realpath wcscpy wcsncpy wmemcpy wmemmove \
wmemset"
cf_option=""
start_file=$(${CXX:-c++} -print-file-name=Scrt1.o 2>/dev/null || true)
if [ -f "$start_file" ] && ! readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
    cf_option="--nocfprotection"
    echo "check-package: note: $start_file has no CET marks; control flow integrity not required"
fi
for program in "$usr"/bin/*; do
    name=${program#"$root"/}
    man_page="$usr/share/man/man1/$(basename "$program").1.gz"
    expect "manual page for $name" "no manual page $man_page" [ -s "$man_page" ]
    report=$(hardening-check $cf_option "$program" 2>&1) && status=0 || status=$?
    echo "$report" | sed 's/^/check-package: hardening-check: /'
    if [ "$status" -ne 0 ] && echo "$report" | grep -q 'Fortify Source functions: no, only unprotected'; then
        unprotected=$(hardening-check --verbose "$program" 2>/dev/null |
            sed -n 's/^[[:space:]]*unprotected: //p' | sort -u | tr '\n' ' ')
        others=""
        for function in $unprotected; do
            case " $size_checked " in *" $function "*) ;; *) others="$others $function" ;; esac
        done
        if [ -n "$unprotected" ] && [ -z "$others" ]; then
            echo "check-package: note: $name: only size-checked functions, none with a size to check: $unprotected"
            hardening-check $cf_option --nofortify "$program" >/dev/null 2>&1 && status=0 || status=$?
        else
            echo "check-package: note: $name: unprotected functions a fortified build checks always:$others"
        fi
    fi
    expect "hardening-check $name" "hardening-check fails for $name" [ "$status" -eq 0 ]
    if readelf -S "$program" | grep -Eq ' \.comment | \.note '; then
        fail "$name keeps a .comment or .note section"
    else
        ok "$name is stripped of .comment and .note"
    fi
done

# Every shipped language: the terminal's catalogue, both manual pages, and
# the desktop entry's and the metainfo's texts.
languages=$(grep -v '^#' "$(dirname "$0")/../po/LINGUAS")
for lang in $languages; do
    mo="$usr/share/locale/$lang/LC_MESSAGES/drusk2-term.mo"
    expect "usr/share/locale/$lang/LC_MESSAGES/drusk2-term.mo" "no catalogue $mo" [ -s "$mo" ]
    for program in "$usr"/bin/*; do
        page="$usr/share/man/$lang/man1/$(basename "$program").1.gz"
        expect "manual page for $(basename "$program") in $lang" "no manual page $page" [ -s "$page" ]
    done
done

metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null | head -n 1)
if [ -n "$metainfo" ]; then
    ok "AppStream metainfo ${metainfo#"$root"/}"
    appstream_status=0
    appstream_report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || appstream_status=$?
    echo "$appstream_report" | sed 's/^/check-package: appstreamcli: /'
    if [ "$appstream_status" -eq 0 ]; then
        ok "appstreamcli validate --no-net"
    else
        fail "appstreamcli validate --no-net reports errors or warnings (above)"
    fi
    for program in "$usr"/bin/*; do
        expect "metainfo provides $(basename "$program")" \
            "metainfo does not name $(basename "$program") among what it provides" \
            grep -q "<binary>$(basename "$program")</binary>" "$metainfo"
    done
else
    fail "no AppStream metainfo in usr/share/metainfo"
fi

# The desktop entry is named after the AppStream id, as both want.
app_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo:-/dev/null}" | head -n 1)
desktop="$usr/share/applications/$app_id.desktop"
if [ -n "$app_id" ] && [ -f "$desktop" ]; then
    ok "usr/share/applications/$app_id.desktop"
    entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
    expect "Name" "desktop Name is '$(entry Name)'" [ "$(entry Name)" = "The Drusk v2.0" ]
    for lang in $languages; do
        for key in Name GenericName Comment Keywords; do
            expect "desktop $key[$lang]" "the desktop entry has no $key[$lang]" \
                grep -q "^$key\[$lang\]=." "$desktop"
        done
        expect "metainfo in $lang" "the metainfo has no summary in $lang" \
            grep -q "<summary xml:lang=\"$lang\">" "${metainfo:-/dev/null}"
    done
    exec_line=$(entry Exec)
    exec_program=${exec_line%% *}
    expect "Exec $exec_line runs usr/bin/$exec_program" \
        "desktop Exec '$exec_line' names no installed program" [ -x "$usr/bin/$exec_program" ]
    case "$exec_line" in
    *%f* | *%F* | *%u* | *%U*) ok "Exec takes a file argument" ;;
    *) fail "desktop Exec '$exec_line' takes no file argument" ;;
    esac
    # A file manager offers the program for the files it reads.
    case ";$(entry MimeType)" in
    *";text/plain;"*) ok "MimeType names text/plain" ;;
    *) fail "desktop MimeType '$(entry MimeType)' lacks text/plain" ;;
    esac
    case "$(entry Categories)" in
    *Education*Languages* | *Languages*Education*) ok "Categories" ;;
    *) fail "desktop Categories '$(entry Categories)' lack Education and Languages" ;;
    esac
    icon=$(entry Icon)
    for size in 16 32 48 64 128 256; do
        png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        if [ -f "$png" ]; then
            case "$(file -b "$png")" in
            "PNG image data, $size x $size"*) ok "icon $icon at ${size}x${size}" ;;
            *) fail "$png is not a ${size}x${size} PNG: $(file -b "$png")" ;;
            esac
        else
            fail "no icon '$icon' at usr/share/icons/hicolor/${size}x${size}/apps"
        fi
    done
    svg="$usr/share/icons/hicolor/scalable/apps/$icon.svg"
    case "$(file -b "$svg" 2>/dev/null)" in
    *SVG*) ok "scalable icon $icon" ;;
    *) fail "no SVG icon '$icon' at usr/share/icons/hicolor/scalable/apps" ;;
    esac
    expect "desktop-file-validate" "desktop-file-validate" desktop-file-validate "$desktop"
else
    fail "no desktop entry usr/share/applications/$app_id.desktop for the AppStream id '$app_id'"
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
    "$usr/bin/drusk2" "$doc/examples/german-english.txt" >"$log" 2>&1 &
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
