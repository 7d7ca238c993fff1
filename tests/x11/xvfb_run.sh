#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Runs a command on an Xvfb display of its own, so any number can run side
# by side: Xvfb picks a free display itself and reports it (-displayfd),
# access takes a fresh cookie, and the server has exited before this does,
# so its display number is free again when the next test asks for one. The
# server never resets (-noreset): a test's short-lived clients (xdotool,
# xrdb) come and go, and a reset between them would drop the resources xrdb
# set and meet a client that connects in the middle of it.
#   usage: xvfb_run.sh [XVFB_ARG...] -- COMMAND [ARG...]
#   e.g.   xvfb_run.sh -screen 0 1024x768x24 -- ui_tests
# Exits with the command's status.
set -euo pipefail

server_args=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    server_args+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [XVFB_ARG...] -- COMMAND [ARG...]" >&2
    exit 2
fi
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb_run.XXXXXX")
server_pid=
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server reads every cookie of its -auth file, whatever display the
# entry names; the client's entry for the real display is added below.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$work/Xauthority"
touch "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset "${server_args[@]}" \
    3>"$work/display" 2>"$work/server.log" &
server_pid=$!
# Xvfb writes the number once it accepts connections; end of file means it
# did not start.
if ! read -r -t 30 display <"$work/display" || [ -z "$display" ]; then
    echo "$0: Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
DISPLAY=":$display" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$server_pid" 2>/dev/null || echo "$0: Xvfb :$display ended before the command" >&2
    echo "$0: what Xvfb :$display said:" >&2
    cat "$work/server.log" >&2
fi
exit "$status"
