# A case's registry fixture reaches the prefix's registry before its steps run.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"

run_case() {
    local value
    value="$(wine reg query 'HKLM\Drivers\BuiltIn\Serial' /v FriendlyName | tr -d '\r')"
    [[ $value == *"REG_SZ"*"Serial Cable on COM1:"* ]] || fail "FriendlyName after import: $value"
    value="$(wine reg query 'HKLM\Drivers\Active\01' /v Key | tr -d '\r')"
    [[ $value == *'Drivers\BuiltIn\Serial'* ]] || fail "Key after import: $value"
}
