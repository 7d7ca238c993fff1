#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11 with only a few descriptors to open ("ulimit
# -n", with nothing but standard input, output and error inherited): its
# window shows, a fault opens the report, and dismissing the report ends
# the process with status 1 within 10 s. Each limit leaves the program no
# descriptor free once the window or the report is built.
#   usage: few_descriptors_test.sh KORNEMER LIMIT...
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
shift
failed=0

for limit in "$@"; do
    # Every inherited descriptor past standard error closed, then the limit.
    env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb /bin/bash -c '
        for fd in /proc/self/fd/*; do
            fd=${fd##*/}
            [ "$fd" -gt 2 ] && eval "exec $fd>&-"
        done
        ulimit -n "$1" && exec "$2"' few_descriptors "$limit" "$program" 2>/dev/null &
    program_pid=$!
    outcome=ok
    if ! window_id=$(wait_for_window "$main_window_title" 2>/dev/null); then
        outcome="no window"
    else
        xdotool windowfocus --sync "$window_id"
        type_coefficients "" "" ""
        xdotool key space
        if ! report_id=$(wait_for_window "$report_title" 2>/dev/null); then
            outcome="no report"
        else
            xdotool windowfocus --sync "$report_id" key Return
            for _ in $(seq 100); do
                kill -0 "$program_pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -0 "$program_pid" 2>/dev/null && outcome="still running 10 s after the report was dismissed"
        fi
    fi
    if [ "$outcome" = ok ]; then
        status=0
        wait "$program_pid" || status=$?
        [ "$status" -eq 1 ] || outcome="status $status, expected 1"
    else
        kill -9 "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    if [ "$outcome" = ok ]; then
        echo "ulimit -n $limit: the window, the report, status 1"
    else
        echo "ulimit -n $limit: $outcome" >&2
        failed=1
    fi
done
exit "$failed"
