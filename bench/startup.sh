#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Start-up time and memory of the real kornemer beside the toolkit's floor
# (a bare Qt window of the same size and controls), alternating over RUNS
# runs in one Xvfb. Run by hand, after a build:
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-15}
export QT_QPA_PLATFORM=xcb
exec tests/x11/xvfb_run.sh -screen 0 1024x768x24 -- \
    "$build/bench/map_timer" "$runs" "$build/app/kornemer" "$build/bench/startup_floor"
