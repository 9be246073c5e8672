#!/bin/sh
# Runs a fuzzer for a given time over its seed corpus and its saved
# regressions. New interesting inputs go to the working corpus folder; an
# input that crashes is written next to it and the run fails.
#
# Usage: scripts/run-fuzz.sh <fuzzer> <seconds> <working corpus folder>
#            [<seed folder> <regressions folder> [<longest input>]]
# The seed and regressions folders default to the drill fuzzer's,
# fuzz/corpus and fuzz/regressions; inputs are at most 4096 bytes long
# unless a longest input is given.
set -eu

fuzzer=${1:?usage: $0 fuzzer seconds workdir [seeds regressions]}
seconds=${2:?usage: $0 fuzzer seconds workdir [seeds regressions]}
work=${3:?usage: $0 fuzzer seconds workdir [seeds regressions]}
here=$(cd "$(dirname "$0")/.." && pwd)
seeds=${4:-$here/fuzz/corpus}
regressions=${5:-$here/fuzz/regressions}
maxlen=${6:-4096}

mkdir -p "$work"
artifacts="$(dirname "$work")/fuzz-artifacts"
mkdir -p "$artifacts"

# Every saved regression must still pass before the timed run starts.
for regression in "$regressions"/*; do
    case "$regression" in
    */README | *'/*') continue ;;
    esac
    ASAN_OPTIONS=detect_leaks=1 "$fuzzer" "$regression"
done

# A single allocation over malloc_limit_mb fails the run: the readers keep
# memory bounded whatever the input.
ASAN_OPTIONS=detect_leaks=1 "$fuzzer" \
    -max_total_time="$seconds" \
    -max_len="$maxlen" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -malloc_limit_mb=64 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$work" "$seeds"
