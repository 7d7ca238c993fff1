#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program where no display can be opened: with DISPLAY and
# WAYLAND_DISPLAY unset, and with DISPLAY or WAYLAND_DISPLAY naming a
# display that is not there. Each time it prints exactly one line, in Russian and English, and
# exits with status 2, not by Qt's abort. A platform plugin that is not
# there is no missing display: then Qt's own lines and Qt's abort.
#   usage: no_display_test.sh KORNEMER
set -uo pipefail
program=$1
errors=$(mktemp)
runtime=$(mktemp -d)  # for the Wayland client, which wants one
trap 'rm -f "$errors"; rmdir "$runtime"' EXIT
failed=0

# Runs the program in the environment given; checks its status and its one line.
expect_no_display() {
    local what=$1 expected=$2 status
    shift 2
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" timeout 30 "$program" >/dev/null 2>"$errors"
    status=$?
    if [ "$status" -ne 2 ] || [ "$(wc -l <"$errors")" -ne 1 ] || [ "$(cat "$errors")" != "$expected" ]; then
        echo "$what: status $status (expected 2), standard error:" >&2
        cat "$errors" >&2
        echo "expected the one line: $expected" >&2
        failed=1
    else
        echo "$what: status 2, $(cat "$errors")"
    fi
}

expect_no_display "no DISPLAY" \
    'Корнемер: не удалось открыть дисплей: DISPLAY и WAYLAND_DISPLAY не заданы / kornemer: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set' \
    -u DISPLAY
expect_no_display "DISPLAY=:987" \
    'Корнемер: не удалось открыть дисплей «:987» / kornemer: cannot open display ":987"' \
    DISPLAY=:987
expect_no_display "WAYLAND_DISPLAY=kornemer-none" \
    'Корнемер: не удалось открыть дисплей «kornemer-none» / kornemer: cannot open display "kornemer-none"' \
    -u DISPLAY WAYLAND_DISPLAY=kornemer-none XDG_RUNTIME_DIR="$runtime"

# Qt gives up before it tries any display: its own words and its abort.
ulimit -c 0
{ DISPLAY=:987 QT_QPA_PLATFORM=nosuchplugin timeout 30 "$program" >/dev/null 2>"$errors"; } 2>/dev/null
status=$?
if [ "$status" -ne 134 ] || grep -q 'cannot open display' "$errors" ||
    ! grep -q 'Could not find the Qt platform plugin "nosuchplugin"' "$errors" ||
    ! grep -q 'no Qt platform plugin could be initialized' "$errors"; then
    echo "QT_QPA_PLATFORM=nosuchplugin: status $status (expected 134, SIGABRT), standard error:" >&2
    cat "$errors" >&2
    echo "expected Qt's own lines about the plugin, and no line about the display" >&2
    failed=1
else
    echo "QT_QPA_PLATFORM=nosuchplugin: status 134, Qt's own lines"
fi
exit "$failed"
