#!/usr/bin/env bash
# Builds tavrino-scan.html, the tool in one page that opens from the disk in any browser and
# sends nothing anywhere, and prints where it is; with a display, opens it in the desktop's
# browser too.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build-trees.sh"

"$root/scripts/install-deps.sh" web >&2
configure_tree web >&2
build_tree web --target tavrino-scan-web >&2

page="$build/web/tavrino-scan/web/tavrino-scan.html"
echo "$page"
if [[ -n ${DISPLAY:-} ]] && command -v xdg-open >/dev/null; then
    xdg-open "$page"
fi
