#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program natively on Wayland beside a session bus that never
# answers, made here (a socket nobody reads, tests/app/silent_socket.py;
# a dbus-daemon stopped with SIGSTOP): its window shows all the same, and
# one line says it runs without the bus. Run in tests/app/wayland_session.sh.
#   usage: wayland_session_bus_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/wayland_driving.sh"
program=$1
work=$(mktemp -d)
helpers=()
trap 'for pid in "${helpers[@]}"; do kill -CONT "$pid"; kill "$pid"; done 2>/dev/null; rm -rf "$work"' EXIT
readonly silent_line='Корнемер: сеансовая шина D-Bus не отвечает; программа работает без неё, без чтения с экрана / kornemer: the D-Bus session bus does not answer; running without it, without screen readers'
failed=0

# Waits for a helper's first line, its address, in this file.
address_in() {
    for _ in $(seq 100); do
        [ -s "$1" ] && break
        sleep 0.1
    done
    head -n 1 "$1"
}

/usr/bin/python3 "$(dirname "$0")/silent_socket.py" "$work/silent" >"$work/silent.address" &
helpers+=($!)
dbus-daemon --session --nofork --address="unix:path=$work/stopped" --print-address=1 \
    >"$work/stopped.address" 2>/dev/null &
helpers+=($!)
silent=$(address_in "$work/silent.address")
stopped=$(address_in "$work/stopped.address")
kill -STOP "${helpers[1]}"

for row in "a socket that never answers|$silent" "a dbus-daemon stopped|$stopped"; do
    what=${row%%|*}
    DBUS_SESSION_BUS_ADDRESS=${row#*|} "$program" 2>"$work/errors" &
    pid=$!
    if ! wait_for_window "$pid" "app_id=\"^${app_id//./\\.}\$\""; then
        echo "$what: no window; standard error:" >&2
        cat "$work/errors" >&2
        failed=1
    elif [ "$(cat "$work/errors")" != "$silent_line" ]; then
        echo "$what: the window; standard error, expected the one line:" >&2
        cat "$work/errors" >&2
        failed=1
    else
        echo "$what: the window, the one line"
    fi
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
done
exit "$failed"
