#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds Корнемер with its tests and runs every one of them: installs what
# is missing, then runs the workflow presets of CMakePresets.json:
#   test        build/             every test: the number engine, the window
#                                  offscreen, on X11 and at other densities,
#                                  the real program, the installed files and
#                                  the Debian package
#   sanitizers  build-sanitizers/  the same suite under AddressSanitizer (with
#                                  its leak checker) and UndefinedBehaviorSanitizer
#   fuzz        build-fuzz/        the libFuzzer targets (clang), each for a
#                                  bounded time
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

for workflow in test sanitizers fuzz; do
    echo "== $workflow"
    cmake --workflow --preset "$workflow"
done
