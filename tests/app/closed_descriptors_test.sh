#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program started with standard input, output or error closed
# (and XDG_RUNTIME_DIR unset, as where Qt warns of it): its window shows,
# each closed descriptor is /dev/null in the running process, not a
# connection opened later that took its number, and where standard error
# is open, what the program has to say reaches it (beside a session bus
# that never answers, its line about that). Run on an X display
# (tests/x11/xvfb_run.sh).
#   usage: closed_descriptors_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
work=$(mktemp -d)
/usr/bin/python3 "$(dirname "$0")/silent_socket.py" "$work/silent" >"$work/address" &
silent_pid=$!
trap 'kill "$silent_pid"; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/address" ] && break
    sleep 0.1
done
errors=$work/errors
readonly silent_line='Корнемер: сеансовая шина D-Bus не отвечает; программа работает без неё, без чтения с экрана / kornemer: the D-Bus session bus does not answer; running without it, without screen readers'
failed=0

# Starts the program with these descriptors closed (a list of 0, 1, 2).
start_closing() {
    local run=(env -u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS="$(cat "$work/address")" QT_QPA_PLATFORM=xcb
               "$program")
    case $1 in
    0) "${run[@]}" <&- >/dev/null 2>"$errors" & ;;
    1) "${run[@]}" >&- 2>"$errors" & ;;
    2) "${run[@]}" >/dev/null 2>&- & ;;
    "0 1 2") "${run[@]}" <&- >&- 2>&- & ;;
    esac
    program_pid=$!
}

for closed in 0 1 2 "0 1 2"; do
    : >"$errors"
    start_closing "$closed"
    outcome=ok
    if ! wait_for_window "$main_window_title" >/dev/null 2>&1; then
        outcome="no window in 20 s"
    else
        for descriptor in $closed; do
            target=$(readlink "/proc/$program_pid/fd/$descriptor")
            [ "$target" = /dev/null ] || outcome="descriptor $descriptor is ${target:-closed}, not /dev/null"
        done
        case " $closed " in
        *" 2 "*) ;;
        *) grep -qxF "$silent_line" "$errors" || outcome="its line did not reach standard error" ;;
        esac
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    if [ "$outcome" = ok ]; then
        echo "closed $closed: the window, /dev/null in its place"
    else
        echo "closed $closed: $outcome; standard error:" >&2
        cat "$errors" >&2
        failed=1
    fi
done
exit "$failed"
