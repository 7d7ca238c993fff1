#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Each Debian release's build carries a version of its own
# (scripts/debian-release.sh), and a release upgrade replaces the package:
# Debian 12's build sorts before Debian 13's, that before testing's (which
# has no number, only its name), all before the revision alone (the same
# version in Debian's archive), and after the revision before.
#   usage: release_versions_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
revision=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)

# version CODENAME [NUMBER]: the release's version of this revision.
version() {
    printf 'VERSION_CODENAME=%s\n%s' "$1" "${2:+VERSION_ID=\"$2\"}" >"$work/os-release"
    (KORNEMER_OS_RELEASE=$work/os-release; source "$source_dir/scripts/debian-release.sh"; echo "$revision$debian_version_suffix")
}
bookworm=$(version bookworm 12)
trixie=$(version trixie 13)
testing=$(version forky)
[ "$bookworm" != "$trixie" ] || fail "Debian 12 and 13 give the same version $bookworm"
# older | newer: what an upgrade from the first to the second must replace
while IFS='|' read -r older newer; do
    dpkg --compare-versions "$older" lt "$newer" || fail "$older does not sort before $newer: the upgrade keeps it"
    echo "$older < $newer"
done <<TABLE
$bookworm|$trixie
$trixie|$testing
$testing|$revision
${revision%-*}-0|$bookworm
TABLE
