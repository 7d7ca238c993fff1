#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The Debian package holds exactly the expected files, depends on the font
# the layout is measured for, and its binary is built as Debian builds:
# hardened (BIND_NOW, PIE, stack protector), stripped, with no RUNPATH. Its
# copyright file is machine-readable.
#   usage: contents_test.sh DEB EXPECTED_FILE_LIST
set -euo pipefail
deb=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort >"$work/files"
diff -u <(grep -v '^#' "$expected" | grep . | sort) "$work/files"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
IFS=',' read -ra relations <<<"$depends"
for package in fonts-liberation2 libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    found=false
    for relation in "${relations[@]}"; do
        # The package itself, not one of alternatives: "name" or "name (>= v)".
        name=${relation%% (*}
        name=${name// /}
        [ "$name" = "$package" ] && found=true
    done
    $found || fail "Depends does not name $package by itself"
done

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/kornemer
dynamic=$(readelf -d -W "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "kornemer is not linked with BIND_NOW"
grep -q 'Flags:.*PIE' <<<"$dynamic" || fail "kornemer is not a PIE"
! grep -E 'RUNPATH|RPATH' <<<"$dynamic" || fail "kornemer carries a RUNPATH"
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "kornemer has no stack protector"
sections=$(readelf -S -W "$program")
! grep -E '\.symtab|\.debug_' <<<"$sections" || fail "kornemer is not stripped"

/usr/bin/python3 -c 'import sys; from debian.copyright import Copyright; Copyright(open(sys.argv[1]), strict=True)' \
    "$work/root/usr/share/doc/kornemer/copyright" || fail "the copyright file is not in the DEP-5 format"
echo "package contents as expected"
