# shellcheck shell=bash source-path=SCRIPTDIR
# The steps of test.sh: each tree configured, built and tested into its logs, a line on the
# terminal for it, and the totals.

# shellcheck source=build-trees.sh
source "$(dirname "${BASH_SOURCE[0]}")/build-trees.sh"

# What test.sh's options set.
jobs=$(nproc)
verbose=0
trees=()
logs="$build/logs"

passed=0
failed=0
skipped=0
failed_trees=0
log_folders=()

# Runs a command into a log, and with --verbose onto the terminal too.
run_logged() { # log command...
    local log="$1"
    shift
    if [[ $verbose == 1 ]]; then
        "$@" 2>&1 | tee "$log"
        return "${PIPESTATUS[0]}"
    fi
    "$@" >"$log" 2>&1
}

install_packages() { # install-deps.sh's set
    local log="$logs/install-deps.log"
    if ! run_logged "$log" "$root/scripts/install-deps.sh" "$1"; then
        echo "test.sh: the Debian packages could not be installed (log: $log):" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    sed -n 's/^Installing: /Installed the Debian packages /p' "$log"
}

# Shows a step's part of the terminal's line at once; with --verbose, the line waits for its
# end, after all the step printed.
line=""
say() { # text
    line+="$1"
    [[ $verbose == 1 ]] || printf '%s' "$1"
}
end_line() {
    if [[ $verbose == 1 ]]; then
        printf '%s\n' "$line"
    else
        printf '\n'
    fi
    line=""
}

step_failed() { # what log started
    say "$1 failed ($(elapsed "$3"))"
    end_line
    echo "--- the end of $2:"
    tail -n 40 "$2"
    failed_trees=$((failed_trees + 1))
}

elapsed() { # started-at, in $SECONDS
    local seconds=$((SECONDS - $1))
    if ((seconds < 60)); then
        echo "$seconds s"
    else
        echo "$((seconds / 60)) min $((seconds % 60)) s"
    fi
}

test_tree() { # tree
    local tree="$1" folder="$logs/$1" started=$SECONDS status=0
    rm -rf "$folder"
    mkdir -p "$folder"
    log_folders+=("$folder")
    say "$(printf '%-14s' "$tree")"
    run_logged "$folder/configure.log" configure_tree "$tree" ||
        { step_failed configure "$folder/configure.log" "$started"; return; }
    say "configured, "
    run_logged "$folder/build.log" build_tree "$tree" -j "$jobs" ||
        { step_failed build "$folder/build.log" "$started"; return; }
    say "built, "
    run_logged "$folder/test.log" run_tests "$build/$tree" "$folder/tests.xml" || status=$?
    report_tests "$tree" "$folder" "$status" "$started"
}

# CTest's results go to a JUnit file too, each failing test's output whole.
run_tests() { # tree-folder junit-file
    ctest --test-dir "$1" -j "$jobs" --output-on-failure --test-output-size-failed 0 \
        --no-tests=error --output-junit "$2"
}

report_tests() { # tree folder ctest-status started
    local counts tree_passed tree_failed tree_skipped
    if ! counts=$(python3 "$root/scripts/test-report.py" counts "$2/tests.xml" 2>&1); then
        step_failed "testing" "$2/test.log" "$4"
        return
    fi
    read -r tree_passed tree_failed tree_skipped <<<"$counts"
    say "$((tree_passed + tree_failed + tree_skipped)) tests: $tree_passed passed,"
    say " $tree_failed failed, $tree_skipped skipped ($(elapsed "$4"))"
    end_line
    python3 "$root/scripts/test-report.py" failures "$2/tests.xml"
    passed=$((passed + tree_passed))
    failed=$((failed + tree_failed))
    skipped=$((skipped + tree_skipped))
    # CTest fails without a failing test when it cannot run at all.
    if [[ $3 != 0 && $tree_failed == 0 ]]; then
        echo "--- CTest ended with status $3 (log: $2/test.log)"
        failed_trees=$((failed_trees + 1))
    fi
}

print_totals() {
    local built=$((${#trees[@]} - failed_trees))
    echo
    echo "Logs (configure.log, build.log, test.log):"
    printf '  %s\n' "${log_folders[@]}"
    echo "$built of ${#trees[@]} trees built and tested; $((passed + failed + skipped)) tests run"
    echo "$passed passed, $failed failed, $skipped skipped"
}
