#!/usr/bin/env bash
# The page's picture of the sample device (its reference pictures, tests/web/expected, which
# the host tree's web.screen-pictures holds the page to) against the program itself under Wine
# on the same registry, shown by the run command at 96 and at 192 dpi.
#   check-program-window.sh ENVIRONMENT_FILE TAVRINO_SCAN
set -euo pipefail

environment="$1"
scan_tool="${2:-}"
source="$(cd "$(dirname "$0")/../../.." && pwd)"
if [[ -z $scan_tool ]]; then
    echo "skipped: no tavrino-scan named (configure with -DTAVRINO_SCAN_TOOL=PATH, as scripts/test.sh does)"
    exit 77
fi
source "$source/scripts/wine/environment.sh" "$environment"
mkdir -p "$TAVRINO_E2E_WORK"
work="$(mktemp -d "$TAVRINO_E2E_WORK/program-window.XXXXXX")"
trap 'rm -rf "$work"' EXIT
bash "$source/scripts/wine/make-prefix.sh" "$environment" >/dev/null

sample="$source/tests/fixtures/sample-device.reg"
expected="$source/tests/web/expected"
for screen in "96 240x320 tavrino-main-window" "192 480x640 tavrino-main-window-192-dpi"; do
    read -r dpi size shot <<<"$screen"
    env -u DISPLAY bash "$source/scripts/run-under-wine.sh" "$environment" "$scan_tool" \
        "$work/shots" --dpi "$dpi" "$sample" >"$work/run.out" 2>&1 ||
        { echo "the run command failed:" >&2; cat "$work/run.out" >&2; exit 1; }
    /usr/bin/python3 "$source/tests/web/program-window/compare-screens.py" \
        "$expected/sample-device-$size.png" "$work/shots/$shot.png" "$dpi"
done
