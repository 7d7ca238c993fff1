#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A key storm into the real program: xdotool types, as fast as the X
# server takes them, 20,000 characters into field a ("0" × 19,999 and
# "1"), then Tab, -3, Tab, 2, Tab and Space, all in one stream, so most of
# it waits in the queue while the window works. Every key must be kept in
# order: field a holds the whole run, b and c their numbers, and the roots
# are 2 and 1. How long the window took to settle after the last key is
# printed (the figure for the storm is paste_bench's).
# Fields and labels are read over AT-SPI.
#   usage: key_storm_test.sh KORNEMER ATSPI_PYTHON
# Run on an X display of its own (tests/x11/xvfb_run.sh) with a session bus
# of its own.
set -euo pipefail
program=$1 python=$2
readonly zeros=19999
program_pid=
trap '[ -z "$program_pid" ] || { kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; } || true' EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
source "$(dirname "$0")/x11_session.sh"
start_program "$program"

# Field a's length and last character, fields b and c, the two roots and
# the message, one JSON line; nothing before the program is on the bus.
read_window() {
    "$python" - "$program_pid" <<'PY'
import json, sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != int(sys.argv[1]):
        continue
    children = list(app[0])
    text = lambda node: node.queryText().getText(0, -1)
    fields = [text(c) for c in children if c.getRole() == pyatspi.ROLE_TEXT]
    named = {c.name: i for i, c in enumerate(children)}
    roots = [text(children[named["Х1 ="] + 1]), text(children[named["Х2 ="] + 1]), text(children[-1])]
    a = fields[0]
    print(json.dumps([len(a), a.count("0"), a[-1:]] + fields[1:] + roots, ensure_ascii=False))
PY
}

storm=$(head -c "$zeros" /dev/zero | tr '\0' 0)
SECONDS=0
xdotool type --delay 0 -- "${storm}1"$'\t-3\t2\t '
typed=$SECONDS
expected=$(printf '[%d, %d, "1", "-3", "2", "2", "1", " "]' $((zeros + 1)) "$zeros")
read=
for _ in $(seq 600); do
    read=$(read_window 2>/dev/null) || read=
    [ "$read" = "$expected" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
done
echo "typed in ${typed} s; the window settled $((SECONDS - typed)) s after the last key"
if [ "$read" != "$expected" ]; then
    echo "FAIL: read $read, expected $expected" >&2
    exit 1
fi
echo "read $read"
