#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Photographs the real window for the README: starts kornemer under Xvfb,
# types a worked example, presses "Вычислить" and saves docs/screenshot.png.
#   usage: scripts/screenshot.sh [KORNEMER]   (default: build/app/kornemer)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/kornemer}")
exec tests/x11/xvfb_run.sh -screen 0 640x480x24 -- bash -c '
    set -euo pipefail
    source tests/app/x11_session.sh
    start_program "$1"
    type_coefficients 2 -7 3
    xdotool key space
    sleep 0.5  # let the result labels repaint before the picture
    import -window "$window_id" docs/screenshot.png
    kill "$program_pid"
' screenshot "$program"
