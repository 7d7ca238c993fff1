#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Start-up time and memory of the real kornemer beside the toolkit's floor
# (a bare Qt window of the same size and controls), alternating over RUNS
# runs in one Xvfb: kornemer with no session bus, kornemer beside a
# session bus that never answers (tests/app/silent_socket.py), and the
# floor with no session bus (an address libdbus refuses at once, as
# without one it would autolaunch a bus). Run by hand, after a build:
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-15}
work=$(mktemp -d)
/usr/bin/python3 tests/app/silent_socket.py "$work/silent" >"$work/address" &
silent_pid=$!
trap 'kill "$silent_pid"; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/address" ] && break
    sleep 0.1
done
mkdir -m 0700 "$work/run"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run
unset DBUS_SESSION_BUS_ADDRESS
tests/x11/xvfb_run.sh -screen 0 1024x768x24 -- \
    "$build/bench/map_timer" "$runs" "$build/app/kornemer" \
    "DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address") $build/app/kornemer" \
    "DBUS_SESSION_BUS_ADDRESS=disabled: $build/bench/startup_floor" 2>/dev/null
