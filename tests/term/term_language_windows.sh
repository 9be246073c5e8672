#!/bin/sh
# Runs the Windows drusk2-term under wine from cmd.exe and checks that its
# output holds a line:
#
#   term_language_windows.sh RUNNER PROGRAM EXPECTED -HIDDEN -INPUT ARGUMENT
#
# RUNNER is scripts/wine-run.sh; EXPECTED a line the output must hold
# whole; HIDDEN the locale variables cmd.exe unsets before it starts the
# program (wine takes the user's display language from this environment's
# locale, LANG or LC_MESSAGES, and then hands the same variables to the
# program: hidden, the program must find the language in the system's
# settings alone); INPUT what is typed (printf's escapes), ARGUMENT the
# program's (a path of this system's is given as wine's Z: name). HIDDEN and INPUT come
# after a "-", so that neither is an empty argument.
# The program's exit status must be 0.
set -eu

runner=$1 program=$2 expected=$3 hidden=${4#-} input=${5#-} argument=$6
# The command line goes to cmd.exe word by word: wine quotes a word that
# holds a space, as cmd.exe reads it.
windows_name() {
    printf 'Z:%s' "$1" | tr '/' '\\'
}
case $argument in
/*) argument=$(windows_name "$argument") ;;
esac
set -- cmd /c
for variable in $hidden; do
    set -- "$@" set "$variable=&&"
done
set -- "$@" "$(windows_name "$program")" "$argument"
status=0
# shellcheck disable=SC2059
output=$(printf "$input" | sh "$runner" "$@" 2>&1) || status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "term_language_windows.sh: exit status $status" >&2
    exit 1
fi
# cmd.exe and the console write CR LF.
if ! printf '%s\n' "$output" | tr -d '\r' | grep -Fqx -- "$expected"; then
    echo "term_language_windows.sh: no line \"$expected\" in the output" >&2
    exit 1
fi
