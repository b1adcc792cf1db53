# Wine's reg import reads tavrino-scan's --export to every value's type and bytes: a host test
# checks that the fixture is what the tool writes for tests/fixtures/all-value-types.reg. Wine
# ends a REG_SZ given as hex with a null of its own: "unterminated" gains one, and the bytes of
# "odd", of an odd count, run into memory past the data; only its type is compared.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/all-value-types-export.reg"

run_case() {
    local types="$CASE_WORK/types.txt"
    driver registry-values 'HKCU\Software\Tavrino\Types' | tr -d '\r' >"$CASE_WORK/all.txt" ||
        fail "the key of the values was not imported"
    grep -q '^"odd" 1 ' "$CASE_WORK/all.txt" || fail "the odd REG_SZ was not imported"
    grep -v '^"odd" ' "$CASE_WORK/all.txt" >"$types"
    diff -u "$TAVRINO_E2E_SOURCE/expected/all-value-types-import.txt" "$types" ||
        fail "values after import differ"
    driver registry-values 'HKCU\Software\Tavrino\Empty key' >/dev/null ||
        fail "the key without values was not imported"
    [[ "$(driver registry-values 'HKCU\Software\Tavrino\a]b' | tr -d '\r')" == '"x" 4 4 01000000' ]] ||
        fail "the key with ] in its name"
    [[ "$(driver registry-values 'HKLM\Drivers\Active\01' | tr -d '\r')" == \
        $'"Key" 1 46 '*$'\n''"Name" 1 12 43004f004d0031003a000000' ]] || fail "the driver instance"
}
