#!/usr/bin/env bash
# scripts/test.sh's command line: a number of jobs that is not one, or an unknown argument, is a
# usage error told in test.sh's name before anything is built; --help tells the options.
#   check-test-command.sh SOURCE_DIR
set -euo pipefail

test_command="$1/scripts/test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The arguments, and what the error says.
refused=(
    "-j|-j needs a number"
    "-j 0|not '0'"
    "-jx|not 'x'"
    "--jobs abc|not 'abc'"
    "--jobs=|not ''"
    "--jobs=-3|not '-3'"
    "--valgrind --frobnicate|unknown argument: --frobnicate"
)
for case in "${refused[@]}"; do
    arguments=${case%%|*}
    message=${case#*|}
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    TAVRINO_BUILD="$work/build" "$test_command" $arguments >"$work/out" 2>"$work/err" || status=$?
    ((status == 2)) || fail "test.sh $arguments: exit status $status, not 2"
    grep -q "^test.sh: .*$message" "$work/err" || fail "test.sh $arguments: $(cat "$work/err")"
    [[ ! -e $work/build ]] || fail "test.sh $arguments made the build folder"
done

status=0
TAVRINO_JOBS=many TAVRINO_BUILD="$work/build" "$test_command" >/dev/null 2>"$work/err" || status=$?
((status == 2)) && grep -q "^test.sh: .*not 'many'" "$work/err" || fail "TAVRINO_JOBS=many: $status"

"$test_command" --help >"$work/help"
for option in "-j N" "--jobs=N" "TAVRINO_JOBS" "--verbose" "--valgrind"; do
    grep -qF -- "$option" "$work/help" || fail "--help does not tell $option"
done
echo PASS
