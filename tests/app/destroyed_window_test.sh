#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11, its windows destroyed by another client
# (xdotool windowclose, XDestroyWindow) as a close request would close
# them. Each case, in a program of its own:
#   main               the main window destroyed: status 0;
#   report             a fault's report destroyed: status 1, as its dismissal;
#   main, then Return  the main window destroyed behind the report: the
#                      report stays (a close request to a window it blocks
#                      is ignored too), and Return on it ends with status 1;
#   main, then report  both destroyed in turn: status 1.
# Each within 3 s of its last step, with nothing on standard error but
# QStandardPaths' line of a start in a bare session.
#   usage: destroyed_window_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

# Waits up to 3 s for the program to end; sets status to its status, or
# to "running".
wait_for_end() {
    status=0
    for _ in $(seq 30); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        kill -9 "$program_pid"
        wait "$program_pid" 2>/dev/null
        status=running
        return
    fi
    wait "$program_pid" || status=$?
}

# One case: what is destroyed (main, report, or main then STEP), the status expected.
check() {
    local name=$1 expected=$2 steps=$3 status report_id
    QT_QPA_PLATFORM=xcb "$program" 2>"$errors" &
    program_pid=$!
    window_id=$(wait_for_window "$main_window_title") || { failed=1; return; }
    xdotool windowfocus --sync "$window_id"
    if [ "$steps" != main ]; then
        # Empty fields: the press faults and the report shows.
        xdotool key Tab Tab Tab space
        report_id=$(wait_for_window "$report_title") || { failed=1; kill -9 "$program_pid"; return; }
    fi
    case $steps in
        main) xdotool windowclose "$window_id" ;;
        report) xdotool windowclose "$report_id" ;;
        main+*)
            xdotool windowclose "$window_id"
            # The report stays while the program has taken in the destruction.
            sleep 1
            if ! kill -0 "$program_pid" 2>/dev/null || ! xwininfo -id "$report_id" | grep -q IsViewable; then
                echo "$name: the report went with the main window" >&2
                failed=1
            fi
            case ${steps#main+} in
                Return) xdotool windowfocus --sync "$report_id" key Return ;;
                report) xdotool windowclose "$report_id" ;;
            esac
            ;;
    esac
    wait_for_end
    if [ "$status" != "$expected" ] || grep -v '^QStandardPaths: ' "$errors" | grep -q .; then
        echo "$name: status $status (expected $expected), standard error:" >&2
        cat "$errors" >&2
        failed=1
    else
        echo "$name: status $status"
    fi
}

check "the main window destroyed" 0 main
check "the report destroyed" 1 report
check "the main window destroyed behind the report, Return on the report" 1 main+Return
check "the main window and then the report destroyed" 1 main+report
exit "$failed"
