#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A build directory configured without a build type is optimised: it gets
# Release, not CMake's empty type, which compiles at -O0.
#   usage: build_type_test.sh SOURCE_DIR
set -euo pipefail
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$1" -B "$build" -G Ninja -DKORNEMER_BUILD_UI=OFF -DKORNEMER_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[^=]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || { echo "build type without one given: '$type'" >&2; exit 1; }
grep -q -- '-O3' "$build/build.ninja" || { echo "the engine is not compiled with -O3" >&2; exit 1; }
echo "default build type: $type"
