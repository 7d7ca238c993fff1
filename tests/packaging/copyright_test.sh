#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# debian/copyright as a sponsor's tools read it: `cme check dpkg-copyright`
# finds nothing to warn of (a licence by Debian's name, such as Expat for
# MIT; each stanza's fields), and where the release has lrc, it finds no
# difference between the file and the licences the source files state. The
# catalogue entry's metadata licence is the one its own header states and
# the copyright file gives it (by Debian's name).
#   usage: copyright_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
source "$source_dir/scripts/debian-release.sh"
fail() { echo "$*" >&2; exit 1; }
cd "$source_dir"

report=$(cme check dpkg-copyright 2>&1) || fail "cme check dpkg-copyright failed: $report"
[ -z "$report" ] || fail "cme check dpkg-copyright: $report"
echo "cme check dpkg-copyright: nothing"
if [ -n "$licence_reconciler" ]; then
    # lrc reads every file under the folder: the tracked ones alone, in a
    # copy without the build directories.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    git ls-files -z | tar --null -T - -cf - | tar -C "$work" -xf -
    report=$(cd "$work" && lrc 2>&1) || fail "lrc: $report"
    grep -q -x 'No significant differences found' <<<"$report" || fail "lrc: $report"
    echo "lrc: no significant differences"
fi

metainfo=packaging/kornemer.metainfo.xml.in
# (Written out in the pattern, reuse would read the line as this file's licence.)
key=SPDX-License-Identifier
stated=$(sed -n "s/.*$key: \([^ ]*\).*/\1/p" "$metainfo")
metadata=$(sed -n 's:.*<metadata_license>\(.*\)</metadata_license>.*:\1:p' "$metainfo")
[ "$metadata" = "$stated" ] || fail "the catalogue's metadata licence is $metadata, its header states $stated"
given=$(/usr/bin/python3 -c 'import sys; from debian.copyright import Copyright
print(Copyright(open("debian/copyright"), strict=True).find_files_paragraph(sys.argv[1]).license.synopsis)' "$metainfo")
# SPDX's name | Debian's
while IFS='|' read -r spdx debian; do
    [ "$metadata" != "$spdx" ] || metadata=$debian
done <<'NAMES'
MIT|Expat
NAMES
[ "$given" = "$metadata" ] || fail "debian/copyright gives $metainfo the licence $given, the file states $stated"
echo "the catalogue entry: $stated, as its header and debian/copyright ($given) state"
