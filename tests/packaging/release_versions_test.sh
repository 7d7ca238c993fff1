#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Each Debian release's build carries a version of its own
# (scripts/debian-release.sh) below any that Debian itself gives the same
# upstream version: a release upgrade replaces the package (Debian 12's
# build sorts before Debian 13's, both before a build on testing, which has
# no number), and Debian's own upload of this upstream version, its first
# revision or a backport of it to either release, replaces every one of
# them; each replaces Debian's package of a release candidate before it.
#   usage: release_versions_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
revision=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${revision%-*}

# version CODENAME [NUMBER]: the release's version of this revision.
version() {
    printf 'VERSION_CODENAME=%s\n%s' "$1" "${2:+VERSION_ID=\"$2\"}" >"$work/os-release"
    (KORNEMER_OS_RELEASE=$work/os-release; source "$source_dir/scripts/debian-release.sh"; echo "$revision$debian_version_suffix")
}
bookworm=$(version bookworm 12)
trixie=$(version trixie 13)
testing=$(version forky)
[ "$bookworm" != "$trixie" ] || fail "Debian 12 and 13 give the same version $bookworm"
# older | newer | what the newer is
while IFS='|' read -r older newer what; do
    dpkg --compare-versions "$older" lt "$newer" || fail "$older does not sort before $newer ($what): it would not be replaced"
    echo "$older < $newer  ($what)"
done <<TABLE
$upstream~rc1-3|$bookworm|the build for Debian 12, over Debian's of a release candidate
$bookworm|$trixie|the build for Debian 13, on the upgrade
$trixie|$testing|the build for testing, on the upgrade
$bookworm|$upstream-1~bpo12+1|Debian's backport to 12
$trixie|$upstream-1~bpo13+1|Debian's backport to 13
$testing|$upstream-1~bpo12+1|Debian's backport to 12
$trixie|$upstream-0.1|a non-maintainer upload of Debian's
$testing|$upstream-1|Debian's first revision
$upstream-1~bpo13+1|$upstream-1|Debian's first revision, over the backport
TABLE
