#!/usr/bin/env bash
# tavrino-scan.html against the Linux build of the bench tree on exports of 10,000 and 100,000
# instances (or the sizes given): the load and scan in time and memory, and the page's size
# (page-bench.js); then the tool benchmark's synthetic exports of the same sizes in each of its
# formats. Builds the web and bench trees, and installs the page tests' npm package.
#   tests/bench/web/run.sh [SIZE...]
set -euo pipefail

root=$(cd "$(dirname "$0")/../../.." && pwd)
source "$root/scripts/build-trees.sh"

"$root/scripts/install-deps.sh" bench >&2
"$root/scripts/install-deps.sh" web >&2
configure_tree bench >&2
build_tree bench --target tavrino-scan tavrino_write_export >&2
configure_tree web >&2
build_tree web --target tavrino-scan-web >&2
modules=$build/bench/web-npm
mkdir -p "$modules"
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
(cd "$modules" && npm ci --no-audit --no-fund --loglevel=error >&2)

[[ $# -gt 0 ]] || set -- 10000 100000
NODE_PATH=$modules/node_modules \
    TAVRINO_SCAN_PAGE=$build/web/tavrino-scan/web/tavrino-scan.html \
    TAVRINO_CHROMIUM=${TAVRINO_CHROMIUM:-$(command -v chromium)} \
    TAVRINO_SCAN_TOOL=$build/bench/tavrino-scan/tavrino-scan \
    TAVRINO_WRITE_EXPORT=$build/bench/tests/bench/tavrino_write_export \
    node "$root/tests/bench/web/page-bench.js" "$@"
