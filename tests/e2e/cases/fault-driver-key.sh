# shellcheck shell=bash
# What a driver instance's "Key" names decides its description: a Key naming the
# instance's own key gives that key's FriendlyName (or none); a Key longer than 255
# characters opens when the key exists, which on Wine it can only as a path of names that are
# each at most 255 characters long: one longer name cannot be made, so it names nothing.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly ACTIVE='HKEY_LOCAL_MACHINE\Drivers\Active'

# A path of exactly LENGTH characters below Drivers\Deep, in names of 50 characters.
deep_path() { # length
    local path='Drivers\Deep' level=0 name
    while ((${#path} < $1)); do
        name="$(printf 'Level%02d%s' $level "$(printf '%*s' 50 '' | tr ' ' 'x')")"
        path+="\\${name:0:$(($1 - ${#path} - 1 < 50 ? $1 - ${#path} - 1 : 50))}"
        level=$((level + 1))
    done
    printf '%s' "$path"
}

# The table's rows, port|description, in the control's order.
readonly rows=(
    "COM1:|Its own name"             # Key names the instance's own key, which has one
    "COM2:|"                         # its own key without FriendlyName
    "COM3:|"                         # a name of 256 characters: no such key
    "COM4:|Driver at 255 characters" # a path of 255 characters
    "COM5:|Driver at 300 characters" # a path of 300 characters
)

write_registry() {
    local key255 key300 long_name
    key255="$(deep_path 255)"
    key300="$(deep_path 300)"
    long_name="Drivers\\$(printf '%*s' 256 '' | tr ' ' 'k')"
    ((${#key255} == 255 && ${#key300} == 300)) || fail "deep paths of the wrong length"
    cat <<REG
REGEDIT4

[$ACTIVE\\1]
"Name"="COM1:"
"Key"="Drivers\\\\Active\\\\1"
"FriendlyName"="Its own name"

[$ACTIVE\\2]
"Name"="COM2:"
"Key"="Drivers\\\\Active\\\\2"

[$ACTIVE\\3]
"Name"="COM3:"
"Key"="${long_name//\\/\\\\}"

[$ACTIVE\\4]
"Name"="COM4:"
"Key"="${key255//\\/\\\\}"

[$ACTIVE\\5]
"Name"="COM5:"
"Key"="${key300//\\/\\\\}"

[HKEY_LOCAL_MACHINE\\$key255]
"FriendlyName"="Driver at 255 characters"

[HKEY_LOCAL_MACHINE\\$key300]
"FriendlyName"="Driver at 300 characters"
REG
}

run_case() {
    write_registry >"$CASE_WORK/driver-key.reg"
    import_registry "$CASE_WORK/driver-key.reg"
    start_tavrino tavrino
    table >"$CASE_WORK/table.txt"
    {
        printf 'Port\tDescription\n'
        printf '%s\n' "${rows[@]}" | tr '|' '\t'
    } >"$CASE_WORK/expected.txt"
    expect_lines "$CASE_WORK/expected.txt" "$CASE_WORK/table.txt"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "exit after OK" tavrino 1
}
