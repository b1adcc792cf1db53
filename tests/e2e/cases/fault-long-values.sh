# shellcheck shell=bash
# Values of 1 MiB are read whole: a driver's FriendlyName, an instance's Name and a
# Bluetooth port's Port reach the table with every one of their 524,287 characters (the
# 1,048,576 bytes of the value hold them and their terminating zero). A Key of that length
# names no key that can exist, so its port has no description.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly units=524287

# LENGTH characters starting with HEAD, then numbered marks, so that a text cut short,
# shifted or repeated anywhere differs from it.
long_text() { # head length
    python3 -c 'import sys
head, length = sys.argv[1], int(sys.argv[2])
marks = "".join("%07d," % i for i in range(length // 8 + 1))
sys.stdout.write((head + marks)[:length])' "$1" "$2"
}

write_registry() {
    cat <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\Drivers\\Active\\1]
"Name"="COM1:"
"Key"="Drivers\\\\Long"

[HKEY_LOCAL_MACHINE\\Drivers\\Long]
"FriendlyName"="$(long_text Friendly $units)"

[HKEY_LOCAL_MACHINE\\Drivers\\Active\\2]
"Name"="$(long_text COM2 $units)"
"Key"="Drivers\\\\Short"

[HKEY_LOCAL_MACHINE\\Drivers\\Short]
"FriendlyName"="Short"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\1]
"Port"="$(long_text COM3 $units)"

[HKEY_LOCAL_MACHINE\\Drivers\\Active\\4]
"Name"="COM4:"
"Key"="$(long_text Drivers $units)"
REG
}

expect_cell() { # what row column expected-text
    driver cell "$TAVRINO_TITLE" 1000 "$2" "$3" >"$CASE_WORK/cell.txt" ||
        fail "$1: the cell cannot be read"
    printf '%s\n' "$4" >"$CASE_WORK/expected-cell.txt"
    cmp -s "$CASE_WORK/expected-cell.txt" "$CASE_WORK/cell.txt" ||
        fail "$1: $(($(wc -c <"$CASE_WORK/cell.txt") - 1)) characters, not the $((${#4})) expected," \
            "starting '$(head -c 40 "$CASE_WORK/cell.txt")'"
}

run_case() {
    write_registry >"$CASE_WORK/long-values.reg"
    import_registry "$CASE_WORK/long-values.reg"
    start_tavrino tavrino
    expect_equal "the number of rows" 5 "$(table | wc -l)"
    expect_cell "the 1 MiB FriendlyName" 0 1 "$(long_text Friendly $units)"
    expect_cell "the 1 MiB Name" 1 0 "$(long_text COM2 $units)"
    expect_cell "its description" 1 1 "Short"
    expect_cell "the 1 MiB Port" 2 0 "$(long_text COM3 $units):"
    expect_cell "its description" 2 1 "Bluetooth"
    expect_cell "the port with a 1 MiB Key" 3 0 "COM4:"
    expect_cell "its description" 3 1 ""
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "exit after Cancel" tavrino 2
}
