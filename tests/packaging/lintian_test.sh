#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Lintian of this release, at its strictest, finds nothing in the release:
# no tag of any level, info and experimental ones included, in the .changes,
# the source package (.dsc) and the program's and its -dbgsym package,
# checked together as one upload. An override must give its reason (in
# debian/source/lintian-overrides).
#   usage: lintian_test.sh PACKAGE_DIR
set -euo pipefail
files=("$1"/*.changes "$1"/*.dsc "$1"/*.deb)
[ ${#files[@]} -ge 4 ] || { echo "expected the .changes, the .dsc, the package and its -dbgsym package in $1" >&2; exit 1; }
status=0
report=$(lintian --pedantic -I -E --display-experimental --color never "${files[@]}" 2>&1) || status=$?
# Tag lines: error, warning, info, pedantic, experimental, overridden, masked.
if grep -E '^[EWIPXOM]: ' <<<"$report" >/dev/null || [ "$status" -ne 0 ]; then
    echo "$report" >&2
    echo "lintian: status $status" >&2
    exit 1
fi
echo "lintian $(lintian --print-version): no tag in ${files[*]##*/}"
