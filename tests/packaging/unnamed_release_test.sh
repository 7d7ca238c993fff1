#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A release built without a maintainer or homepage says so: its Maintainer
# is the plainly unknown one in .invalid, it has no Homepage and its
# catalogue entry no URL, and the one complaint lintian may make is the
# homepage that AppStream 1.0 asks for. The release's build directory is
# configured again without them and packed elsewhere: the identity is in
# no source, so nothing is compiled again.
#   usage: unnamed_release_test.sh RELEASE_BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1
out=$2
source "$(dirname "$0")/appstream_tags.sh"
fail() { echo "$*" >&2; exit 1; }
rm -rf "$out"
trap 'rm -rf "$out"' EXIT

env -u DEBFULLNAME -u DEBEMAIL cmake "$build" -DKORNEMER_MAINTAINER= -DKORNEMER_HOMEPAGE= -DKORNEMER_BUGTRACKER= >/dev/null
cmake --build "$build" >/dev/null
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/kornemer_*.deb)

maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "maintainer not given <unknown@unknown.invalid>" ] || fail "Maintainer: $maintainer"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a Homepage nobody gave: $(dpkg-deb -f "$deb" Homepage)"
dpkg-deb -x "$deb" "$out/root"
metainfo=$out/root/usr/share/metainfo/ru.kornemer.Kornemer.metainfo.xml
! grep -q '<url ' "$metainfo" || fail "the catalogue has a URL nobody gave"
[ "$(appstream_tags "$metainfo")" = "$(missing_homepage_tags)" ] || fail "appstreamcli: $(appstream_tags "$metainfo")"

expected=""
[ -n "$(missing_homepage_tags)" ] && expected=appstream-metadata-validation-failed
tags=$(lintian --pedantic -I -E --display-experimental --color never "$out"/*.deb 2>&1 \
    | awk '$1 ~ /^[EWIPXOM]:$/ { print $3 }' | sort -u) || true
[ "$tags" = "$expected" ] || fail "lintian: '$tags', expected '$expected'"
echo "unnamed release: $maintainer; lintian: ${tags:-no tag}"
