# shellcheck shell=bash
# A subkey name that does not fit the scan's 128-unit name buffer ends that enumeration
# where it stands: the ports whose subkeys come after it are not listed, those before it
# stay, and the other scan still runs. A name of 127 characters fits. Wine hands out the
# subkeys of a key in the order of their names, so the names here give that order.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly ACTIVE='HKEY_LOCAL_MACHINE\Drivers\Active'
readonly BLUETOOTH='HKEY_LOCAL_MACHINE\Software\Microsoft\Bluetooth\Serial\Ports'

readonly lengths=(
    # name-length ports-listed
    "127 COM1: COM21: COM25: COM29: COM5: COM9:"
    "128 COM1: COM21:"
    "255 COM1: COM21:"
)

name_of() { # first-character length
    printf '%s%s' "$1" "$(printf '%*s' $(($2 - 1)) '' | tr ' ' 'x')"
}

# In each of the two scans a port before the long name, one under it and one after it.
write_registry() { # length
    local long
    long="$(name_of 5 "$1")"
    cat <<REG
REGEDIT4

[$ACTIVE\\1]
"Name"="COM1:"
"Key"="Drivers\\\\Serial"

[$ACTIVE\\$long]
"Name"="COM5:"
"Key"="Drivers\\\\Serial"

[$ACTIVE\\9]
"Name"="COM9:"
"Key"="Drivers\\\\Serial"

[HKEY_LOCAL_MACHINE\\Drivers\\Serial]
"FriendlyName"="Serial"

[$BLUETOOTH\\1]
"Port"="COM21"

[$BLUETOOTH\\$long]
"Port"="COM25"

[$BLUETOOTH\\9]
"Port"="COM29"
REG
}

expected_table() { # ports...
    printf 'Port\tDescription\n'
    local port
    for port in "$@"; do
        case "$port" in
        COM2?:) printf '%s\tBluetooth\n' "$port" ;;
        *) printf '%s\tSerial\n' "$port" ;;
        esac
    done
}

run_case() {
    local row length ports
    for row in "${lengths[@]}"; do
        read -r length ports <<<"$row"
        wine reg delete "$ACTIVE" /f >/dev/null 2>&1 || true
        wine reg delete "$BLUETOOTH" /f >/dev/null 2>&1 || true
        write_registry "$length" >"$CASE_WORK/names-$length.reg"
        import_registry "$CASE_WORK/names-$length.reg"
        # shellcheck disable=SC2086 # the ports are words
        expected_table $ports >"$CASE_WORK/expected-$length.txt"

        start_tavrino tavrino
        table >"$CASE_WORK/table-$length.txt"
        expect_lines "$CASE_WORK/expected-$length.txt" "$CASE_WORK/table-$length.txt"
        driver post "$TAVRINO_TITLE" $WM_CLOSE 0 0
        expect_exit "exit with subkey names of $length characters" tavrino 2
        driver wait-gone "$TAVRINO_TITLE" 5000
    done
}
