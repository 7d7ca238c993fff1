#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# clang-tidy, with the checks of the tree's .clang-tidy, over every source
# of the program (calc/, ui/, app/) as the build compiles it; any finding
# fails.
#   usage: tidy_test.sh CLANG_TIDY SOURCE_DIR BUILD_DIR
set -euo pipefail
tidy=$1 source=$2 build=$3
cd "$source"
files=$(find calc ui app -name '*.cpp' | sort)
status=0
# The compile commands are g++'s; clang does not know some of its warnings.
printf '%s\n' $files | xargs -P "$(nproc)" -n 1 "$tidy" -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option >"$build/tidy.log" 2>&1 || status=$?
grep -E '(warning|error):' "$build/tidy.log" || true
echo "clang-tidy over $(printf '%s\n' $files | wc -l) sources: status $status"
exit "$status"
