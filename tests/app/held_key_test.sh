#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program under X11 with the server's auto-repeat on, a key held
# past the repeat delay as a user holds it:
#   report KEY    empty fields, KEY held 1.5 s on the button: the report it
#                 opens stays, and a new Return then ends the program with
#                 status 1;
#   tab KEY       1, -3, 2 and KEY held on the button while Tab moves on, so
#                 KEY is released in Text1; a changed coefficient and
#                 Shift+Tab back: the first tap of KEY calculates again.
#   usage: held_key_test.sh KORNEMER report|tab KEY
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"

readonly key=$3
xset r on
xset r rate 660 25  # the delay and rate of this machine's keyboard

start_program "$1"
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

# The lower part of the window, where the results are: its pixels as text.
results_area() {
    local geometry width height
    geometry=$(xwininfo -id "$window_id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    read -r width height <<<"$geometry"
    import -window "$window_id" -crop "${width}x$((height * 3 / 10))+0+$((height * 7 / 10))" rgb:- | md5sum
}

case $2 in
report)
    type_coefficients "" "" ""
    xdotool keydown "$key"
    sleep 1.5  # past the repeat delay: the key repeats
    xdotool keyup "$key"
    sleep 0.5  # time for a repeat the program took for a press to end it
    kill -0 "$program_pid" 2>/dev/null || { echo "the held $key dismissed the report" >&2; exit 1; }
    report_id=$(wait_for_window "$report_title")
    xdotool windowfocus --sync "$report_id" key Return
    ;;
tab)
    type_coefficients 1 -3 2
    xdotool keydown "$key"
    sleep 0.3  # pressed and calculated, not yet repeating
    xdotool key Tab keyup "$key"  # released in Text1
    xdotool key ctrl+a type -- -1
    xdotool key shift+Tab
    before=$(results_area)
    xdotool key "$key"
    for _ in $(seq 30); do
        [ "$(results_area)" != "$before" ] && break
        sleep 0.1
    done
    [ "$(results_area)" != "$before" ] || { echo "the first $key after the held one calculated nothing" >&2; exit 1; }
    echo "the first $key calculated"
    exit 0  # the trap ends the program
    ;;
esac
status=0
wait "$program_pid" || status=$?
trap - EXIT
echo "kornemer exited with status $status"
[ "$status" -eq 1 ]
