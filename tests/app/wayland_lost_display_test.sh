#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program natively on Wayland losing its compositor while it runs
# (swaymsg exit): it ends with status 4 and one line, in Russian and
# English, naming the socket, not with Qt's 255. Ends the session's sway:
# run alone in tests/app/wayland_session.sh.
#   usage: wayland_lost_display_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/wayland_driving.sh"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

"$1" 2>"$errors" &
pid=$!
wait_for_window "$pid" "app_id=\"^${app_id//./\\.}\$\"" || exit 1
swaymsg -q exit 2>/dev/null  # sway ends before it answers
status=0
if ! wait_for_end "$pid" 10; then
    echo "still running 10 s after the compositor ended" >&2
    kill -9 "$pid"
fi
wait "$pid" || status=$?
expected="Корнемер: потеряно соединение с сокетом Wayland «$WAYLAND_DISPLAY» / kornemer: lost the connection to Wayland socket \"$WAYLAND_DISPLAY\""
if [ "$status" -ne 4 ] || [ "$(cat "$errors")" != "$expected" ]; then
    echo "status $status (expected 4), standard error:" >&2
    cat "$errors" >&2
    echo "expected the one line: $expected" >&2
    exit 1
fi
echo "the compositor gone: status $status, $(cat "$errors")"
