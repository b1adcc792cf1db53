#!/usr/bin/env bash
# Builds the web, host, 32-bit host, fuzz and win32 trees and runs every test: tavrino-scan
# built for the browser on the run cases, unit and resource tests on the host with the page
# in chromium, again as 32-bit code where the shell's structures have the device's sizes,
# bounded fuzzing runs, end-to-end tests of the win32 program under Wine, and the checks of
# the checkout's scripts and README.
#   test.sh [-j N] [--verbose] [--valgrind]
#   -j N, --jobs=N  builds and tests N at a time (also TAVRINO_JOBS; every core by default)
#   --verbose       also shows everything the builds and the tests print
#   --valgrind      (also TAVRINO_VALGRIND=1) instead, builds a host tree without sanitizers
#                   and runs its unit tests under valgrind's memcheck: an error or a leak
#                   fails the test
# What each tree's configure, build and tests print goes to its logs under the build folder.
# The terminal shows a line per tree, every failing test's output and the totals, whose last
# line is "N passed, N failed, N skipped". Exit status: 1 when a tree does not build or a test
# fails, 2 for a usage error.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

# shellcheck source=test-steps.sh
source "$(dirname "$0")/test-steps.sh"

usage() {
    echo "usage: test.sh [-j N | --jobs=N] [--verbose] [--valgrind]" >&2
    exit 2
}

jobs=${TAVRINO_JOBS:-$(nproc)}
verbose=0
valgrind=${TAVRINO_VALGRIND:-0}
while [[ $# -gt 0 ]]; do
    case "$1" in
    -j | --jobs)
        [[ $# -ge 2 ]] || { echo "test.sh: $1 needs a number" >&2; usage; }
        jobs="$2"
        shift 2
        ;;
    --jobs=*) jobs="${1#--jobs=}"; shift ;;
    -j?*) jobs="${1#-j}"; shift ;;
    --verbose) verbose=1; shift ;;
    --valgrind) valgrind=1; shift ;;
    --help) sed -n '/^# shellcheck/q; 2,$ s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "test.sh: unknown argument: $1" >&2; usage ;;
    esac
done
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "test.sh: the number of jobs is a whole number from 1, not '$jobs'" >&2
    usage
fi

if [[ $valgrind == 1 ]]; then
    packages=valgrind
    trees=(host-valgrind)
else
    packages="test"
    # The web tree first: the host tree tests its page, and both packages carry it.
    trees=(web host host-i686 fuzz win32)
fi

mkdir -p "$logs"
install_packages "$packages"
for tree in "${trees[@]}"; do
    test_tree "$tree"
done
print_totals
((failed_trees == 0 && failed == 0))
