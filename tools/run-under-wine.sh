#!/usr/bin/env bash
# The second half of run.sh: a fresh private prefix, a screen of a Pocket PC's size, the
# registry exports imported, and Tavrino started on it.
#   run-under-wine.sh BUILD_FOLDER [--dpi N] [--about] -- FILE.reg...

root=$(cd "$(dirname "$0")/.." && pwd)
build="$1"
shift
dpi=96
about=no
while [[ $1 != -- ]]; do
    case "$1" in
    --dpi) dpi="$2"; shift 2 ;;
    --about) about=yes; shift ;;
    esac
done
shift
user_display="${DISPLAY:-}"
source "$root/tests/e2e/harness/environment.sh" "$build/win32/tests/e2e/e2e-environment.sh"

readonly title="Tavrino"
readonly about_title="About Tavrino"
readonly screen_size="$((240 * dpi / 96))x$((320 * dpi / 96))"
suffix=""
[[ $dpi == 96 ]] || suffix="-$dpi-dpi"
readonly screenshot="$build/tavrino-main-window$suffix.png"
readonly about_screenshot="$build/tavrino-about-box$suffix.png"
work="$build/run"

meaning() { # exit code in hexadecimal
    case "$1" in
    0x00000001) echo "closed with Done or OK (or a running instance was brought to the front)" ;;
    0x00000002) echo "closed with Cancel or by the close message" ;;
    0x00000000) echo "the main window could not be created" ;;
    0x80070057) echo "the name \"Tavrino\" belongs to a system object that is not a mutex" ;;
    0x80004005) echo "no application name, or the single-instance mutex could not be made" ;;
    0x8007000E) echo "out of memory while reading the ports" ;;
    *) echo "not a code Tavrino ends with" ;;
    esac
}

report_exit() { # the driver's exit line: "exit 0x00000001 1"
    local code
    code="$(awk '{print $2}' <<<"$1")"
    echo "Tavrino ended with exit code $code: $(meaning "$code")"
}

bash "$root/tests/e2e/harness/make-prefix.sh" "$build/win32/tests/e2e/e2e-environment.sh" >&2
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home"
cp -a "$PRISTINE_PREFIX" "$work/prefix"
export WINEPREFIX="$work/prefix"

# The screen is an X server of the Pocket PC's size of its own: a window on the user's
# display (Xephyr), or a virtual one (Xvfb). Wine's own virtual desktop misplaces owned
# pop-up windows such as the menu bar.
server_pid=""
finish() {
    wineserver -k 2>/dev/null || true
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

if [[ -n $user_display ]]; then
    DISPLAY="$user_display" Xephyr -displayfd 3 -screen "$screen_size" -title "Tavrino" \
        -nolisten tcp 3>"$work/display" >"$work/xserver.log" 2>&1 &
else
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$work/display" \
        >"$work/xserver.log" 2>&1 &
fi
server_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "the X server did not start, see $work/xserver.log"
export DISPLAY=":$(head -n 1 "$work/display")"

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# Programs started from now on see the resolution.
wineserver -w
for file in "$@"; do
    wine reg import "$(winpath "$file")" >"$work/reg-import.log" 2>&1 ||
        fail "cannot import $file: $(cat "$work/reg-import.log")"
done

if [[ -n $user_display ]]; then
    echo "Tavrino is open on a $screen_size screen in a window of its own; close it with Done or Cancel."
    report_exit "$(driver run "$(winpath "$TAVRINO_EXE")")"
    exit 0
fi

driver run "$(winpath "$TAVRINO_EXE")" >"$work/exit.txt" &
program=$!
driver wait-window "$title" 30000
echo "Ports of the main window's table (Port, Description):"
driver list "$title" 1000 | tr -d '\r' | tail -n +2 | sed 's/^/  /'
driver screenshot "$(winpath "$screenshot")"
echo "Screenshot: $screenshot"
if [[ $about == yes ]]; then
    driver post "$title" 0x0111 57664 0 # the about command
    driver wait-window "$about_title" 30000
    driver screenshot "$(winpath "$about_screenshot")"
    echo "Screenshot of the about box: $about_screenshot"
    driver post "$about_title" 0x0111 1 0
    driver wait-gone "$about_title" 10000
fi
driver post "$title" 0x0111 1 0 # the Done button's command
wait "$program"
report_exit "$(tr -d '\r' <"$work/exit.txt")"
