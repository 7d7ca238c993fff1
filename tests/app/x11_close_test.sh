#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11, closed as a window manager closes it (the
# WM_DELETE_WINDOW message its close button sends): the process ends with
# status 0 within 3 s, every time. Half of the runs are bound to one CPU,
# where a teardown that can hang shows most often.
#   usage: x11_close_test.sh KORNEMER RUNS
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
runs=$2

# Sends the window the close request a window manager sends for its close
# button.
request_close() {
    # Debian's own interpreter, which has python3-xlib, whatever python3 is first on PATH.
    /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols = d.intern_atom("WM_PROTOCOLS")
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(event, event_mask=0)
d.sync()
PY
}

failed=0
for run in $(seq "$runs"); do
    bind=()
    [ $((run % 2)) -eq 0 ] && bind=(taskset -c 0)
    QT_QPA_PLATFORM=xcb "${bind[@]}" "$program" &
    program_pid=$!
    window_id=$(wait_for_window "$main_window_title")
    request_close "$window_id"
    # Up to 3 s for the process to end; past that it hangs.
    for _ in $(seq 30); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "run $run${bind:+ (one CPU)}: still running 3 s after the close request" >&2
        kill -9 "$program_pid"
        wait "$program_pid" 2>/dev/null || true
        failed=1
        continue
    fi
    status=0
    wait "$program_pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "run $run${bind:+ (one CPU)}: status $status, expected 0" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "$runs closes, each ended with status 0 within 3 s"
exit "$failed"
