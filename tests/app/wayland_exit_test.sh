#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program ends when its window is gone, natively on Wayland: RUNS
# starts in a row, every second one bound to one CPU (taskset -c 0), where
# a hang in the end showed most; a quarter of them end through the fault
# report (empty fields, Space on the button, Return on the report: status
# 1), the others by the compositor closing the window (status 0). Each must
# have ended within 3 s of its last step, with its status. Prints how long
# the ends took. Run in tests/app/wayland_session.sh.
#   usage: wayland_exit_test.sh KORNEMER RUNS
set -euo pipefail
source "$(dirname "$0")/wayland_driving.sh"
program=$1
runs=$2
readonly limit=3

errors=$(mktemp)
times=$(mktemp)
trap 'rm -f "$errors" "$times"' EXIT
failed=0
report_runs=0 reported=0
for run in $(seq "$runs"); do
    bound=()
    [ $((run % 2)) -eq 1 ] || bound=(taskset -c 0)
    "${bound[@]}" "$program" 2>"$errors" &
    pid=$!
    wait_for_window "$pid" "app_id=\"^${app_id//./\\.}\$\" $focused"
    how="the window closed" expected=0
    if [ $((run % 8)) -eq 3 ] || [ $((run % 8)) -eq 6 ]; then
        report_runs=$((report_runs + 1))
        send_keys -k Tab -k Tab -k Tab -k space
        # On a loaded machine a typed key is now and then lost on its way
        # (see send_keys); without the report this run ends by closing.
        if wait_for_window "$pid" "$(titled "$report_title") $focused" 5 2>/dev/null; then
            reported=$((reported + 1))
            send_keys -k Return
            # A report still shown had its Return lost, which a hang in the
            # end would not: the report is gone before the teardown.
            for _ in 1 2 3; do
                wait_for_no_window "$pid" "$(titled "$report_title")" 1 && break
                send_keys -k Return
            done
            how="Return on the report" expected=1
        fi
    fi
    [ "$expected" -eq 1 ] || swaymsg -q "[pid=$pid] kill"
    started=${EPOCHREALTIME/./}
    what="run $run${bound:+ (one CPU)}, $how"
    if ! wait_for_end "$pid" $limit; then
        echo "$what: still running ${limit} s later; its threads wait in:" >&2
        for task in /proc/"$pid"/task/*; do
            echo "    $(cat "$task/comm"): $(cat "$task/wchan" 2>/dev/null)" >&2
        done
        kill -KILL "$pid"
        wait "$pid" || true
        failed=1
        continue
    fi
    echo $(((${EPOCHREALTIME/./} - started) / 1000)) >>"$times"
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "$what: status $status (expected $expected), standard error:" >&2
        cat "$errors" >&2
        failed=1
    fi
done
sort -n "$times" | awk -v runs="$runs" '{ t[NR] = $1 } END {
    printf "%d of %d runs ended in time; ms from the last step to the end: median %d, slowest %d\n",
        NR, runs, t[int((NR + 1) / 2)], t[NR] }'
echo "$reported of $report_runs runs meant to end through the report showed it"
# The report's end must have been seen, not only the window closing.
if [ $((reported * 2)) -lt "$report_runs" ]; then
    echo "too few runs reached the report" >&2
    failed=1
fi
exit "$failed"
