# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # it sets its caller's variables; $root is the caller's
# The run command's arguments: its own options, anywhere before a --, and the rest in order
# for tavrino-scan. Sourced by run.sh and run-under-wine.sh; $root is the checkout.

run_usage() {
    cat <<'EOF'
Usage: scripts/run.sh [OPTION]... [FILE.reg]...
Build Tavrino for Win32 and tavrino-scan, and show Tavrino under Wine on a screen the
size of a Pocket PC's, in a fresh Wine prefix of the run's own, with the registry that
tavrino-scan builds from the files (by default the sample device the project ships,
tests/fixtures/sample-device.reg).

With a display (DISPLAY set) the screen opens as a window for you to use, and the run
ends when Tavrino does. Without one it runs on a virtual screen: it prints the rows of
the main window's table, saves a screenshot beside the build, closes Tavrino with Done.
Both end with a line that tells Tavrino's exit status and what it means.

The run command's options, before or after the files:
  --dpi N         the screen's resolution in dots per inch: 96 by default, a 240 x 320
                  screen; 192 is a VGA Pocket PC's, 480 x 640
  --about         also open the about box (without a display, and save a screenshot
                  of it)
  --export=FILE   also write the registry the run shows to FILE, as tavrino-scan's
                  --export writes it
  -h, --help      print this text
  --version       print the version of Tavrino and tavrino-scan that the run builds

Every other option, and every file, goes to tavrino-scan: --boot, --define NAME=VALUE,
--ignore-active, ... build the registry as they do for the tool; `tavrino-scan --help`
(scripts/scan.sh --help) tells them all. After --, every argument is a file.

The rows are printed as tavrino-scan prints its lines: a control character as \xNN.

Exit status: 0 when Tavrino was shown and has ended, whatever its own exit status (the
last line tells it); 1 when the files could not be loaded (tavrino-scan's status), Wine
refused the registry or the screen could not be opened; 2 for a usage error.
EOF
}

run_version() {
    local version
    version="$(sed -n 's/^project(Tavrino VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
    echo "run.sh (Tavrino) $version"
    echo "The version of Tavrino and tavrino-scan that this run command builds and runs."
}

run_usage_error() { # message
    echo "run.sh: $1" >&2
    echo "Try 'scripts/run.sh --help'." >&2
    exit 2
}

set_dpi() { # value
    [[ $1 =~ ^[1-9][0-9]*$ ]] ||
        run_usage_error "--dpi needs a number of dots per inch, as 96 or 192, not '$1'"
    run_dpi="$1"
}

set_export() { # file
    [[ -n $1 ]] || run_usage_error "--export needs a FILE"
    run_export="$1"
}

# Sets run_dpi, run_about (yes|no), run_export (a file or empty), run_help and run_version
# (yes|no), and scan_arguments: the rest in order, the sample device's file added when
# they name no file. tavrino-scan's options that take the next argument as their value
# keep it, so that a value is never taken for an option of the run.
parse_run_arguments() { # arguments...
    run_dpi=96 run_about=no run_export="" run_help=no run_version=no
    scan_arguments=()
    local files=0
    while [[ $# -gt 0 ]]; do
        case "$1" in
        --dpi) [[ $# -ge 2 ]] || run_usage_error "--dpi needs a number"; set_dpi "$2"; shift ;;
        --dpi=*) set_dpi "${1#--dpi=}" ;;
        --about) run_about=yes ;;
        --export) [[ $# -ge 2 ]] || run_usage_error "--export needs a FILE"; set_export "$2"; shift ;;
        --export=*) set_export "${1#--export=}" ;;
        -h | --help) run_help=yes ;;
        --version) run_version=yes ;;
        --define | -D | --format | --source | --match)
            scan_arguments+=("$1" "${@:2:1}")
            shift $(($# >= 2 ? 1 : 0))
            ;;
        --)
            files=$((files + $# - 1))
            scan_arguments+=("$@")
            break
            ;;
        -?*) scan_arguments+=("$1") ;;
        *) files=$((files + 1)); scan_arguments+=("$1") ;;
        esac
        shift
    done
    ((files > 0)) || scan_arguments+=("$root/tests/fixtures/sample-device.reg")
}

# After parse_run_arguments: --help or --version answered, and nothing else done.
answer_help_or_version() {
    if [[ $run_help == yes ]]; then
        run_usage
        exit 0
    fi
    if [[ $run_version == yes ]]; then
        run_version
        exit 0
    fi
}
