# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Helpers for driving the real kornemer in a sway session (sourced).
# Needs the session tests/app/wayland_session.sh provides, swaymsg and wtype.

readonly app_id='ru.kornemer.Kornemer'
readonly main_window_title='Программа "Корнемер"'
readonly report_title='Корнемер: ошибка'

# Sway's criteria for a window with exactly this title.
titled() {
    local pattern
    pattern=$(sed 's/[][\\.^$*+?(){}|]/\\&/g; s/"/\\"/g' <<<"$1")
    printf 'title="^%s$"' "$pattern"
}

# Whether process $1 has a window that matches sway's criteria $2.
has_window() { swaymsg -q "[pid=$1 $2] nop" >/dev/null 2>&1; }

# Sway's criteria for the window that has the keyboard focus.
readonly focused='con_id=__focused__'

# Waits (up to $3 s, 20 by default) for process $1 to have a window that
# matches $2.
wait_for_window() {
    local pid=$1 criteria=$2 seconds=${3:-20}
    for _ in $(seq $((seconds * 20))); do
        has_window "$pid" "$criteria" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "process $pid has no window [$criteria]$(kill -0 "$pid" 2>/dev/null || echo '; it ended')" >&2
    return 1
}

# Types with wtype (its arguments) into the focused window. The first key
# event of each wtype run, a virtual keyboard of its own, does not reach
# the window, and on one CPU now and then the next one neither (2 runs in
# 60 of Tab, Tab, Tab, Space after one Shift), so two Shifts go first:
# they do nothing, arrived or not; and the keys wait a moment after the
# keyboard's keymap, which the window takes in first. On a loaded machine a
# key can still be lost: callers that must see a step done try it again.
send_keys() { wtype -s 200 -k Shift_L -k Shift_L "$@"; }

# Waits up to $3 s for process $1 to have no window that matches $2.
wait_for_no_window() {
    local pid=$1 criteria=$2 seconds=$3
    for _ in $(seq $((seconds * 20))); do
        has_window "$pid" "$criteria" || return 0
        sleep 0.05
    done
    return 1
}

# Waits up to $2 s for the child process $1 to end; fails if it still
# runs. A child that ended is a zombie ("Z") until it is waited for.
wait_for_end() {
    local pid=$1 state deadline=$((${EPOCHREALTIME/./} + $2 * 1000000))
    while state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) && [ "$state" != Z ]; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}
