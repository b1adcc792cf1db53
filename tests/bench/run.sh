#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree without sanitizers and runs them, then prints
# their ratios against their targets: Enumerate against the bare scan on registries of 100,
# 10,000 and 100,000 driver instances; tavrino-scan on exports of 10,000, 100,000 and
# 1,000,000 instances (REGEDIT4 and UTF-16) against the load alone, against iconv's decode of
# the UTF-16 export and against Wine's `reg import` of the same file, in a private 32-bit Wine
# prefix under the build folder; its peak memory on files that are mostly one large value;
# tavrino-scan.exe of the win32 tree under Wine beside it on the exports of 100,000 instances,
# Wine's start measured apart by an empty program of the same toolchain; then the program's
# start under Wine against a minimal dialog of ours (tests/bench/wine/run.sh).
# Arguments go to the benchmark program: --tool-sizes=10000,100000 for fewer exports,
# --registry=FILE.reg for another device export, --benchmark_filter=Enumerate, ...
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/build-trees.sh"
tree=$build/bench

"$root/scripts/install-deps.sh" bench >&2
configure_tree bench >&2
build_tree bench --target tavrino_scan_bench tavrino-scan tavrino_load_only >&2
"$root/scripts/install-deps.sh" run >&2
configure_tree win32 >&2
build_tree win32 --target tavrino-scan tavrino-empty-console >&2
win32=$build/win32

# Wine's own prefix for the comparison, never the user's; its server ends with this script.
source "$root/scripts/wine/wine-settings.sh"
export WINEPREFIX=$tree/wine-prefix
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX" >&2
    timeout 300 wineboot -i >&2
    timeout 120 wineserver -w
fi
# The imports go into copies of this prefix, each with its server started before it is timed.
trap 'WINEPREFIX=$WINEPREFIX-import wineserver -k 2>/dev/null || true' EXIT

"$tree/tests/bench/tavrino_scan_bench" --scan="$tree/tavrino-scan/tavrino-scan" \
    --load-only="$tree/tests/bench/tavrino_load_only" --exports="$tree/exports" --wine \
    --scan-exe="$win32/tavrino-scan/tavrino-scan.exe" \
    --empty-exe="$win32/tests/bench/wine/tavrino-empty-console.exe" "$@"
WINEPREFIX=$WINEPREFIX-import wineserver -k 2>/dev/null || true
trap - EXIT

echo
"$root/tests/bench/wine/run.sh"
