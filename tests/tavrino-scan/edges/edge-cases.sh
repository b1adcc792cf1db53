#!/usr/bin/env bash
# tavrino-scan where it meets the system it runs on: names, paths, the environment, wildcards,
# standard input and output. One case a run, in a folder of its own.
#   edge-cases.sh CASE host|win32 PROGRAM [EMULATOR...]
# Under win32 the emulator is run-console-program.sh WORK_FOLDER, which runs the program under
# Wine; Windows' paths are written with backslashes.
set -euo pipefail

case_name="$1"
platform="$2"
program="$3"
shift 3
emulator=("$@")
root="$(cd "$(dirname "$0")/../../.." && pwd)"
fixtures="$root/tests/fixtures"
expected="$root/tests/tavrino-scan/runs/expected"
work="$(mktemp -d)"
finish() {
    # A prefix of the case's own goes with its server.
    if [[ -d $work/wine/prefix ]]; then
        WINEPREFIX="$work/wine/prefix" wineserver -k 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
separator=/
[[ $platform == win32 ]] && separator='\'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

scan() {
    "${emulator[@]}" "$program" "$@"
}

# Runs the program with the arguments; its status must be the first argument, its standard
# output goes to $work/out and its standard error to $work/err.
expect_status() { # status arguments...
    local wanted="$1" status=0
    shift
    scan "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$wanted" ]] ||
        fail "status $status, expected $wanted, for $*; stderr: $(cat "$work/err")"
}

expect_output() { # expected-file
    cmp -s "$work/out" "$1" || fail "output differs from $1:$(printf '\n')$(cat "$work/out")"
}

expect_errors() { # text that standard error holds
    grep -qF -- "$1" "$work/err" || fail "stderr does not have \"$1\": $(cat "$work/err")"
}

# The path as the program's system writes it: on Windows with a drive letter and backslashes.
system_path() { # absolute path
    if [[ $platform == win32 ]]; then
        printf 'Z:%s' "${1//\//\\}"
    else
        printf '%s' "$1"
    fi
}

case_failed_write() {
    expect_status 0 "$fixtures/sample-device.reg"
    local status=0
    scan "$fixtures/sample-device.reg" >/dev/full 2>"$work/err" || status=$?
    [[ $status == 1 ]] || fail "status $status for output to a full disk"
    expect_errors "tavrino-scan: cannot write standard output: No space left on device"
}

# A UTF-16 export (the program's own --export) read from a pipe as from a file.
case_utf16_standard_input() {
    expect_status 0 "--export=$(system_path "$work/export.reg")" "$fixtures/sample-device.reg"
    [[ $(head -c 2 "$work/export.reg" | od -An -tx1 | tr -d ' ') == fffe ]] ||
        fail "the export is not UTF-16LE"
    local status=0
    cat "$work/export.reg" | scan - >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 0 ]] || fail "status $status; $(cat "$work/err")"
    expect_output "$expected/sample-device.txt"
}

# The copy of standard input is gone after a load, also one that fails. Wine keeps the user's
# temporary folder in a prefix of its own, here the case's.
case_standard_input_copy_removed() {
    local temporary="$work/temporary"
    if [[ $platform == win32 ]]; then
        emulator=("${emulator[0]}" "${emulator[1]}" "$work/wine")
        temporary="$(scan_tool winepath -u "$(scan_tool cmd /c echo %TEMP% | tr -d '\r')")"
    else
        mkdir "$temporary"
        export TMPDIR="$temporary"
    fi
    local before
    before="$(ls -A "$temporary")"
    expect_status 0 - <"$fixtures/sample-device.reg"
    expect_output "$expected/sample-device.txt"
    expect_status 1 - <"$0"
    expect_errors "-:1: "
    [[ "$(ls -A "$temporary")" == "$before" ]] ||
        fail "left in the temporary folder: $(ls -A "$temporary")"
}

