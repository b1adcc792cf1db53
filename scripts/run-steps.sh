# shellcheck shell=bash
# shellcheck disable=SC2154 # $run and $root are run-under-wine.sh's
# The steps of run-under-wine.sh. Sourced after the harness's environment.sh and
# wine-session.sh; $run is the run's own folder.

readonly title="Tavrino"
readonly about_title="About Tavrino"
readonly about_command=57664
readonly done_command=1

# Writes the registry that tavrino-scan builds from its arguments as an export Wine reads.
# A refusal ends the run with the tool's words and status.
export_registry() { # tool export-file arguments...
    local tool="$1" file="$2" status=0
    shift 2
    "$tool" --table --export="$file" "$@" >"$run/scan.txt" 2>"$run/scan.err" || status=$?
    ((status != 2)) || tell_usage_error
    cat "$run/scan.err" >&2
    ((status == 0)) || exit "$status"
    if [[ ! -s $file ]]; then
        echo "run.sh: tavrino-scan wrote no registry to $file" >&2
        exit 1
    fi
}

# tavrino-scan's usage error, told as the run command's where it is an option unknown to both.
tell_usage_error() {
    local option
    option="$(sed -n "s/^tavrino-scan: unknown option '\(.*\)'\$/\1/p" "$run/scan.err" | head -n 1)"
    if [[ -n $option ]]; then
        echo "run.sh: unknown option '$option'" >&2
    else
        grep -v "^Try 'tavrino-scan --help'" "$run/scan.err" >&2 || true
    fi
    echo "run.sh: its own options are --dpi N, --about, --export=FILE, --help and --version;" \
        "every other option goes to tavrino-scan." >&2
    echo "Try 'scripts/run.sh --help', and 'tavrino-scan --help' (scripts/scan.sh --help) for" \
        "tavrino-scan's options." >&2
    exit 2
}

# The registry of the run, also where the user asked for it.
keep_export() { # export-file user-file
    if ! cp "$1" "$2" 2>"$run/copy.err"; then
        echo "run.sh: cannot write the registry to $2: $(sed 's/^cp: //' "$run/copy.err")" >&2
        exit 1
    fi
    echo "The registry of this run: $2"
}

# An X server that did not start on the user's display is told in our words alone.
open_screen() { # folder size host-display
    start_wine_session "$1" "$2" "$3" 2>"$run/session.err" && return 0
    if [[ -n $3 ]] && ! wine_screen_alive; then
        echo "run.sh: cannot open a window on the display $3 (DISPLAY): no X server answers" \
            "there. Unset DISPLAY to run on a virtual screen." >&2
    else
        cat "$run/session.err" >&2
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

# What an exit code of Tavrino means; closed_by tells who closed it with Done.
meaning() { # exit-code-in-hexadecimal closed_by(run|user)
    case "$1" in
    0x00000001)
        if [[ $2 == run ]]; then
            echo "closed with Done, given by this run after the table and the screenshots"
        else
            echo "closed with Done or OK"
        fi
        ;;
    0x00000002) echo "closed with Cancel, or by the close message" ;;
    0x00000000) echo "the main window could not be created" ;;
    0x80070057) echo "the name \"Tavrino\" belongs to a system object that is not a mutex" ;;
    0x80004005) echo "no application name, or the single-instance mutex could not be made" ;;
    0x8007000E) echo "out of memory while reading the ports" ;;
    *) echo "not a status Tavrino ends with" ;;
    esac
}

# "Tavrino ended with exit status 1: ...", an HRESULT's hexadecimal beside its decimal.
report_exit() { # the driver's exit line, "exit 0x00000001 1"; closed_by(run|user)
    local hex decimal
    read -r _ hex decimal <<<"$1"
    if ((decimal >= 0x80000000)); then
        decimal="$decimal (HRESULT $hex)"
    fi
    echo "Tavrino ended with exit status $decimal: $(meaning "$hex" "$2")"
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
    report_exit "$(tr -d '\r' <"$run/exit.txt")" user
}

# The driver stores its screenshots without compression; what the user keeps is compressed.
screenshot() { # file.png
    driver screenshot "$(winpath "$1")"
    python3 "$root/scripts/wine/png-compress.py" "$1"
}

# On a virtual screen: the table printed, screenshots, and Done.
show_and_close() { # main-window.png [about-box.png]
    driver run "$(winpath "$TAVRINO_EXE")" >"$run/exit.txt" &
    local program=$!
    driver wait-window "$title" 30000
    echo "Ports of the main window's table (Port, Description):"
    driver list "$title" 1000 --escaped | tr -d '\r' | tail -n +2 | sed 's/^/  /'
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
    report_exit "$(tr -d '\r' <"$run/exit.txt")" run
}
