#!/usr/bin/env bash
# Makes the build's pristine 32-bit Wine prefix, which every case copies, with the settings
# of prefix-settings.reg. Kept while the Wine version and the settings stay the same; made
# anew otherwise. Runs at the same time wait for each other.
#   make-prefix.sh ENVIRONMENT_FILE

source "$(dirname "$0")/environment.sh" "$1"
require_tool wine wine
require_tool wineboot wine
require_tool wineserver wine

mkdir -p "$TAVRINO_E2E_WORK"
exec 9>"$TAVRINO_E2E_WORK/pristine-prefix.lock"
flock 9

stamp="$PRISTINE_PREFIX/.made-by-harness"
settings="$(dirname "$0")/prefix-settings.reg"
wine_tahoma=(/usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf)
for font in "${wine_tahoma[@]}"; do
    [[ -f $font ]] || { echo "error: no $font (Debian package fonts-wine)" >&2; exit 1; }
done
wanted="$(wine --version) $WINEARCH settings $(sha256sum <"$settings" | cut -c 1-16)"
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
# Wine's own Tahoma (Debian's fonts-wine) is not among the faces Wine finds by itself.
cp "${wine_tahoma[@]}" "$WINEPREFIX/drive_c/windows/Fonts/"
timeout 60 wine reg import "$(winpath "$settings")" >/dev/null 2>&1 ||
    fail "reg import of $settings"
# The registry reaches its files only when the server ends.
timeout 60 wineserver -w
mv "$building" "$PRISTINE_PREFIX"
echo "$wanted" >"$stamp"
echo "made pristine prefix: $wanted"