# The program reading standard input from a FIFO, in the background, its pid in $reader; the
# FIFO's other end is descriptor 3 of this shell. Returns once the copy of standard input has
# begun, its file in its folder under $work/temporary.
start_reading_standard_input() { # ignored-signal-or-empty
    mkdir -p "$work/temporary"
    rm -f "$work/fifo"
    mkfifo "$work/fifo"
    (
        [[ -z $1 ]] || trap '' "$1"
        TMPDIR="$work/temporary" exec "$program" - <"$work/fifo" >"$work/out" 2>"$work/err"
    ) &
    reader=$!
    exec 3>"$work/fifo"
    until compgen -G "$work/temporary/*/standard-input.reg" >/dev/null; do
        kill -0 "$reader" 2>/dev/null || fail "the program ended before copying: $(cat "$work/err")"
        sleep 0.01
    done
}

# Whether the signal was ignored when this test began: the program then starts with it ignored.
ignored_here() { # number
    (($(("0x$(awk '/^SigIgn:/ { print $2 }' /proc/self/status)" >> ($1 - 1) & 1))))
}

# A signal that ends the run while it copies standard input takes the copy and its folder with
# it, and ends the program as it would have. A signal ignored here is skipped (77).
case_signal_during_the_copy() {
    local name number status skipped=0
    for name in INT TERM HUP PIPE; do
        number=$(kill -l "$name")
        if ignored_here "$number"; then
            echo "SIG$name is ignored here: skipped" >&2
            skipped=1
            continue
        fi
        start_reading_standard_input ""
        kill "-$name" "$reader"
        exec 3>&-
        status=0
        wait "$reader" 2>/dev/null || status=$?
        [[ $status == $((128 + number)) ]] || fail "SIG$name: status $status; $(cat "$work/err")"
        [[ -z "$(ls -A "$work/temporary")" ]] ||
            fail "SIG$name left: $(ls -AR "$work/temporary")"
    done
    ((skipped == 0)) || exit 77
}

# A signal the program was started to ignore, as under nohup, stays ignored.
case_ignored_signal_stays_ignored() {
    start_reading_standard_input HUP
    kill -HUP "$reader"
    cat "$fixtures/sample-device.reg" >&3 || true
    exec 3>&-
    local status=0
    wait "$reader" || status=$?
    [[ $status == 0 ]] || fail "status $status after an ignored SIGHUP; $(cat "$work/err")"
    expect_output "$expected/sample-device.txt"
}

scan_tool() {
    "${emulator[@]}" "$@"
}

case_unicode_names() {
    mkdir "$work/Exporté"
    cp "$fixtures/sample-device.reg" "$work/Exporté/Gerät-Ünïcode.reg"
    printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\r\n' >"$work/Exporté/Kaputt-Ünïcode.reg"
    cd "$work"
    expect_status 0 "Exporté${separator}Gerät-Ünïcode.reg"
    expect_output "$expected/sample-device.txt"
    expect_status 1 "Exporté${separator}Kaputt-Ünïcode.reg"
    expect_errors "Exporté${separator}Kaputt-Ünïcode.reg:3: "
}

# A relative path and a relative #include: the include is taken from the including file's
# folder, which the argument names with the system's separator.
case_include_paths() {
    cp -r "$fixtures/device-image" "$work/image"
    mkdir "$work/elsewhere"
    cd "$work/elsewhere"
    expect_status 0 --boot --table -D BOARD_ROOT=. "..${separator}image${separator}platform.reg"
    expect_output "$expected/device-image.txt"
}

case_drive_letter_paths() {
    cp -r "$fixtures/device-image" "$work/image"
    expect_status 0 --boot --table -D "BOARD_ROOT=$(system_path "$work/image")" \
        "$(system_path "$work/image/platform.reg")"
    expect_output "$expected/device-image.txt"
    expect_status 0 "$(system_path "$fixtures/sample-device.reg")"
    expect_output "$expected/sample-device.txt"
}

# Windows keeps environment names without regard to letter case.
case_environment_names() {
    cp -r "$fixtures/device-image" "$work/image"
    Board_Root="$(system_path "$work/image")" expect_status 0 --boot --table \
        "$(system_path "$work/image/platform.reg")"
    expect_output "$expected/device-image.txt"
}

