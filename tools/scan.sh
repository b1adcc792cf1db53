#!/usr/bin/env bash
# Builds tavrino-scan and prints the serial ports of device registry exports (by default the
# sample device that the project ships, in the order of the main window's table).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}

"$root/tools/install-deps.sh" host >&2
cmake -S "$root" -B "$build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAVRINO_SANITIZE=OFF -DTAVRINO_TESTS=OFF >&2
cmake --build "$build/release" --target tavrino-scan >&2

if [ $# -eq 0 ]; then
    set -- --table "$root/tests/fixtures/sample-device.reg"
fi
exec "$build/release/tools/tavrino-scan/tavrino-scan" "$@"
