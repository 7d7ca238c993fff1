#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program natively on Wayland started with standard input, output
# or error closed: its window shows, and each closed descriptor is
# /dev/null in the running process, not the compositor's socket or another
# that took its number. Run in tests/app/wayland_session.sh.
#   usage: wayland_closed_descriptors_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/wayland_driving.sh"
program=$1
failed=0

for closed in 0 1 2 "0 1 2"; do
    case $closed in
    0) "$program" <&- 2>/dev/null & ;;
    1) "$program" >&- 2>/dev/null & ;;
    2) "$program" 2>&- & ;;
    "0 1 2") "$program" <&- >&- 2>&- & ;;
    esac
    pid=$!
    outcome=ok
    if ! wait_for_window "$pid" "app_id=\"^${app_id//./\\.}\$\"" 2>/dev/null; then
        outcome="no window in 20 s"
    else
        for descriptor in $closed; do
            target=$(readlink "/proc/$pid/fd/$descriptor")
            [ "$target" = /dev/null ] || outcome="descriptor $descriptor is ${target:-closed}, not /dev/null"
        done
    fi
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    if [ "$outcome" = ok ]; then
        echo "closed $closed: the window, /dev/null in its place"
    else
        echo "closed $closed: $outcome" >&2
        failed=1
    fi
done
exit "$failed"