# The files of a pattern load in the order of their names, ignoring letter case: the last
# one's name for the serial driver stays.
case_wildcards() {
    mkdir "$work/exports"
    local name
    for name in C b A; do
        printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n"FriendlyName"="from %s"\r\n' \
            "$name" >"$work/exports/$name.reg"
    done
    cd "$work"
    expect_status 0 --match='COM1*' "$fixtures/sample-device.reg" 'exports\*.reg'
    [[ "$(cat "$work/out")" == "COM1:	from C" ]] || fail "the files loaded out of order: $(cat "$work/out")"
    expect_status 1 "$fixtures/sample-device.reg" 'exports\?.none'
    expect_errors 'tavrino-scan: exports\?.none: no file matches the pattern'
}

# --export replaces a file whole, through a file beside it that goes again, and never one of
# the files it reads, whatever spelling names it.
case_export_target() {
    mkdir "$work/Exports"
    cp "$fixtures/sample-device.reg" "$work/Exports/device.reg"
    printf 'old' >"$work/Exports/booted.reg"
    cd "$work"
    expect_status 0 '--export=Exports\booted.reg' 'Exports\device.reg'
    [[ $(head -c 2 "$work/Exports/booted.reg" | od -An -tx1 | tr -d ' ') == fffe ]] ||
        fail "the export did not replace the file"
    [[ $(ls "$work/Exports") == "$(printf 'booted.reg\ndevice.reg')" ]] ||
        fail "left beside the export: $(ls "$work/Exports")"
    expect_status 1 '--export=EXPORTS\Device.REG' 'Exports\device.reg'
    expect_errors 'tavrino-scan: --export: cannot write EXPORTS\Device.REG: it is a file the load reads'
    cmp -s "$work/Exports/device.reg" "$fixtures/sample-device.reg" || fail "the file read was written"
    # Standard input's file, when it is read, and standard output's file, which takes the ports
    # (appended to, so that what it held before shows).
    expect_status 1 '--export=Exports\device.reg' - <"$work/Exports/device.reg"
    expect_errors 'tavrino-scan: --export: cannot write Exports\device.reg: it is a file the load reads'
    printf 'old' >"$work/Exports/out.txt"
    local status=0
    scan '--export=Exports\out.txt' 'Exports\device.reg' >>"$work/Exports/out.txt" 2>"$work/err" ||
        status=$?
    [[ $status == 1 && $(cat "$work/Exports/out.txt") == old ]] ||
        fail "status $status, the file that is standard output holds $(cat "$work/Exports/out.txt")"
    expect_errors 'cannot write Exports\out.txt: it is standard output'
    cmp -s "$work/Exports/device.reg" "$fixtures/sample-device.reg" || fail "the file read was written"
    rm "$work/Exports/out.txt"
    # A file of two names is refused; a link is written through; the longest name is written.
    ln "$work/Exports/booted.reg" "$work/Exports/other.reg"
    expect_status 1 '--export=Exports\booted.reg' 'Exports\device.reg'
    expect_errors 'cannot write Exports\booted.reg: it has other hard links, which would keep the old data'
    rm "$work/Exports/other.reg"
    ln -s booted.reg "$work/Exports/link.reg"
    expect_status 0 '--export=Exports\link.reg' 'Exports\device.reg'
    [[ -L "$work/Exports/link.reg" ]] || fail "the link was replaced by a file"
    local long
    long="$(printf 'n%.0s' {1..251}).reg"
    expect_status 0 "--export=Exports\\$long" 'Exports\device.reg'
    [[ $(ls -A "$work/Exports" | sort) == "$(printf '%s\n' booted.reg device.reg link.reg "$long" | sort)" ]] ||
        fail "left beside the export: $(ls "$work/Exports")"
}

