#!/usr/bin/env bash
# tavrino-scan whose memory runs out at one allocation after another (a build of it whose
# operator new fails from a given allocation on, MemoryRunsOut.cpp). Each run ends with 0 or
# with 1, never an abort; with 1, its last words, after all it printed, are that it is out of
# memory; what it printed, with 0 or 1, are lines of what it prints with memory enough, in
# their order (the scan passes over a port whose entry it cannot make, as on the device).
# Some runs end with 1, and some of them after printing ports.
#   check-memory-runs-out.sh PROGRAM FILE.reg
set -uo pipefail

program=$1
file=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

# Prints why the run's output (both streams in one file) is not what it may be; nothing if it is.
judge() { # status both full
    python3 - "$@" <<'CHECK'
import re, sys
status, both, full = int(sys.argv[1]), open(sys.argv[2]).read(), open(sys.argv[3]).read()
printed = both
if status == 1:
    last = re.search(r"(^|\n|(?<=[^\n]))((tavrino-scan|[^\n]*\.reg(:\d+)?): out of memory[^\n]*\n)$", both)
    if not last:
        sys.exit("status 1 without the message last: " + both[-200:])
    printed = both[: last.start(2)]
elif status != 0:
    sys.exit("status %d: %s" % (status, both[-200:]))
lines, expected = printed.split("\n"), full.split("\n")
if status == 1:
    lines = lines[:-1] # a line cut short
it = iter(expected)
if not all(line in it for line in lines if line):
    sys.exit("status %d, printed what it does not print: %s" % (status, printed[-300:]))
print("short" if status == 1 and lines and lines != [""] else "", end="")
CHECK
}

# One run, with its memory running out after so many allocations: "short" when it ended with 1
# after printing ports, "" when it passed, or why it failed (status 1).
if [[ $program == --one ]]; then
    program=$2 options=$3 file=$4 full=$5 left=$6
    work=$(mktemp -d)
    status=0
    # Both streams into one file, as on a terminal.
    # shellcheck disable=SC2086 # the options are words
    TAVRINO_TEST_ALLOCATIONS_LEFT=$left "$program" $options "$file" >"$work/both" 2>&1 || status=$?
    verdict=$(judge "$status" "$work/both" "$full" 2>&1) || failures=1
    rm -rf "$work"
    echo "$left $status ${verdict//$'\n'/ }"
    exit $failures
fi

for options in "--table" "-v"; do
    # shellcheck disable=SC2086 # the options are words
    "$program" $options "$file" >"$work/full" 2>&1 || fail "$options: no clean run"
    # shellcheck disable=SC2086
    made=$(TAVRINO_TEST_COUNT_ALLOCATIONS=1 "$program" $options "$file" 2>&1 >/dev/null | tail -n 1)
    # A few at a time: each run is short, and most of its time is the program's start.
    seq 0 "$made" | xargs -P 4 -I{} "$0" --one "$program" "$options" "$file" "$work/full" {} \
        >"$work/verdicts" || fail "$options: $(grep -Ev '^[0-9]+ [01] (short)?$' "$work/verdicts")"
    short=$(grep -c '^[0-9]* 1' "$work/verdicts")
    printedShort=$(grep -c ' short$' "$work/verdicts")
    ((short > 0)) || fail "$options: memory never ran out in $made allocations"
    ((printedShort > 0)) || [[ $options == --table ]] ||
        fail "$options: memory never ran out after the first port was printed"
    echo "$options: $made allocations; short of memory at $short, $printedShort of them after printing ports"
done
exit $((failures > 0))
