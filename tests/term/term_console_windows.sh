#!/bin/sh
# Drills a list with the Windows drusk2-term under wine at a terminal (a
# pseudo-terminal of script(1), which wine makes the program's console), the
# answers typed one by one as each is asked, and checks that the output
# holds each expected text:
#
#   term_console_windows.sh RUNNER PROGRAM LIST PROMPT ANSWERS EXPECTED...
#
# ANSWERS is a list of answers separated by "|", each typed with Enter once
# the program has asked for it with PROMPT; each EXPECTED a text the output
# must hold.
# The drill must end as a drill does (0 mastered, 1 a level failed), not
# with its input ended (3) or cut off.
set -eu

runner=$1 program=$2 list=$3 prompt=$4 answers=$5
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/typed"
log=$work/console.log
: >"$log"
(cd "$(dirname "$list")" &&
    exec timeout -k 10 60 script -qefc \
        "sh '$runner' '$program' '$(basename "$list")'" "$log" <"$work/typed" >/dev/null) &
session=$!
exec 3>"$work/typed"
asked=0
old_ifs=$IFS
IFS='|'
for answer in $answers; do
    asked=$((asked + 1))
    waited=0
    until [ "$(grep -oF -- "$prompt" "$log" | wc -l)" -ge "$asked" ]; do
        waited=$((waited + 1))
        if [ "$waited" -gt 600 ]; then
            cat "$log"
            echo "term_console_windows.sh: question $asked never asked" >&2
            exit 1
        fi
        sleep 0.1
    done
    printf '%s\r' "$answer" >&3
done
IFS=$old_ifs
status=0
wait "$session" || status=$?
exec 3>&-
# The console's own control sequences (the cursor shown and hidden) go.
shown=$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$log" | tr -d '\r')
printf '%s\n' "$shown"
for expected in "$@"; do
    if ! printf '%s\n' "$shown" | grep -Fq -- "$expected"; then
        echo "term_console_windows.sh: no \"$expected\" in the output" >&2
        exit 1
    fi
done
if [ "$status" -gt 1 ]; then
    echo "term_console_windows.sh: exit status $status" >&2
    exit 1
fi
