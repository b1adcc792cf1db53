# shellcheck shell=bash
# shellcheck disable=SC2154 # $run and $root are run-under-wine.sh's
# The steps of run-under-wine.sh. Sourced after the harness's environment.sh and
# wine-session.sh; $run is the run's own folder.

readonly title="Tavrino"
readonly about_title="About Tavrino"
readonly about_command=57664
readonly done_command=1

# Writes the registry that tavrino-scan builds from its arguments as an export Wine reads.
# A refusal ends the run with the tool's words and status; --help or --version print theirs.
export_registry() { # tool export-file arguments...
    local tool="$1" file="$2" status=0
    shift 2
    "$tool" --table --export="$file" "$@" >"$run/scan.txt" 2>"$run/scan.err" || status=$?
    cat "$run/scan.err" >&2
    ((status == 0)) || exit "$status"
    if [[ ! -s $file ]]; then
        cat "$run/scan.txt"
        exit 0
    fi
}

open_screen() { # folder size host-display
    start_wine_session "$1" "$2" "$3" && return 0
    if [[ -n $3 ]]; then
        echo "run.sh: cannot open a window on the display $3 (DISPLAY): no X server answers" \
            "there. Unset DISPLAY to run on a virtual screen." >&2
    fi
    exit 1
}

import_export() { # file
    if ! wine reg import "$(winpath "$1")" >"$run/reg-import.log" 2>&1; then
        echo "run.sh: Wine's reg import refused the registry that tavrino-scan exported" \
            "($1): $(tr -d '\r' <"$run/reg-import.log")" >&2
        exit 1
    fi
}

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

# On the user's display: the window stays for the user, the about box over it if asked.
show_for_use() { # size about(yes|no)
    echo "Tavrino is open on a $1 screen in a window of its own (display $DISPLAY);" \
        "close it with Done or Cancel."
    driver run "$(winpath "$TAVRINO_EXE")" >"$run/exit.txt" 2>"$run/driver.err" &
    local program=$!
    if [[ $2 == yes ]] && driver wait-window "$title" 30000 >/dev/null 2>&1; then
        driver post "$title" 0x0111 $about_command 0 >/dev/null 2>&1 || true
    fi
    wait "$program" || true
    local _
    for _ in $(seq 30); do
        wine_screen_alive || break
        grep -q '^exit 0x0000000[12]' "$run/exit.txt" && break
        sleep 0.1
    done
    if ! wine_screen_alive; then
        echo "The screen's window was closed, and Tavrino with it."
        return 0
    fi
    report_exit "$(tr -d '\r' <"$run/exit.txt")"
}

# The driver stores its screenshots without compression; what the user keeps is compressed.
screenshot() { # file.png
    driver screenshot "$(winpath "$1")"
    python3 "$root/tests/e2e/harness/png-compress.py" "$1"
}

# On a virtual screen: the table printed, screenshots, and Done.
show_and_close() { # main-window.png [about-box.png]
    driver run "$(winpath "$TAVRINO_EXE")" >"$run/exit.txt" &
    local program=$!
    driver wait-window "$title" 30000
    echo "Ports of the main window's table (Port, Description):"
    driver list "$title" 1000 | tr -d '\r' | tail -n +2 | sed 's/^/  /'
    screenshot "$1"
    echo "Screenshot: $1"
    if [[ -n ${2:-} ]]; then
        driver post "$title" 0x0111 $about_command 0
        driver wait-window "$about_title" 30000
        screenshot "$2"
        echo "Screenshot of the about box: $2"
        driver post "$about_title" 0x0111 $done_command 0
        driver wait-gone "$about_title" 10000
    fi
    driver post "$title" 0x0111 $done_command 0
    wait "$program"
    report_exit "$(tr -d '\r' <"$run/exit.txt")"
}
