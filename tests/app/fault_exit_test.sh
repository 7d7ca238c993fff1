#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11: a fault opens the report over the still
# visible window, and dismissing it ends the process with status 1.
#   usage: fault_exit_test.sh KORNEMER A B C
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"

start_program "$1"
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
type_coefficients "$2" "$3" "$4"
xdotool key space

report_id=$(wait_for_window "$report_title")
kill -0 "$program_pid"  # still running while the report shows
xwininfo -id "$window_id" | grep -q 'Map State: IsViewable' || { echo "the window left the screen" >&2; exit 1; }

xdotool windowfocus --sync "$report_id" key Return
status=0
wait "$program_pid" || status=$?
trap - EXIT
echo "kornemer exited with status $status"
[ "$status" -eq 1 ]
