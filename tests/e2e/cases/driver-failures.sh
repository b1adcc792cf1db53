# shellcheck shell=bash
# The driver reports what it cannot do with its exit code: 1 for a window that is not
# there, 2 for arguments it cannot read, so that a case never mistakes a miss for success.

run_case() {
    expect_status "wait for a missing window" 1 driver wait-window "No Such Window" 300
    expect_status "list of a missing window" 1 driver list "No Such Window" 1000
    expect_status "send to a missing window" 1 driver send "No Such Window" 0x000E 0 0
    expect_status "post to a missing window" 1 driver post "No Such Window" 0x0010 0 0
    expect_status "run a missing program" 1 driver run 'C:\no\such\program.exe'
    expect_status "a message that is no number" 2 driver send "No Such Window" WM_CLOSE 0 0
    expect_status "an unknown subcommand" 2 driver click 10 10
    expect_status "too few arguments" 2 driver list "No Such Window"

    expect_status "columns of a missing window" 1 driver columns "No Such Window" 1000
    expect_status "rect of a missing window" 1 driver rect "No Such Window"
    expect_status "child rects of a missing window" 1 driver child-rects "No Such Window"
    expect_status "a record to a missing window" 1 driver copydata "No Such Window" abc
    expect_status "a record longer than its text" 2 driver copydata "No Such Window" abc 0 10
    expect_status "activate a missing window" 1 driver activate "No Such Window"
    expect_status "a missing window in front" 1 driver wait-foreground "No Such Window" 300
    expect_status "a time that is no number" 2 driver wait-gone "No Such Window" soon
    expect_status "a missing window at a point" 1 driver wait-window-at 10 10 "No Such Window" 300
    expect_status "a point that is no number" 2 driver wait-window-at ten 10 "No Such Window" 300
    expect_status "hold an unknown kind" 2 driver hold semaphore "Tavrino" 0
}
