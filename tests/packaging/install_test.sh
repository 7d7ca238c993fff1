#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts under a prefix other than /usr: every file the
# package holds; a desktop entry whose Exec= is the program's absolute path,
# quoted (the prefix has a space and a quote in it), which the desktop's
# validator accepts; a catalogue entry whose one complaint at the strictest
# is the homepage that the build was not given; manual pages that format
# without a warning, are found in English and in Russian, and read in the C
# locale too; every icon the size its directory names.
#   usage: install_test.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build=$1
expected=$2
source "$(dirname "$0")/appstream_tags.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
prefix="$work/Ann's home/.local"

cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u <(grep -v '^#' "$expected" | grep . | sed 's|^\./usr/||' | sort) \
    <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) || fail "the install differs from the package's files"

desktop=$prefix/share/applications/ru.kornemer.Kornemer.desktop
desktop-file-validate "$desktop"
exec_line=$(grep '^Exec=' "$desktop")
[ "$exec_line" = "Exec=\"$prefix/bin/kornemer\"" ] || fail "$exec_line: not the absolute path under $prefix, quoted"

metainfo=$prefix/share/metainfo/ru.kornemer.Kornemer.metainfo.xml
[ "$(appstream_tags "$metainfo")" = "$(missing_homepage_tags)" ] || {
    appstreamcli validate --pedantic --no-net "$metainfo" >&2 || true
    fail "appstreamcli: other complaints than the missing homepage"
}

for page in man1/kornemer.1.gz ru/man1/kornemer.1.gz; do
    # man prints groff's warnings on stderr and still succeeds.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$prefix/share/man/$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "$page: $warnings"
done
# In the C locale groff has no Cyrillic: the English page must name the
# window's words in English, and lose none of them.
english=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/kornemer.1.gz" 2>"$work/warnings")
[ ! -s "$work/warnings" ] || fail "man1/kornemer.1.gz in the C locale: $(head -n 3 "$work/warnings")"
for words in '"Calculate"' '"the roots are equal"' '"there are no real roots"' 'X1 and X2'; do
    grep -q -F "$words" <<<"$(tr -s ' \n' ' ' <<<"$english")" || fail "the English page in the C locale lacks $words"
done
# Found where man looks, in each language: `man kornemer`, `man -L ru kornemer`.
for language_heading in C:NAME ru:ИМЯ; do
    heading=$(LC_ALL=C.UTF-8 MANPATH="$prefix/share/man" man -L "${language_heading%%:*}" kornemer 2>/dev/null | sed -n 3p) || true
    [ "$heading" = "${language_heading#*:}" ] || fail "man -L ${language_heading%%:*} kornemer: '$heading'"
done
for png in "$prefix"/share/icons/hicolor/*x*/apps/ru.kornemer.Kornemer.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done
[ -x "$prefix/bin/kornemer" ]
echo "installed files validate"
