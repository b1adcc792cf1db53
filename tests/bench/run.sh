#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree without sanitizers and prints what a port scan
# costs. Arguments go to the benchmark program, e.g. --registry=FILE.reg to measure another
# device export, or --benchmark_filter=synthetic.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TAVRINO_BUILD:-$root/build}

"$root/tools/install-deps.sh" bench >&2
cmake -S "$root" -B "$build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAVRINO_SANITIZE=OFF -DTAVRINO_TESTS=OFF -DTAVRINO_BENCH=ON >&2
cmake --build "$build/bench" --target tavrino_scan_bench >&2
exec "$build/bench/tests/bench/tavrino_scan_bench" "$@"
