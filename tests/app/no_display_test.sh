#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program where its windowing platform cannot start. For a display
# that cannot be reached (DISPLAY and WAYLAND_DISPLAY unset; DISPLAY naming
# no display; QT_QPA_PLATFORM=wayland with no such socket, though DISPLAY
# answers) and for a platform plugin that is missing (a Wayland session
# without Qt's Wayland plugin; X11 without the xcb plugin; a
# QT_QPA_PLATFORM that names none), it prints exactly one line, in Russian
# and English, naming the platform and the cause, and exits with status 2
# (the display) or 3 (the plugin), not by Qt's abort. A plugin that is there
# but does not load is neither: then Qt's own lines and Qt's abort. Where
# Qt falls back from Wayland to X11, the window opens and Qt's lines on the
# failed plugin still reach standard error. With standard error a pipe
# whose reader has gone, each status is the same. Plugins
# go missing in a copy of the program whose qt.conf names a plugin folder of
# its own. Run on an X display (tests/x11/xvfb_run.sh).
#   usage: no_display_test.sh KORNEMER QT_XCB_PLUGIN
set -uo pipefail
source "$(dirname "$0")/broken_pipe.sh"
program=$1
xcb_plugin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
errors=$work/errors
mkdir -m 0700 "$work/run"
failed=0

# A copy of the program seeing only these platform plugins.
with_plugins() {
    local copy=$work/$1
    shift
    mkdir -p "$copy/plugins/platforms"
    cp "$program" "$copy/kornemer"
    printf '[Paths]\nPlugins=%s\n' "$copy/plugins" >"$copy/qt.conf"
    [ $# -eq 0 ] || ln -s "$@" "$copy/plugins/platforms/"
    echo "$copy/kornemer"
}
only_xcb=$(with_plugins only_xcb "$xcb_plugin")
no_plugins=$(with_plugins no_plugins)

# Runs a command (env's arguments: settings, then the program) in a
# session that names neither platform; checks its status and its one line,
# and that with standard error a pipe whose reader has gone the status is
# the same.
expect_line() {
    local what=$1 expected_status=$2 expected=$3 status
    shift 3
    local session=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/run"
        timeout 30 env "$@")
    "${session[@]}" >/dev/null 2>"$errors"
    status=$?
    if [ "$status" -ne "$expected_status" ] || [ "$(wc -l <"$errors")" -ne 1 ] ||
        [ "$(cat "$errors")" != "$expected" ]; then
        echo "$what: status $status (expected $expected_status), standard error:" >&2
        cat "$errors" >&2
        echo "expected the one line: $expected" >&2
        failed=1
    else
        echo "$what: status $status, $(cat "$errors")"
    fi
    with_broken_standard_error "${session[@]}" >/dev/null
    status=$?
    if [ "$status" -ne "$expected_status" ]; then
        echo "$what, standard error a broken pipe: status $status (expected $expected_status)" >&2
        failed=1
    fi
}

expect_line "no DISPLAY" 2 \
    'Корнемер: не удалось открыть дисплей: DISPLAY и WAYLAND_DISPLAY не заданы / kornemer: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set' \
    -u DISPLAY "$program"
expect_line "DISPLAY=:987" 2 \
    'Корнемер: не удалось открыть дисплей X11 «:987» / kornemer: cannot open X11 display ":987"' \
    DISPLAY=:987 "$program"
# Qt tries Wayland first where the session says so; without WAYLAND_DISPLAY
# the display DISPLAY names is the one that counts.
expect_line "XDG_SESSION_TYPE=wayland, no WAYLAND_DISPLAY, DISPLAY=:987" 2 \
    'Корнемер: не удалось открыть дисплей X11 «:987» / kornemer: cannot open X11 display ":987"' \
    XDG_SESSION_TYPE=wayland DISPLAY=:987 "$program"
expect_line "QT_QPA_PLATFORM=wayland, no socket wayland-987" 2 \
    "Корнемер: не удалось подключиться к сокету Wayland «$work/run/wayland-987» / kornemer: cannot connect to Wayland socket \"$work/run/wayland-987\"" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-987 "$program"
