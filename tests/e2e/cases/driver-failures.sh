# The driver reports what it cannot do with its exit code: 1 for a window that is not
# there, 2 for arguments it cannot read, so that a case never mistakes a miss for success.

expect_status() { # what expected-status command...
    local what="$1" expected="$2" status=0
    shift 2
    "$@" >/dev/null 2>"$CASE_WORK/stderr.txt" || status=$?
    expect_equal "$what" "$expected" "$status"
}

run_case() {
    expect_status "wait for a missing window" 1 driver wait-window "No Such Window" 300
    expect_status "list of a missing window" 1 driver list "No Such Window" 1000
    expect_status "send to a missing window" 1 driver send "No Such Window" 0x000E 0 0
    expect_status "post to a missing window" 1 driver post "No Such Window" 0x0010 0 0
    expect_status "run a missing program" 1 driver run 'C:\no\such\program.exe'
    expect_status "a message that is no number" 2 driver send "No Such Window" WM_CLOSE 0 0
    expect_status "an unknown subcommand" 2 driver click 10 10
    expect_status "too few arguments" 2 driver list "No Such Window"
}
