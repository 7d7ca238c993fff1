# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Helpers for driving the real kornemer on an X display (sourced).
# Needs DISPLAY set (tests/x11/xvfb_run.sh provides one) and xdotool.

readonly main_window_title='Программа "Корнемер"'
readonly report_title='Корнемер: ошибка'

# Waits (up to 20 s) for a mapped window of the program with exactly this
# title; prints its id. The title is read as window managers read it, from
# _NET_WM_NAME (xdotool getwindowname): WM_NAME, which `xdotool search
# --name` matches, Qt writes in the program's locale's encoding, which in
# the POSIX locale cannot hold a Russian title.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --class '^kornemer$' 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no window titled '$title' appeared" >&2
    return 1
}

# Starts the program in the background; sets program_pid and window_id.
start_program() {
    QT_QPA_PLATFORM=xcb "$1" &
    program_pid=$!
    window_id=$(wait_for_window "$main_window_title")
    xdotool windowfocus --sync "$window_id"
}

# Types the three coefficients with Tab between them, as a user does, and
# leaves the focus on the button.
type_coefficients() {
    local text
    for text in "$@"; do
        [ -n "$text" ] && xdotool type --delay 20 -- "$text"
        xdotool key Tab
    done
}
