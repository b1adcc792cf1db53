#!/usr/bin/env bash
# Builds Tavrino for Win32 and tavrino-scan, and starts Tavrino under Wine on a screen the
# size of a Pocket PC's, in a fresh private Wine prefix, with the registry that tavrino-scan
# builds from the files (by default the sample device that the project ships).
#   run.sh [--dpi N] [--about] [--export=FILE] [tavrino-scan's options] [FILE.reg...]
# run.sh --help tells the rest (run-arguments.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}

# Help, the version and the run command's own usage errors need no build.
source "$root/scripts/run-arguments.sh"
parse_run_arguments "$@"
answer_help_or_version

mkdir -p "$build/logs"
# The build's output goes to its log, a line a step to the terminal; a failed step shows the
# log's end.
build_log="$build/logs/run-build.log"
build_step() { # what command...
    local what="$1"
    shift
    if ! "$@" >>"$build_log" 2>&1; then
        echo "run.sh: $what failed; the end of its log ($build_log):" >&2
        tail -n 40 "$build_log" >&2
        exit 1
    fi
    echo "$what: done" >&2
}

# Runs at the same time build in turn, each with the log to itself meanwhile.
(
    flock 9
    : >"$build_log"
    build_step "Debian packages for the run" "$root/scripts/install-deps.sh" run
    source "$root/scripts/build-trees.sh"
    build_step "Configure the win32 tree" configure_tree win32
    build_step "Build tavrino.exe and its test driver" build_tree win32 --target tavrino tavrino-driver
    build_step "Configure the release tree" configure_tree release
    build_step "Build tavrino-scan" build_tree release --target tavrino-scan
) 9>"$build/run-build.lock"

exec bash "$root/scripts/run-under-wine.sh" "$build/win32/tests/e2e/e2e-environment.sh" \
    "$build/release/tavrino-scan/tavrino-scan" "$build" "$@"
