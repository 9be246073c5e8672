#!/bin/bash
# orca-hear-refusals.sh DRUSK2-BINARY [ORCA-HEAR-SCRIPT]
# What Orca says when a command does nothing, and on a Tab that finds no other
# control: the refusals of Start, Reset and Options, the idle hint, and the
# verdict told again after a check. It runs the shared orca-hear.sh (its
# private X display, accessibility bus, speech and Orca, default
# /work/shared/tools/orca-hear.sh, or $ORCA_HEAR) with this scenario in place
# of its own, which already covers a file opened by a typed path.
# Exit 0 only if every step was heard as expected; 1 if not; 2 if the run failed.
set -u
BIN=${1:?usage: orca-hear-refusals.sh /path/to/drusk2 [orca-hear.sh]}
HEAR=${2:-${ORCA_HEAR:-/work/shared/tools/orca-hear.sh}}
[ -r "$HEAR" ] || { echo "no orca-hear.sh at $HEAR"; exit 2; }
copy=$(mktemp "${TMPDIR:-/tmp}/orca-hear-refusals.XXXXXX.sh")
trap 'rm -f "$copy"' EXIT
python3 - "$HEAR" "$copy" <<'PY' || exit 2
import sys
text = open(sys.argv[1]).read()
start = text.index('spawn([BIN, W + "/words.txt"]')
end = text.index("\nEOF\n", start)
scenario = r'''spawn([BIN, W + "/words.txt"], W + "/program.out", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
step("(program starts)", None, want=r"dialog", timeout=15)
if app() is None:
    print("RUN FAILED: the program never showed up on the accessibility bus"); sys.exit(2)
key("Return", want=r"frame")
checks = []   # (step, what must be heard)
checks.append((key("Tab", want=r"Press Start"), r"Press Start \(Ctrl\+S\) to begin"))
checks.append((key("ctrl+r", want=r"Reset"), r"Reset: no run to end"))
key("ctrl+s", want=r"Question")
checks.append((key("ctrl+s", want=r"Start:"), r"Start: not during a run"))
checks.append((key("ctrl+p", want=r"Options:"), r"Options: not during a run"))
typed("xyz")
checks.append((key("Return", want=r"Incorrect"), r"Incorrect!"))
checks.append((key("Tab", want=r"Incorrect"), r"Incorrect! The correct answer is: \w+"))
checks.append((key("shift+Tab", want=r"Incorrect"), r"Incorrect! The correct answer is: \w+"))
key("ctrl+r", want=r"Drill form")
checks.append((key("shift+Tab", want=r"Press Start"), r"Press Start \(Ctrl\+S\) to begin"))
missed = [s["key"] + " (step %d)" % s["n"] for s, want in checks
          if not any(re.search(want, t) for t in s["said"])]
print("SUMMARY: %d/%d heard as expected%s" % (len(checks) - len(missed), len(checks),
      "; not heard: " + ", ".join(missed) if missed else ""))
sys.exit(1 if missed else 0)'''
open(sys.argv[2], "w").write(text[:start] + scenario + text[end:])
PY
bash "$copy" "$BIN"
