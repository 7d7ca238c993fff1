#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A second release, built from scratch in another directory, is byte for
# byte the first: the Debian package and the source tarball.
#   usage: reproducible_test.sh RELEASE_SCRIPT FIRST_PACKAGE_DIR SECOND_BUILD_DIR
set -euo pipefail
release=$1
first=$2
second=$3
trap 'rm -rf "$second"' EXIT
"$release" "$second" >/dev/null
count=0
for file in "$first"/*; do
    cmp "$file" "$second/package/$(basename "$file")"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no release files in $first" >&2; exit 1; }
[ "$(ls "$second/package" | wc -l)" -eq "$count" ] || { echo "the second release made other files" >&2; exit 1; }
echo "$count release files byte-identical"
