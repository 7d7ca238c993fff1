#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program whose X connection the server closes (xkill): it ends
# within 10 s, and in the sanitizer build nothing the sanitizers report
# reaches standard error (Qt's xcb platform calls exit() there, so
# LeakSanitizer's check at exit runs, unlike at the program's own ends).
#   usage: x11_lost_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

QT_QPA_PLATFORM=xcb "$program" 2>"$errors" &
program_pid=$!
window_id=$(wait_for_window "$main_window_title") || exit 1
xkill -id "$window_id" >/dev/null
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "still running 10 s after its X connection was closed" >&2
    kill -9 "$program_pid"
    exit 1
fi
status=0
wait "$program_pid" || status=$?
if grep -q 'Sanitizer' "$errors"; then
    echo "status $status; the sanitizers reported:" >&2
    cat "$errors" >&2
    exit 1
fi
echo "its X connection closed: ended with status $status, no sanitizer report"
