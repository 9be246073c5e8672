#!/bin/sh
# Runs the drill fuzzer for a given time over the seed corpus and the saved
# regressions. New interesting inputs go to the working corpus folder; an
# input that crashes is written next to it and the run fails.
#
# Usage: scripts/run-fuzz.sh <fuzzer> <seconds> <working corpus folder>
set -eu

fuzzer=${1:?usage: $0 fuzzer seconds workdir}
seconds=${2:?usage: $0 fuzzer seconds workdir}
work=${3:?usage: $0 fuzzer seconds workdir}
here=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$work"
artifacts="$(dirname "$work")/fuzz-artifacts"
mkdir -p "$artifacts"

# Every saved regression must still pass before the timed run starts.
for regression in "$here"/fuzz/regressions/*; do
    case "$regression" in
    */README | *'/*') continue ;;
    esac
    ASAN_OPTIONS=detect_leaks=1 "$fuzzer" "$regression"
done

ASAN_OPTIONS=detect_leaks=1 "$fuzzer" \
    -max_total_time="$seconds" \
    -max_len=4096 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$work" "$here/fuzz/corpus"
