#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11 losing its display while it runs: killed by
# xkill (the server closes its connection) or its X server gone. It ends
# with status 4 and one line, in Russian and English, naming the display;
# with standard error a pipe whose reader has gone, with status 4 all the
# same. Run on an X display (tests/x11/xvfb_run.sh); the server that goes
# is one of the test's own.
#   usage: lost_display_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/broken_pipe.sh"
program=$1
work=$(mktemp -d)
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
errors=$work/errors
failed=0

# An X server of the test's own; sets server_pid and server_display.
start_server() {
    rm -f "$work/display"
    mkfifo "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>/dev/null &
    server_pid=$!
    read -r -t 30 server_display <"$work/display"
    server_display=:$server_display
}

# One case: how the display goes (xkill, server), where standard error goes
# (file, broken pipe).
check() {
    local name=$1 how=$2 output=$3 display=$DISPLAY status=0 window
    if [ "$how" = server ]; then
        start_server
        display=$server_display
    fi
    if [ "$output" = file ]; then
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" 2>"$errors" &
    else
        : >"$errors"
        DISPLAY=$display QT_QPA_PLATFORM=xcb with_broken_standard_error "$program" &
    fi
    local pid=$!
    window=$(DISPLAY=$display wait_for_window "$main_window_title") || { failed=1; kill "$pid"; return; }
    case $how in
        xkill) xkill -id "$window" >/dev/null ;;
        server) kill "$server_pid"; wait "$server_pid" 2>/dev/null; server_pid= ;;
    esac
    timeout 10 tail --pid="$pid" -f /dev/null || { echo "$name: still running 10 s on" >&2; kill -9 "$pid"; }
    wait "$pid" || status=$?
    local expected_line="Корнемер: потеряно соединение с дисплеем X11 «$display» / kornemer: lost the connection to X11 display \"$display\""
    if [ "$status" -ne 4 ] || { [ "$output" = file ] && [ "$(cat "$errors")" != "$expected_line" ]; }; then
        echo "$name: status $status (expected 4), standard error:" >&2
        cat "$errors" >&2
        [ "$output" = broken ] || echo "expected the one line: $expected_line" >&2
        failed=1
    else
        echo "$name: status $status"
    fi
}

check "xkill" xkill file
check "xkill, standard error a broken pipe" xkill broken
check "the X server gone" server file
check "the X server gone, standard error a broken pipe" server broken
exit "$failed"
