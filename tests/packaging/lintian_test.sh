#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Lintian, at its strictest, finds nothing in the release's packages: no
# tag of any level, info and experimental ones included. The program and
# its -dbgsym package are checked together, as one source's packages.
#   usage: lintian_test.sh PACKAGE_DIR
set -euo pipefail
debs=("$1"/*.deb)
[ ${#debs[@]} -ge 2 ] || { echo "expected the package and its -dbgsym package in $1" >&2; exit 1; }
status=0
report=$(lintian --pedantic -I -E --display-experimental --color never "${debs[@]}" 2>&1) || status=$?
# Tag lines: error, warning, info, pedantic, experimental, overridden, masked.
if grep -E '^[EWIPXOM]: ' <<<"$report" >/dev/null || [ "$status" -ne 0 ]; then
    echo "$report" >&2
    echo "lintian: status $status" >&2
    exit 1
fi
echo "lintian $(lintian --print-version): no tag in ${debs[*]##*/}"
