#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place passes the desktop's and the
# catalogue's own validators at their strictest, the manual pages format
# without a warning and are found in English and in Russian, and every icon
# is the size its directory names.
#   usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/ru.kornemer.Kornemer.desktop"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/ru.kornemer.Kornemer.metainfo.xml"
for page in man1/kornemer.1.gz ru/man1/kornemer.1.gz; do
    # man prints groff's warnings on stderr and still succeeds.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$prefix/share/man/$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
# Found where man looks, in each language: `man kornemer`, `man -L ru kornemer`.
for language_heading in C:NAME ru:ИМЯ; do
    heading=$(LC_ALL=C.UTF-8 MANPATH="$prefix/share/man" man -L "${language_heading%%:*}" kornemer 2>/dev/null | sed -n 3p) || true
    [ "$heading" = "${language_heading#*:}" ] || { echo "man -L ${language_heading%%:*} kornemer: '$heading'" >&2; exit 1; }
done
for png in "$prefix"/share/icons/hicolor/*x*/apps/ru.kornemer.Kornemer.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || { echo "$png is not $size" >&2; exit 1; }
done
[ -x "$prefix/bin/kornemer" ]
echo "installed files validate"
