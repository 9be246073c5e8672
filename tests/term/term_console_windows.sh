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
#
# Wine's console takes the terminal for its own raw input only once the
# program first reads, a moment after the prompt shows; a line typed before
# that is lost to it. So each answer waits for the prompt and then for the
# terminal to have left line mode.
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
        "tty >'$work/terminal' && exec sh '$runner' '$program' '$(basename "$list")'" \
        "$log" <"$work/typed" >/dev/null) &
session=$!
exec 3>"$work/typed"

# wait_until WHAT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for at most a minute; then fails, saying WHAT never happened.
wait_until() {
    what=$1
    shift
    waited=0
    until "$@"; do
        waited=$((waited + 1))
        if [ "$waited" -gt 600 ]; then
            cat "$log"
            echo "term_console_windows.sh: $what" >&2
            exit 1
        fi
        sleep 0.1
    done
}
asked_at_least() {
    [ "$(grep -oF -- "$prompt" "$log" | wc -l)" -ge "$1" ]
}
reading_raw() {
    [ -s "$work/terminal" ] && stty -F "$(cat "$work/terminal")" -a 2>/dev/null | grep -q -- '-icanon'
}

asked=0
old_ifs=$IFS
IFS='|'
for answer in $answers; do
    asked=$((asked + 1))
    wait_until "question $asked never asked" asked_at_least "$asked"
    wait_until "the console never read the terminal" reading_raw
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
