#!/usr/bin/env bash
# scripts/test.sh run whole on small trees of each outcome (trees-fixture) in a copy of its
# scripts: it ends with 0 only when every tree built and no test failed; a tree that does not
# configure or build, or whose CTest fails with no failing test (none found), fails it and is
# told; each tree's line and the totals count its tests, the last line is "N passed, N failed,
# N skipped"; a failing test's output is shown. Durations read in minutes from 60 s.
#   check-test-outcomes.sh SOURCE_DIR
set -euo pipefail

source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The checkout: test.sh and its steps as they are, the trees, and nothing to install.
checkout="$work/checkout"
mkdir -p "$checkout/scripts"
for script in test.sh test-steps.sh build-trees.sh test-report.py; do
    cp -p "$source_dir/scripts/$script" "$checkout/scripts/"
done
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-deps.sh"
chmod +x "$checkout/scripts/install-deps.sh"
cp "$source_dir/tests/checkout/trees-fixture/CMakeLists.txt" "$checkout/"

trees=(web host host-i686 fuzz win32)

write_presets() { # kind of each tree
    local kinds=("$@") index presets=() IFS=,
    for index in "${!trees[@]}"; do
        presets+=("{\"name\": \"${trees[index]}\", \"generator\": \"Ninja\",
            \"cacheVariables\": {\"TREE_KIND\": \"${kinds[index]}\"}}")
    done
    echo "{\"version\": 6, \"configurePresets\": [${presets[*]}]}" >"$checkout/CMakePresets.json"
}

# The line of a tree of a kind, after its name.
tree_line() { # kind
    local took='\(([0-9]+ min )?[0-9]+ s\)'
    case "$1" in
    passes) echo "configured, built, 5 tests: 3 passed, 0 failed, 2 skipped $took" ;;
    fails-a-test) echo "configured, built, 6 tests: 3 passed, 1 failed, 2 skipped $took" ;;
    has-no-tests) echo "configured, built, 0 tests: 0 passed, 0 failed, 0 skipped $took" ;;
    fails-to-configure) echo "configure failed $took" ;;
    fails-to-build) echo "configured, build failed $took" ;;
    esac
}

# What a tree of a kind shows after its line.
expect_told() { # tree kind output
    local log="$build/logs/$1"
    case "$2" in
    fails-a-test)
        printf '%s\n' "--- FAILED: fails" "the fault, first line" "the fault, last line" \
            "--- end of fails" >"$work/expected"
        sed -n '/^--- FAILED: fails$/,/^--- end of fails$/p' "$3" | diff - "$work/expected" >&2 ||
            fail "$run: the failing test's output is not shown as it printed"
        ;;
    has-no-tests)
        grep -Eq "^--- CTest ended with status [1-9][0-9]* \(log: $log/test.log\)$" "$3" ||
            fail "$run: CTest's failure in $1 with no failing test is not told"
        ;;
    fails-to-configure)
        grep -qx -- "--- the end of $log/configure.log:" "$3" &&
            grep -q "this tree does not configure" "$3" || fail "$run: the configure log is not shown"
        ;;
    fails-to-build)
        grep -qx -- "--- the end of $log/build.log:" "$3" &&
            grep -q "this tree does not build" "$3" || fail "$run: the build log is not shown"
        ;;
    esac
}

outcomes=(
    # web host host-i686 fuzz win32 | test.sh's options | exit status | its last two lines
    "passes passes passes passes passes||0|5 of 5 trees built and tested; 25 tests run|15 passed, 0 failed, 10 skipped"
    "passes passes fails-a-test passes passes||1|5 of 5 trees built and tested; 26 tests run|15 passed, 1 failed, 10 skipped"
    "passes passes passes fails-to-configure passes||1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
    "passes fails-to-build passes passes passes||1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
    "passes passes passes passes has-no-tests||1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
    "passes passes passes passes fails-a-test|--verbose|1|5 of 5 trees built and tested; 26 tests run|15 passed, 1 failed, 10 skipped"
    "passes passes fails-to-configure passes passes|--verbose|1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
    "passes passes passes fails-to-build passes|--verbose|1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
    "fails-to-configure passes passes passes passes||1|4 of 5 trees built and tested; 20 tests run|12 passed, 0 failed, 8 skipped"
)
for outcome in "${outcomes[@]}"; do
    IFS='|' read -r kinds options expected_status trees_line last_line <<<"$outcome"
    read -ra tree_kinds <<<"$kinds"
    run="trees '$kinds'${options:+ with $options}"
    write_presets "${tree_kinds[@]}"
    build="$work/build"
    rm -rf "$build"
    status=0
    # shellcheck disable=SC2086 # the options are words
    env -u TAVRINO_VALGRIND TAVRINO_BUILD="$build" "$checkout/scripts/test.sh" -j 2 $options \
        >"$work/out" 2>&1 || status=$?
    ((status == expected_status)) ||
        fail "$run: exit status $status, not $expected_status; it printed: $(cat "$work/out")"
    for index in "${!trees[@]}"; do
        line="$(printf '%-14s' "${trees[index]}")$(tree_line "${tree_kinds[index]}")"
        grep -Eqx -- "$line" "$work/out" ||
            fail "$run: no line '$line'; it printed: $(cat "$work/out")"
        expect_told "${trees[index]}" "${tree_kinds[index]}" "$work/out"
    done
    tail -n 2 "$work/out" | diff - <(printf '%s\n' "$trees_line" "$last_line") >&2 ||
        fail "$run: the totals are not as expected"
done

# A tree's time, from $SECONDS at its start; SECONDS unset counts no more.
source "$source_dir/scripts/test-steps.sh"
durations=(
    # seconds | as told
    "0|0 s"
    "59|59 s"
    "60|1 min 0 s"
    "61|1 min 1 s"
    "3599|59 min 59 s"
    "3600|60 min 0 s"
)
unset SECONDS
for duration in "${durations[@]}"; do
    SECONDS=${duration%%|*}
    told=$(elapsed 0)
    [[ $told == "${duration#*|}" ]] || fail "${duration%%|*} seconds told as '$told', not '${duration#*|}'"
done
echo PASS
