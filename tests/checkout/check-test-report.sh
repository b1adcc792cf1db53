#!/usr/bin/env bash
# test.sh's reading of a CTest run, run as test.sh runs it: of a run with a test of each
# outcome, the counts CTest itself gives (a skipped or disabled test skipped, one that could
# not run failed) and every failing test's output in full, each between its lines whether
# it ends with a line feed or not; the script refuses other arguments, and a file it cannot
# read as XML, printing nothing.
#   check-test-report.sh SOURCE_DIR
set -euo pipefail

source_dir="$1"
source "$source_dir/scripts/test-steps.sh"
jobs=2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report() { python3 "$source_dir/scripts/test-report.py" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source_dir/tests/checkout/report-fixture" -B "$work/tree" >/dev/null
run_tests "$work/tree" "$work/tests.xml" >"$work/ctest.log" 2>&1 && fail "CTest passed the failures"

counts=$(report counts "$work/tests.xml")
[[ $counts == "1 5 3" ]] || fail "counts '$counts', not '1 5 3' (passed failed skipped)"
grep -q "5 tests failed out of 8" "$work/ctest.log" || fail "CTest counts otherwise: $(cat "$work/ctest.log")"

report failures "$work/tests.xml" >"$work/failures.txt"
for name in fails has-no-program sets-up needs-set-up fails-at-length; do
    grep -qx -- "--- FAILED: $name" "$work/failures.txt" || fail "$name is not among the failures"
done
for name in passes skips skips-by-output is-disabled; do
    ! grep -q -- "--- FAILED: $name$" "$work/failures.txt" || fail "$name is among the failures"
done
sed -n '/^--- FAILED: fails$/,/^--- end of fails$/p' "$work/failures.txt" >"$work/fails.txt"
printf '%s\n' "--- FAILED: fails" "first line" "last line" "--- end of fails" | diff - "$work/fails.txt" ||
    fail "the output of 'fails' is not as it printed"
sed -n '/^--- FAILED: fails-at-length$/,/^--- end of fails-at-length$/p' "$work/failures.txt" |
    sed '1d;$d' >"$work/long.txt"
{ seq 100000; echo "the end"; } | cmp -s - "$work/long.txt" || fail "the long output is cut"

# CTest ends every output with a line feed; another writer of JUnit files may not.
cat >"$work/hand-made.xml" <<'XML'
<testsuite tests="2" failures="2">
    <testcase name="ends-mid-line" status="fail"><system-out>no line feed</system-out></testcase>
    <testcase name="prints-nothing" status="fail"/>
</testsuite>
XML
report failures "$work/hand-made.xml" >"$work/hand-made.txt"
printf '%s\n' "--- FAILED: ends-mid-line" "no line feed" "--- end of ends-mid-line" \
    "--- FAILED: prints-nothing" "--- end of prints-nothing" | diff - "$work/hand-made.txt" ||
    fail "the output without a final line feed is not on lines of its own"

head -c 200 "$work/tests.xml" >"$work/cut-short.xml"
refused=(
    # arguments | what the error says
    "|usage: test-report.py"
    "counts|usage: test-report.py"
    "counts TESTS extra|usage: test-report.py"
    "failures TESTS TESTS|usage: test-report.py"
    "totals TESTS|usage: test-report.py"
    "counts CUT|test-report.py: cannot read $work/cut-short.xml"
    "failures CUT|test-report.py: cannot read $work/cut-short.xml"
    "counts MISSING|test-report.py: cannot read $work/missing.xml"
)
for case in "${refused[@]}"; do
    arguments=${case%%|*}
    arguments=${arguments//TESTS/$work/tests.xml}
    arguments=${arguments//CUT/$work/cut-short.xml}
    arguments=${arguments//MISSING/$work/missing.xml}
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    report $arguments >"$work/out" 2>"$work/err" || status=$?
    ((status != 0)) || fail "test-report.py $arguments: exit status 0"
    [[ ! -s $work/out ]] || fail "test-report.py $arguments printed: $(cat "$work/out")"
    grep -qF -- "${case#*|}" "$work/err" || fail "test-report.py $arguments: $(cat "$work/err")"
done
echo PASS
