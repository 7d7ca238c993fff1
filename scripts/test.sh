#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds Корнемер with its tests and runs every one of them, in three builds:
#   build/             every test: the number engine, the window offscreen,
#                      on X11 and at high density, the real program, the
#                      installed files and the Debian package
#   build-sanitizers/  the same suite under AddressSanitizer (with its leak
#                      checker) and UndefinedBehaviorSanitizer
#   build-fuzz/        the libFuzzer targets (clang), each for a bounded time
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORNEMER_WARNINGS_AS_ERRORS=ON)

echo "== tests"
cmake -S . -B build "${common[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitizers "${common[@]}" -DKORNEMER_SANITIZERS=address,undefined -DKORNEMER_BUILD_BENCHMARKS=OFF
cmake --build build-sanitizers -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitizers --output-on-failure -j "$jobs"

echo "== fuzzing"
cmake -S . -B build-fuzz "${common[@]}" -DCMAKE_CXX_COMPILER=clang++ -DKORNEMER_BUILD_UI=OFF \
    -DKORNEMER_BUILD_BENCHMARKS=OFF -DKORNEMER_BUILD_FUZZERS=ON -DKORNEMER_SANITIZERS=address,undefined
cmake --build build-fuzz -j "$jobs" --target fuzz_roots fuzz_number_text
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -R '^fuzz\.'
