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
bold_tahoma="$(dirname "$0")/bold-tahoma.py"
wine_tahoma=(/usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf)
greek_faces=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
for font in "${wine_tahoma[@]}"; do
    [[ -f $font ]] || { echo "error: no $font (Debian package fonts-wine)" >&2; exit 1; }
done
for font in "${greek_faces[@]}"; do
    [[ -f $font ]] || { echo "error: no $font (Debian package fonts-dejavu-core)" >&2; exit 1; }
done
for module in fontforge:python3-fontforge fontTools:python3-fonttools; do
    /usr/bin/python3 -c "import ${module%%:*}" 2>/dev/null ||
        { echo "error: no Python module ${module%%:*} (Debian package ${module#*:})" >&2; exit 1; }
done
made_from() { cat "$0" "$settings" "$bold_tahoma" "${wine_tahoma[@]}" "${greek_faces[@]}" | sha256sum | cut -c 1-16; }
wanted="$(wine --version) $WINEARCH settings $(made_from)"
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
# Wine's own Tahoma (Debian's fonts-wine) is not among the faces Wine finds by itself; its
# bold face is made bold at every size (bold-tahoma.py), and DejaVu Sans gives the Greek
# letters (prefix-settings.reg links it to Tahoma).
fonts="$WINEPREFIX/drive_c/windows/Fonts"
cp "${wine_tahoma[0]}" "${greek_faces[@]}" "$fonts/"
/usr/bin/python3 "$bold_tahoma" "${wine_tahoma[1]}" "${wine_tahoma[0]}" "$fonts/tahomabd.ttf" \
    >"$TAVRINO_E2E_WORK/bold-tahoma.log" 2>&1 ||
    fail "bold-tahoma.py: $(tail -n 5 "$TAVRINO_E2E_WORK/bold-tahoma.log")"
timeout 60 wine reg import "$(winpath "$settings")" >/dev/null 2>&1 ||
    fail "reg import of $settings"
# The registry reaches its files only when the server ends.
timeout 60 wineserver -w
mv "$building" "$PRISTINE_PREFIX"
echo "$wanted" >"$stamp"
echo "made pristine prefix: $wanted"
