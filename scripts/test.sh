#!/usr/bin/env bash
# Builds Корнемер with its tests and runs every one of them: the number
# engine, the window offscreen and on X11 under Xvfb, and the real program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORNEMER_WARNINGS_AS_ERRORS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
