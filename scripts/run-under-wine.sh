#!/usr/bin/env bash
# The second half of run.sh, on what is built: tavrino-scan builds the registry from the
# files and exports it, and Tavrino shows it under Wine on a screen of a Pocket PC's size,
# in a fresh prefix of the run's own.
#   run-under-wine.sh ENVIRONMENT_FILE SCAN_TOOL OUTPUT_FOLDER [run.sh's arguments]
# (run-arguments.sh tells them). The screenshots go to OUTPUT_FOLDER, the run's prefix to a
# folder in it of its own, which goes at the end.
set -euo pipefail

if [[ $# -lt 3 ]]; then
    echo "usage: run-under-wine.sh ENVIRONMENT_FILE SCAN_TOOL OUTPUT_FOLDER [run.sh's arguments]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
environment="$1"
scan_tool="$2"
output="$3"
shift 3
source "$root/scripts/run-arguments.sh"
parse_run_arguments "$@"
answer_help_or_version
dpi="$run_dpi"
about="$run_about"

user_display="${DISPLAY:-}"
source "$root/scripts/wine/environment.sh" "$environment"
source "$root/scripts/wine/wine-session.sh"
source "$root/scripts/run-steps.sh"

mkdir -p "$output"
run=$(mktemp -d "$output/run.XXXXXX")
finish() {
    end_wine_session
    rm -rf "$run"
}
trap finish EXIT

export_registry "$scan_tool" "$run/registry.reg" "${scan_arguments[@]}"
[[ -z $run_export ]] || keep_export "$run/registry.reg" "$run_export"
bash "$root/scripts/wine/make-prefix.sh" "$environment" >/dev/null
screen_size="$((240 * dpi / 96))x$((320 * dpi / 96))"
open_screen "$run" "$screen_size" "$user_display"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# Programs started from now on see the resolution.
wineserver -w
import_export "$run/registry.reg"

if [[ -n $user_display ]]; then
    show_for_use "$screen_size" "$about"
else
    suffix=""
    [[ $dpi == 96 ]] || suffix="-$dpi-dpi"
    show_and_close "$output/tavrino-main-window$suffix.png" \
        "$([[ $about == yes ]] && echo "$output/tavrino-about-box$suffix.png")"
fi
