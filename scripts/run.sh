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

"$root/scripts/install-deps.sh" run >&2
mkdir -p "$build"
# Runs at the same time build in turn.
(
    flock 9
    source "$root/scripts/build-trees.sh"
    configure_tree win32 >&2
    build_tree win32 --target tavrino tavrino-driver >&2
    configure_tree release >&2
    build_tree release --target tavrino-scan >&2
) 9>"$build/run-build.lock"

exec bash "$root/scripts/run-under-wine.sh" "$build/win32/tests/e2e/e2e-environment.sh" \
    "$build/release/tavrino-scan/tavrino-scan" "$build" "$@"