# A registry of 400 ports described in 40,000 characters each: its output and its export are
# some 16 and 30 MB, long enough to pass a size limit and to be ended while they are written.
write_big_registry() { # file
    {
        printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n'
        printf '"FriendlyName"="%s"\r\n' "$(head -c 40000 /dev/zero | tr '\0' x)"
        local i
        for ((i = 0; i < 400; i++)); do
            printf '\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\%d]\r\n"Name"="COM%d:"\r\n' "$i" "$i"
            printf '"Key"="Drivers\\\\BuiltIn\\\\Serial"\r\n"Filler"="%s"\r\n' \
                "$(head -c 40000 /dev/zero | tr '\0' y)"
        done
    } >"$1"
}

# Past `ulimit -f` every file the tool writes fails and says so, and nothing is left: the copy
# of standard input, standard output, --export=- and the export's own file.
case_file_size_limit() {
    local temporary="$work/temporary" limit_kb=1024 status
    mkdir "$temporary" "$work/exports"
    export TMPDIR="$temporary"
    write_big_registry "$work/big.reg"
    printf 'old' >"$work/exports/export.reg"
    local runs=(
        "copy of standard input|- <$work/big.reg|-: cannot read the file: File too large"
        "standard output|$work/big.reg >$work/out.txt|tavrino-scan: cannot write standard output: File too large"
        "--export=-|--export=- $work/big.reg >$work/out.reg|tavrino-scan: cannot write standard output: File too large"
        "--export=FILE|--export=$work/exports/export.reg $work/big.reg|tavrino-scan: --export: cannot write $work/exports/export.reg: File too large"
    )
    local run what arguments message
    for run in "${runs[@]}"; do
        IFS='|' read -r what arguments message <<<"$run"
        status=0
        (
            ulimit -f "$limit_kb"
            eval "$(printf '%q ' "$program") $arguments" 2>"$work/err"
        ) || status=$?
        [[ $status == 1 ]] || fail "$what past the size limit: status $status, not 1; $(cat "$work/err")"
        [[ "$(cat "$work/err")" == "$message" ]] || fail "$what past the size limit: $(cat "$work/err")"
        [[ -z "$(ls -A "$temporary")" ]] || fail "$what left: $(ls -A "$temporary")"
        [[ "$(ls -A "$work/exports")" == export.reg && "$(cat "$work/exports/export.reg")" == old ]] ||
            fail "$what: the export's folder holds $(ls -A "$work/exports")"
    done
}

# Every signal that ends the tool while its export is written takes the export's temporary
# file with it, and ends the tool as that signal does. The tool is stopped once the file is
# there, so that the signal comes while it is written.
case_export_signals() {
    ulimit -c 0
    mkdir "$work/exports"
    write_big_registry "$work/big.reg"
    local signal status pid
    for signal in HUP INT QUIT PIPE ALRM TERM USR1 USR2 XCPU VTALRM PROF IO SYS RTMIN; do
        # A run that outruns the stop, its file gone before, is run again.
        for _ in 1 2 3 4 5; do
            # A shell starts a command in the background with SIGINT and SIGQUIT ignored.
            env --default-signal=INT,QUIT "$program" "--export=$work/exports/export.reg" \
                "$work/big.reg" >/dev/null 2>"$work/err" &
            pid=$!
            until compgen -G "$work/exports/.tavrino-scan-*" >/dev/null; do
                kill -0 "$pid" 2>/dev/null || fail "SIG$signal: the export ended before it was seen"
            done
            kill -STOP "$pid"
            compgen -G "$work/exports/.tavrino-scan-*" >/dev/null && break
            kill -CONT "$pid"
            wait "$pid" || true
            rm -f "$work/exports/export.reg"
        done
        kill "-$signal" "$pid"
        kill -CONT "$pid"
        status=0
        wait "$pid" || status=$?
        [[ $status == $((128 + $(kill -l "$signal"))) ]] ||
            fail "SIG$signal: status $status; $(cat "$work/err")"
        [[ -z "$(ls -A "$work/exports")" ]] || fail "SIG$signal left $(ls -A "$work/exports")"
    done
}

