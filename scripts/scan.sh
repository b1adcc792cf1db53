#!/usr/bin/env bash
# Builds tavrino-scan and prints the serial ports of device registry exports (by default the
# sample device that the project ships, in the order of the main window's table).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build-trees.sh"

"$root/scripts/install-deps.sh" host >&2
configure_tree release >&2
build_tree release --target tavrino-scan >&2

if [ $# -eq 0 ]; then
    set -- --table "$root/tests/fixtures/sample-device.reg"
fi
exec "$build/release/tavrino-scan/tavrino-scan" "$@"
