#!/usr/bin/env bash
# Makes the build's pristine 32-bit Wine prefix, which every case copies. Kept while the
# Wine version stays the same; made anew otherwise.
#   make-prefix.sh ENVIRONMENT_FILE

source "$(dirname "$0")/environment.sh" "$1"
require_tool wine wine
require_tool wineboot wine
require_tool wineserver wine

stamp="$PRISTINE_PREFIX/.made-by-harness"
wanted="$(wine --version) $WINEARCH undecorated"
if [[ -f $stamp && "$(cat "$stamp")" == "$wanted" ]]; then
    echo "pristine prefix is current: $wanted"
    exit 0
fi

building="$PRISTINE_PREFIX.building"
rm -rf "$PRISTINE_PREFIX" "$building"
mkdir -p "$TAVRINO_E2E_WORK/home"
export HOME="$TAVRINO_E2E_WORK/home"
export WINEPREFIX="$building"
trap 'wineserver -k 2>/dev/null || true' EXIT

timeout 240 wineboot -i
# No window manager runs on the virtual display: Wine draws the window frames and captions.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
# The registry reaches its files only when the server ends.
timeout 60 wineserver -w
mv "$building" "$PRISTINE_PREFIX"
echo "$wanted" >"$stamp"
echo "made pristine prefix: $wanted"
