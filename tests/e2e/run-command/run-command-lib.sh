# shellcheck shell=bash
# shellcheck disable=SC2154 # $source, $environment, $scan_tool and $work are the caller's
# Steps of check-run-command.sh: runs of scripts/run-under-wine.sh and what they printed.
# $source, $environment, $scan_tool and $work come from it.

# A run on a virtual screen: NAME.out, NAME.err, and its screenshots in NAME.shots.
run_virtual() { # name tool arguments...
    local name="$1" tool="$2"
    shift 2
    env -u DISPLAY bash "$source/scripts/run-under-wine.sh" "$environment" "$tool" \
        "$name.shots" "$@" >"$name.out" 2>"$name.err"
}

# Runs on a virtual screen as $work/out and $work/err, and compares the exit status.
expect_run() { # what status tool arguments...
    local what="$1" expected="$2" status=0
    shift 2
    rm -rf "$work/run.shots"
    run_virtual "$work/run" "$@" || status=$?
    cp "$work/run.out" "$work/out"
    cp "$work/run.err" "$work/err"
    expect_equal "$what: the run command's exit status (errors: $(tail -n 3 "$work/err"))" \
        "$expected" "$status"
}

# The rows of the window's table that a run printed.
window_rows() { # output-file
    sed -n '/^Ports of the main window/,/^Screenshot/p' "$1" | grep '^  ' || true
}

printed_rows() { window_rows "$work/out"; }

expect_last_line() { # what line
    expect_equal "$1" "$2" "$(tail -n 1 "$work/out")"
}

expect_shown_nothing() { # what
    if grep -q "Ports of\|Tavrino ended" "$work/out" ||
        compgen -G "$work/run.shots/*.png" >/dev/null; then
        fail "$1: something was shown: $(cat "$work/out")"
    fi
}

host_display=""
host_pid=""
start_host_display() {
    Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$work/host-display" \
        >"$work/host-xvfb.log" 2>&1 &
    host_pid=$!
    local _
    for _ in $(seq 100); do
        [[ -s $work/host-display ]] && break
        sleep 0.1
    done
    [[ -s $work/host-display ]] || fail "no display for the run's window: $(cat "$work/host-xvfb.log")"
    host_display=":$(head -n 1 "$work/host-display")"
}
stop_host_display() {
    [[ -n $host_pid ]] || return 0
    kill "$host_pid" 2>/dev/null || true
    wait "$host_pid" 2>/dev/null || true
    host_pid=""
}

# Starts a run on the host display in the background as $work/shown; sets $run_pid and
# $screen, the display of the screen's window, once the run says it is open.
start_on_display() { # arguments...
    DISPLAY="$host_display" bash "$source/scripts/run-under-wine.sh" "$environment" \
        "$scan_tool" "$work/shown.shots" "$@" >"$work/shown.out" 2>"$work/shown.err" &
    run_pid=$!
    local _
    screen=""
    for _ in $(seq 300); do
        screen="$(sed -n 's/.*(display \(:[0-9]*\)).*/\1/p' "$work/shown.out")"
        [[ -n $screen ]] && return 0
        kill -0 "$run_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "the run did not open its screen: $(cat "$work/shown.out" "$work/shown.err")"
}

# Waits for a visible window of that title on the run's screen and prints its id.
wait_on_screen() { # title
    local id _
    for _ in $(seq 300); do
        id="$(DISPLAY="$screen" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
            tail -n 1 || true)"
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\" on the run's screen"
}

# Clicks the middle of the topmost visible ok button on the run's screen.
click_top_ok() {
    local id x y width height
    id="$(wait_on_screen ok)"
    eval "$(DISPLAY="$screen" xdotool getwindowgeometry --shell "$id" |
        awk -F= '$1 == "X" || $1 == "Y" || $1 == "WIDTH" || $1 == "HEIGHT" { print tolower($1) "=" $2 }')"
    DISPLAY="$screen" xdotool mousemove $((x + width / 2)) $((y + height / 2))
    sleep 0.2
    DISPLAY="$screen" xdotool click 1
}

finish_on_display() { # what
    wait "$run_pid" || fail "$1: the run ended with status $?: $(cat "$work/shown.err")"
}

check_about_on_display() {
    start_host_display
    start_on_display --about
    wait_on_screen "About Tavrino" >/dev/null
    click_top_ok
    local _
    for _ in $(seq 100); do
        DISPLAY="$screen" xdotool search --onlyvisible --name '^About Tavrino$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    wait_on_screen Tavrino >/dev/null
    click_top_ok
    finish_on_display "--about on a display"
    grep -qx "Tavrino ended with exit status 1: closed with Done or OK" "$work/shown.out" ||
        fail "--about on a display: $(cat "$work/shown.out")"
}

check_screen_closed() {
    start_on_display
    wait_on_screen Tavrino >/dev/null
    local window
    window="$(DISPLAY="$host_display" xdotool search --name '^Tavrino$' | head -n 1 || true)"
    [[ -n $window ]] || fail "no window of the screen on the display"
    DISPLAY="$host_display" xdotool windowkill "$window"
    finish_on_display "the screen's window closed"
    grep -q "The screen's window was closed" "$work/shown.out" ||
        fail "the screen's window closed is not told: $(cat "$work/shown.out" "$work/shown.err")"
    ! grep -q "could not be created" "$work/shown.out" ||
        fail "the screen's window closed is told as a window not made"
    stop_host_display
}

check_stale_display() {
    local number=900 status=0
    while [[ -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
    DISPLAY=":$number" bash "$source/scripts/run-under-wine.sh" "$environment" "$scan_tool" \
        "$work/stale.shots" >"$work/stale.out" 2>"$work/stale.err" || status=$?
    expect_equal "a stale DISPLAY: exit status" 1 "$status"
    expect_equal "a stale DISPLAY: the message, ours alone" \
        "run.sh: cannot open a window on the display :$number (DISPLAY): no X server answers there. Unset DISPLAY to run on a virtual screen." \
        "$(cat "$work/stale.err")"
    [[ ! -s $work/stale.out ]] || fail "a stale DISPLAY: $(cat "$work/stale.out")"
}
