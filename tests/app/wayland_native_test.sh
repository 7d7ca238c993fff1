#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program where the session is Wayland, as a desktop starts it (no
# QT_QPA_PLATFORM): its window is a native xdg-shell one, asking the
# compositor for what it asks on X11 (its title, app id and fixed size),
# and for sway's own title bar;
# 1, -3, 2 typed and the button pressed give the roots 2 and 1, read over
# AT-SPI; empty fields give the fault report, and Return on it ends the
# program with status 1; closing the window ends it with status 0. No run
# prints anything on standard error. Run in tests/app/wayland_session.sh
# with a session bus of its own (dbus-run-session).
#   usage: wayland_native_test.sh KORNEMER ATSPI_PYTHON
set -euo pipefail
source "$(dirname "$0")/wayland_driving.sh"
# A desktop session's locale, UTF-8 whatever the developer's: in the POSIX
# locale Qt 6.11 says on standard error that it switched to C.UTF-8.
export LC_ALL=C.UTF-8
program=$1
python=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "$*" >&2
    failed=1
}
readonly native="app_id=\"^${app_id//./\\.}\$\" shell=xdg_shell"

# A desktop with accessibility on: the bus's status says so, and Qt's
# bridge joins the accessibility bus at start.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# Starts the program; sets pid and waits for its native main window.
start() {
    "$program" 2>"$work/stderr.$1" &
    pid=$!
    wait_for_window "$pid" "$native $(titled "$main_window_title") $focused" || {
        cat "$work/stderr.$1" >&2
        return 1
    }
}
# Lines Qt 6.11 prints of what others do, each whole: sway 1.12 sends a
# second keyboard leave when wtype's virtual keyboard goes, and the
# accessibility bus asks the application for a method Qt's bridge lacks.
readonly harmless_lines=(
    'qt.qpa.wayland: Ignoring unexpected wl_keyboard.leave event. wl_surface argument does not match the current focus This is most likely a compositor bug'
    'qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"'
)
# Waits for the program's end; checks its status and its silence.
expect_end() {
    local run=$1 expected=$2 status=0 said
    wait "$pid" || status=$?
    [ "$status" -eq "$expected" ] || fail "$run: status $status (expected $expected)"
    said=$(grep -v -x -F "${harmless_lines[@]/#/-e}" "$work/stderr.$run" || true)
    [ -z "$said" ] || fail "$run: standard error was not empty:" "$said"
    echo "$run: status $status"
}

# The roots: the button's result labels, which "Х1 =" and "Х2 =" label.
read_roots() {
    "$python" - <<'PY'
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "kornemer":
        labelled = {}
        for node in app[0]:
            for relation in node.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    labelled[relation.getTarget(0).name] = node.queryText().getText(0, -1)
        print(labelled.get("Х1 =", ""), labelled.get("Х2 =", ""))
PY
}
# Up to three programs: a key lost on a loaded machine (see send_keys)
# leaves other roots, a wrong result gives the same ones each time.
for attempt in 1 2 3; do
    start roots
    send_keys 1 -k Tab -k minus 3 -k Tab 2 -k Tab -k space
    roots=
    for _ in $(seq 100); do
        roots=$(read_roots) || true
        [ "$roots" = "2 1" ] && break
        sleep 0.1
    done
    [ "$roots" = "2 1" ] && break
    echo "roots, try $attempt: the labels read '$roots'; again in a new program"
    [ "$attempt" -eq 3 ] || { swaymsg -q "[pid=$pid] kill"; wait "$pid" || true; }
done
[ "$roots" = "2 1" ] || fail "roots: the labels read '$roots' (expected '2 1')"
echo "roots: $roots"
swaymsg -q "[pid=$pid] kill"
expect_end roots 0

# The report, over its window, and the end it brings.
shown=
for attempt in 1 2 3; do
    start report
    send_keys -k Tab -k Tab -k Tab -k space
    wait_for_window "$pid" "shell=xdg_shell $(titled "$report_title") $focused" 5 && { shown=1; break; }
    echo "report, try $attempt: not shown; again in a new program"
    swaymsg -q "[pid=$pid] kill"
    wait "$pid" || true
done
[ -n "$shown" ] || { fail "report: not shown in three programs"; exit 1; }
has_window "$pid" "$native $(titled "$main_window_title")" || fail "report: the main window went"
send_keys -k Return
# A report still shown had its Return lost.
for _ in 1 2 3; do
    wait_for_no_window "$pid" "$(titled "$report_title")" 1 && break
    send_keys -k Return
done
expect_end report 1

# What the window asks of the compositor, from the client's side of the
# protocol (WAYLAND_DEBUG writes it to standard error, so a run of its own).
WAYLAND_DEBUG=client "$program" 2>"$work/protocol" &
pid=$!
wait_for_window "$pid" "$native"
swaymsg -q "[pid=$pid] kill"
wait "$pid" || fail "protocol: status $?"
# (libwayland 1.21 writes "xdg_toplevel@22.set_title(…)", 1.23 "xdg_toplevel#22…".)
asked() { grep -oE "xdg_toplevel[@#][0-9]+\.$1\(.*\)" "$work/protocol" | tail -n 1; }
for request in set_title set_app_id set_min_size set_max_size; do
    echo "protocol: $(asked $request)"
done
# (WAYLAND_DEBUG writes the title's quotes as they are.)
[ "$(asked set_title | grep -oE '\(.*\)')" = "(\"$main_window_title\")" ] || fail "protocol: not the title"
[[ "$(asked set_app_id)" == *"(\"$app_id\")" ]] || fail "protocol: not the app id"
min=$(asked set_min_size | grep -oE '\(.*\)')
[ "$min" = "$(asked set_max_size | grep -oE '\(.*\)')" ] && [ "$min" != "(0, 0)" ] ||
    fail "protocol: the size is not fixed"
# sway draws the title bar: Qt asks it to (an xdg-decoration object for the
# window), and the window draws none of its own.
grep -qE 'zxdg_decoration_manager_v1[@#][0-9]+\.get_toplevel_decoration\(' "$work/protocol" ||
    fail "protocol: the compositor is not asked to draw the title bar"

exit "$failed"
