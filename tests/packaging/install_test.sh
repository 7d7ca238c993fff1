#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place passes the desktop's own validators,
# and every icon size is really that size.
#   usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/ru.kornemer.Kornemer.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/ru.kornemer.Kornemer.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/ru.kornemer.Kornemer.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || { echo "$png is not ${size}x${size}" >&2; exit 1; }
done
[ -x "$prefix/bin/kornemer" ]
echo "installed files validate"