# X11 asked for in a Wayland session without DISPLAY: the display that
# failed is X11's, and WAYLAND_DISPLAY is set.
expect_line "QT_QPA_PLATFORM=xcb, WAYLAND_DISPLAY=wayland-0, no DISPLAY" 2 \
    'Корнемер: не удалось открыть дисплей X11 «» / kornemer: cannot open X11 display ""' \
    -u DISPLAY QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0 "$program"
# A session whose WAYLAND_DISPLAY names no socket, and no DISPLAY.
expect_line "WAYLAND_DISPLAY=kornemer-none, no DISPLAY" 2 \
    "Корнемер: не удалось подключиться к сокету Wayland «$work/run/kornemer-none» / kornemer: cannot connect to Wayland socket \"$work/run/kornemer-none\"" \
    -u DISPLAY WAYLAND_DISPLAY=kornemer-none "$program"
expect_line "a Wayland session, no Wayland plugin" 3 \
    'Корнемер: нет модуля Qt для платформы Wayland («wayland») / kornemer: Qt'\''s Wayland platform plugin ("wayland") is missing' \
    -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 "$only_xcb"
expect_line "X11, no xcb plugin" 3 \
    'Корнемер: нет модуля Qt для платформы X11 («xcb») / kornemer: Qt'\''s X11 platform plugin ("xcb") is missing' \
    "$no_plugins"
expect_line "QT_QPA_PLATFORM=nosuchplugin" 3 \
    'Корнемер: нет модуля платформы Qt «nosuchplugin» / kornemer: Qt'\''s platform plugin "nosuchplugin" is missing' \
    QT_QPA_PLATFORM=nosuchplugin "$program"

# A Wayland session whose socket is gone while DISPLAY answers: Qt falls
# back to X11 and the window opens. Qt's own lines about Wayland, held while
# it started, still reach standard error once it has, and none of the
# program's.
source "$(dirname "$0")/x11_session.sh"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=kornemer-none \
    "$program" >/dev/null 2>"$errors" &
fallback_pid=$!
if wait_for_window "$main_window_title" >/dev/null &&
    grep -q 'Could not load the Qt platform plugin "wayland" in "" even though it was found' "$errors" &&
    ! grep -q 'kornemer:' "$errors"; then
    echo "a Wayland session without its socket: the window on X11, Qt's own lines"
else
    echo "a Wayland session without its socket, DISPLAY answering: standard error:" >&2
    cat "$errors" >&2
    echo "expected the window on X11 and Qt's own lines about the Wayland plugin" >&2
    failed=1
fi
kill "$fallback_pid" 2>/dev/null
wait "$fallback_pid" 2>/dev/null

# The xcb plugin is there but cannot load (a library it needs is an empty
# file): Qt's own words and its abort.
ulimit -c 0
: >"$work/libQt6XcbQpa.so.6"
{ LD_LIBRARY_PATH=$work timeout 30 "$program" >/dev/null 2>"$errors"; } 2>/dev/null
status=$?
if [ "$status" -ne 134 ] || grep -q 'kornemer:' "$errors" ||
    ! grep -q 'Could not load the Qt platform plugin "xcb" in "" even though it was found' "$errors" ||
    ! grep -q 'no Qt platform plugin could be initialized' "$errors"; then
    echo "a broken xcb plugin: status $status (expected 134, SIGABRT), standard error:" >&2
    cat "$errors" >&2
    echo "expected Qt's own lines about the plugin, and none of the program's" >&2
    failed=1
else
    echo "a broken xcb plugin: status 134, Qt's own lines"
fi
# Qt's lines into a broken pipe: its abort all the same.
with_broken_standard_error env LD_LIBRARY_PATH="$work" timeout 30 "$program" >/dev/null
status=$?
if [ "$status" -ne 134 ]; then
    echo "a broken xcb plugin, standard error a broken pipe: status $status (expected 134)" >&2
    failed=1
fi
exit "$failed"