# Ctrl+C while the export is written, or while standard input is copied, ends the tool as
# Windows ends a console program on it (STATUS_CONTROL_C_EXIT, of which the emulator keeps
# the low byte), says so, and leaves no file; so does a TerminateProcess during the export.
# Wine sends no Ctrl+Break to a process group (console-event.exe then ends with 5).
case_console_events() {
    emulator=("${emulator[0]}" "${emulator[1]}" "$work/wine")
    mkdir "$work/exports"
    write_big_registry "$work/big.reg"
    local exported pattern status
    exported="--export=$(system_path "$work/exports/export.reg")"
    pattern="$(system_path "$work/exports")\\*tavrino-scan-*"
    status=0
    scan_tool "$CONSOLE_EVENT" ctrl-c "$pattern" "$(system_path "$program")" "$exported" \
        "$(system_path "$work/big.reg")" >/dev/null 2>"$work/err" || status=$?
    [[ $status == $((0xC000013A & 0xFF)) ]] || fail "Ctrl+C: status $status; $(cat "$work/err")"
    [[ "$(cat "$work/err")" == "tavrino-scan: ended by Ctrl+C" ]] || fail "Ctrl+C: $(cat "$work/err")"
    [[ -z "$(ls -A "$work/exports")" ]] || fail "Ctrl+C left $(ls -A "$work/exports")"
    status=0
    scan_tool "$CONSOLE_EVENT" terminate "$pattern" "$(system_path "$program")" "$exported" \
        "$(system_path "$work/big.reg")" >/dev/null 2>"$work/err" || status=$?
    [[ $status == 9 ]] || fail "TerminateProcess: status $status; $(cat "$work/err")"
    [[ -z "$(ls -A "$work/exports")" ]] || fail "TerminateProcess left $(ls -A "$work/exports")"
    local temporary
    temporary="$(scan_tool winepath -u "$(scan_tool cmd /c echo %TEMP% | tr -d '\r')")"
    status=0
    # Standard input stays open, its writer this shell: the copy waits for more.
    mkfifo "$work/input"
    exec 7<>"$work/input"
    scan_tool "$CONSOLE_EVENT" ctrl-c "$(system_path "$temporary")\\tsc*.tmp" \
        "$(system_path "$program")" - <"$work/input" >/dev/null 2>"$work/err" || status=$?
    exec 7>&-
    [[ $status == $((0xC000013A & 0xFF)) ]] || fail "Ctrl+C on the copy: status $status; $(cat "$work/err")"
    [[ -z "$(compgen -G "$temporary/tsc*.tmp")" ]] || fail "Ctrl+C left $(ls -A "$temporary")"
}

# On a terminal JSON and CSV show what it would act on escaped, as the lines always do; into
# a pipe they keep the data exact.
case_terminal_output() {
    printf '\xef\xbb\xbfREGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"Name"="COM\xe2\x80\xae:1\x1b[2J"\r\n' \
        >"$work/ports.reg"
    local format
    for format in json csv; do
        timeout 60 script -qec "$(printf '%q ' "$program" "--format=$format" "$work/ports.reg")" \
            /dev/null </dev/null >"$work/console"
        grep -qF 'COM\u202' "$work/console" || fail "$format on a terminal: $(cat -v "$work/console")"
        ! grep -qF $'\e[2J' "$work/console" || fail "$format on a terminal: $(cat -v "$work/console")"
        scan "--format=$format" "$work/ports.reg" | grep -qF $'COM\xe2\x80\xae:1' ||
            fail "$format into a pipe is not the data as stored"
    done
}

# An export onto a full disk says so in the system's words and leaves the disk as it was: a
# small file system of the case's own, which only root can mount (77, skipped, elsewhere).
case_export_full_disk() {
    mkdir "$work/small"
    if ! mount -t tmpfs -o size=64k tavrino-scan-full "$work/small" 2>/dev/null; then
        echo "no file system of its own to fill here" >&2
        exit 77
    fi
    # shellcheck disable=SC2317 # run by the trap
    unmount_small() {
        umount "$work/small"
        finish
    }
    trap unmount_small EXIT
    write_big_registry "$work/big.reg"
    expect_status 1 "--export=$(system_path "$work/small/export.reg")" "$(system_path "$work/big.reg")"
    expect_errors "cannot write $(system_path "$work/small/export.reg"): No space left on device"
    [[ -z "$(ls -A "$work/small")" ]] || fail "left on the full disk: $(ls -A "$work/small")"
}

