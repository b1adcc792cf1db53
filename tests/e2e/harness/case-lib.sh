# shellcheck shell=bash
# Steps the cases are written in. Sourced by run-case.sh and case-body.sh; the paths come
# from the build's environment file, CASE_WORK is the case's own folder.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/wine/wine-lib.sh"

import_registry() { # file.reg
    wine reg import "$(winpath "$1")" >"$CASE_WORK/reg-import.log" 2>&1 ||
        fail "reg import of $1: $(cat "$CASE_WORK/reg-import.log")"
}

# Starts `driver run PROGRAM ARGS...` in the background. finish_program NAME waits for it
# (in the case's own shell, not in a $(...) subshell), exit_line NAME prints its exit line.
declare -A background_pids=()
start_program() { # name program [arguments...]
    local name="$1"
    shift
    driver run "$@" >"$CASE_WORK/$name.out" 2>"$CASE_WORK/$name.err" &
    background_pids[$name]=$!
}
finish_program() { # name
    wait "${background_pids[$1]}" || fail "driver run for $1: $(cat "$CASE_WORK/$1.err")"
}
exit_line() { cat "$CASE_WORK/$1.out"; }

expect_equal() { # what expected actual
    if [[ "$2" != "$3" ]]; then
        fail "$1: expected '$2', got '$3'"
    fi
}

# Runs a command and compares its exit status; its standard error is left in stderr.txt.
expect_status() { # what expected-status command...
    local what="$1" expected="$2" status=0
    shift 2
    "$@" >/dev/null 2>"$CASE_WORK/stderr.txt" || status=$?
    expect_equal "$what" "$expected" "$status"
}

# Compares a tool's output with an expected file line by line. In the expected file,
# lines starting with # and empty lines are skipped, and a line starting with ~ is an
# extended regular expression that the whole actual line must match.
expect_lines() { # expected-file actual-file
    local report
    if ! report="$(awk -v actualFile="$2" '
        /^#/ || /^$/ { next }
        { expected[++count] = $0 }
        END {
            while ((getline line < actualFile) > 0) actual[++lines] = line
            bad = 0
            for (i = 1; i <= (count > lines ? count : lines); i++) {
                want = expected[i]; got = actual[i]
                ok = substr(want, 1, 1) == "~" ? got ~ ("^" substr(want, 2) "$") : got == want
                if (i > count || i > lines || !ok) {
                    printf "line %d\n  expected: %s\n  actual:   %s\n", i,
                        (i > count ? "(nothing)" : want), (i > lines ? "(nothing)" : got)
                    if (++bad == 10) break
                }
            }
            exit (bad > 0)
        }' "$1")"; then
        echo "$report" >&2
        fail "$(basename "$2") differs from $(basename "$1") (first differences above)"
    fi
}

# Starts a tool under Wine in the background by itself, not through `driver run`: for one
# that reports as it goes (NAME.out) or that the case ends with a plain kill. Its status
# is the low 8 bits of its exit code.
start_tool() { # name program [arguments...]
    local name="$1"
    shift
    wine "$@" >"$CASE_WORK/$name.out" 2>"$CASE_WORK/$name.err" &
    background_pids[$name]=$!
}
wait_for_line() { # name extended-regex seconds
    local tries=$(($3 * 10))
    for ((try = 0; try < tries; try++)); do
        if grep -qE "$2" "$CASE_WORK/$1.out"; then
            return 0
        fi
        sleep 0.1
    done
    fail "no line matching '$2' from $1 after $3 s; it wrote: $(cat "$CASE_WORK/$1.out" \
        "$CASE_WORK/$1.err")"
}
finish_tool() { # name
    wait "${background_pids[$1]}" || fail "$1 ended with status $?: $(cat "$CASE_WORK/$1.err")"
}
stop_tool() { # name
    kill "${background_pids[$1]}" 2>/dev/null || true
    wait "${background_pids[$1]}" 2>/dev/null || true
}
