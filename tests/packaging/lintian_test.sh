#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Lintian, at its strictest, finds nothing in the Debian package: no tag of
# any level, experimental ones included.
#   usage: lintian_test.sh DEB
set -euo pipefail
status=0
report=$(lintian --pedantic --info --display-experimental --color never "$1" 2>&1) || status=$?
# Tag lines: error, warning, info, pedantic, experimental, overridden, masked.
if grep -E '^[EWIPXOM]: ' <<<"$report" >/dev/null || [ "$status" -ne 0 ]; then
    echo "$report" >&2
    echo "lintian: status $status" >&2
    exit 1
fi
echo "lintian: no tag"
