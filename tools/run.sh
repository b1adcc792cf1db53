#!/usr/bin/env bash
# Builds Tavrino for Win32 and tavrino-scan, and starts Tavrino under Wine on a screen the
# size of a Pocket PC's, in a fresh private Wine prefix, with the registry that tavrino-scan
# builds from the files (by default the sample device that the project ships).
#   run.sh [--dpi N] [--about] [tavrino-scan's options: --boot, --define NAME=VALUE, ...]
#          [FILE.reg...]
# With a display the window opens for you to use; without one it runs on a virtual display,
# saves a screenshot, prints the table, closes the window with Done. Both print the exit code.
#   --dpi N   the screen's resolution (96 by default; 192 is a VGA Pocket PC, 480 x 640)
#   --about   also open the about box (without a display, and save a screenshot of it)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}

"$root/tools/install-deps.sh" run >&2
mkdir -p "$build"
# Runs at the same time build in turn.
(
    flock 9
    source "$root/tools/build-trees.sh"
    configure_tree win32 >&2
    build_tree win32 --target tavrino tavrino-driver >&2
    configure_tree release >&2
    build_tree release --target tavrino-scan >&2
) 9>"$build/run-build.lock"

exec bash "$root/tools/run-under-wine.sh" "$build/win32/tests/e2e/e2e-environment.sh" \
    "$build/release/tools/tavrino-scan/tavrino-scan" "$build" "$@"
