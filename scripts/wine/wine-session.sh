# shellcheck shell=bash
# A fresh Wine prefix on an X server of its own, for the end-to-end cases, the run command
# and the Wine benchmark. Sourced after environment.sh, which names the pristine prefix.
#   start_wine_session FOLDER WIDTHxHEIGHT [HOST_DISPLAY]
# makes FOLDER/prefix from the pristine prefix, FOLDER/home, and starts the X server: a
# window on HOST_DISPLAY (Xephyr) when one is given, a virtual screen (Xvfb) otherwise. It
# exports WINEPREFIX, HOME and DISPLAY. end_wine_session ends the prefix's programs and
# the server; wine_screen_alive tells whether the server still runs.

session_server_pid=""
session_states_pid=""

start_wine_session() { # folder size [host-display]
    local folder="$1" size="$2" host_display="${3:-}"
    mkdir -p "$folder/home"
    export HOME="$folder/home"
    cp -a "$PRISTINE_PREFIX" "$folder/prefix"
    export WINEPREFIX="$folder/prefix"
    if [[ -n $host_display ]]; then
        DISPLAY="$host_display" Xephyr -displayfd 3 -screen "$size" -title Tavrino \
            -nolisten tcp 3>"$folder/display" >"$folder/x-server.log" 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
            >"$folder/x-server.log" 2>&1 &
    fi
    session_server_pid=$!
    local _
    for _ in $(seq 100); do
        [[ -s "$folder/display" ]] && break
        wine_screen_alive || break
        sleep 0.1
    done
    if [[ ! -s "$folder/display" ]]; then
        echo "error: the X server did not start${host_display:+ on the display $host_display}:" \
            "$(grep -v '^$' "$folder/x-server.log" | tail -n 3)" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$folder/display")"
    export DISPLAY
    start_window_states "$folder"
}

# Without it Wine waits on every hidden window for a window manager (window-states.py).
start_window_states() { # folder
    if ! /usr/bin/python3 -c "import Xlib" 2>/dev/null; then
        echo "error: python3-xlib is not installed (Debian package python3-xlib)" >&2
        return 1
    fi
    # Made here, so that it is there to read before the background job has opened it.
    : >"$1/window-states.out"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window-states.py" \
        >>"$1/window-states.out" 2>&1 &
    session_states_pid=$!
    local _
    for _ in $(seq 100); do
        grep -qx ready "$1/window-states.out" && return 0
        kill -0 "$session_states_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "error: window-states.py did not start: $(cat "$1/window-states.out")" >&2
    return 1
}

# A server that has ended may wait as a zombie until the shell reaps it.
wine_screen_alive() {
    [[ -n $session_server_pid ]] || return 1
    local state
    state="$(awk '{ print $3 }' "/proc/$session_server_pid/stat" 2>/dev/null)" || return 1
    [[ -n $state && $state != Z ]]
}

end_wine_session() {
    if [[ -n ${WINEPREFIX:-} ]]; then
        wineserver -k 2>/dev/null || true
    fi
    local pid
    for pid in $session_states_pid $session_server_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    session_states_pid=""
    session_server_pid=""
    return 0
}