# In a console window non-ASCII text shows as its letters: the program writes the console's
# wide characters, which Wine's console passes to the terminal that script(1) gives it.
case_console_output() {
    mkdir "$work/Exporté"
    {
        printf '\xff\xfe'
        printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
            '[HKEY_LOCAL_MACHINE\Drivers\Active\01]' '"Name"="COM1:"' \
            '"Key"="Drivers\\BuiltIn\\Serial"' '' '[HKEY_LOCAL_MACHINE\Drivers\BuiltIn\Serial]' \
            '"FriendlyName"="Gerät ✓"' | iconv -f UTF-8 -t UTF-16LE
    } >"$work/Exporté/Gerät.reg"
    cd "$work"
    on_console 'Exporté\Gerät.reg' || true
    grep -qF "COM1:" "$work/console" && grep -qF "Gerät ✓" "$work/console" ||
        fail "the console does not show the port as its letters: $(cat "$work/console")"
    on_console 'Exporté\Fehlt-Ü.reg' || true
    grep -qF 'Exporté\Fehlt-Ü.reg: cannot read the file' "$work/console" ||
        fail "the console does not show the message as its letters: $(cat "$work/console")"
}

# What the terminal shows of the program's run on a console, in $work/console; its status is
# the program's.
on_console() { # arguments...
    local command
    command="$(printf '%q ' "${emulator[@]}" "$program" "$@")"
    timeout 60 script -qec "$command" /dev/null </dev/null >"$work/console"
}

# With no file argument the tool reads standard input, but not from a terminal (a console),
# where it says what it needs instead.
case_no_file_at_terminal() {
    local status=0
    on_console --table || status=$?
    grep -qF "no registry file given, and standard input is a terminal" "$work/console" ||
        fail "no usage error at a terminal: $(cat "$work/console")"
    [[ $status == 2 ]] || fail "status $status at a terminal"
    expect_status 0 --table <"$fixtures/sample-device.reg"
    expect_output "$expected/sample-device-table.txt"
}

# A folder's exports, a copy that failed among them, each a device of its own: on Windows the
# tool expands the wildcard, keeping the folder as written, and prints what Linux prints.
case_each_folder() {
    cd "$fixtures"
    if [[ $platform == win32 ]]; then
        expect_status 1 --each 'exports/*.reg'
    else
        expect_status 1 --each exports/*.reg
    fi
    expect_output "$expected/each.txt"
    expect_errors "exports/handheld-3.reg: the file is empty: not a byte in it"
    expect_status 1 --each 'exports/none-*.reg' exports/scanner.reg
    grep -qF "exports/scanner.reg	COM9:	Bluetooth" "$work/out" ||
        fail "the file after a pattern that matches none was not scanned: $(cat "$work/out")"
}

# The help as the system's tools write it: its quotes, its manual, and on Windows /?.
case_help_conventions() {
    expect_status 0 --help
    cp "$work/out" "$work/help"
    if [[ $platform == win32 ]]; then
        grep -qF '"COM[1-3]:"' "$work/help" && grep -qF 'tavrino-scan.txt' "$work/help" ||
            fail "the help is not Windows': $(cat "$work/help")"
        expect_status 0 '/?'
        expect_output "$work/help"
    else
        grep -qF "'COM[1-3]:'" "$work/help" && grep -qF 'man tavrino-scan' "$work/help" ||
            fail "the help is not Linux': $(cat "$work/help")"
        expect_status 1 '/?'
        expect_errors "/?: cannot read the file"
    fi
}

# A folder is no file to write an export to, on either system.
case_export_onto_folder() {
    mkdir "$work/folder"
    expect_status 1 "--export=$(system_path "$work/folder")" "$fixtures/sample-device.reg"
    expect_errors "tavrino-scan: --export: cannot write $(system_path "$work/folder"): Is a directory"
}

"case_${case_name//-/_}"
