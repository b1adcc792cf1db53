# tavrino.exe starts under Wine and ends; the driver reads its exit code. The entry point
# is still a placeholder that makes no main window, which ends a start with code 0.

run_case() {
    expect_equal "exit of tavrino.exe" "exit 0x00000000 0" \
        "$(driver run "$(winpath "$TAVRINO_EXE")")"
}
