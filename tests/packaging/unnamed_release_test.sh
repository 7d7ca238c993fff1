#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A release built without a maintainer or homepage says so: its Maintainer
# and its changelog's trailer name the plainly unknown maintainer in
# .invalid, it has no Homepage and its catalogue entry no URL, and
# lintian's only tags are those of the missing homepage and bug tracker:
# no-homepage-field, upstream-metadata-file-is-missing, and where AppStream
# 1.0 asks for the homepage (Debian 13) appstream-metadata-validation-failed.
#   usage: unnamed_release_test.sh RELEASE_SCRIPT BUILD_DIR
set -euo pipefail
release=$1
build=$2
source "$(dirname "$0")/appstream_tags.sh"
fail() { echo "$*" >&2; exit 1; }
rm -rf "$build"
trap 'rm -rf "$build"' EXIT
unknown="maintainer not given <unknown@unknown.invalid>"

env -u DEBFULLNAME -u DEBEMAIL "$release" "$build" >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; fail "the release failed"; }
grep -q -F "No maintainer given" "$build.log" || fail "the release does not say that no maintainer was given"
rm -f "$build.log"
package=$build/package
deb=$(ls "$package"/kornemer_*.deb)
dsc=$(ls "$package"/*.dsc)
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$unknown" ] || fail "the package's Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
[ "$(sed -n 's/^Maintainer: //p' "$dsc")" = "$unknown" ] || fail "the .dsc's Maintainer: $(sed -n 's/^Maintainer: //p' "$dsc")"
! grep -q '^Homepage:' "$dsc" || fail "the .dsc has a Homepage nobody gave"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a Homepage nobody gave: $(dpkg-deb -f "$deb" Homepage)"
dpkg-deb -x "$deb" "$build/root"
trailer=$(zcat "$build/root/usr/share/doc/kornemer/changelog.Debian.gz" | grep -m 1 '^ -- ')
[[ $trailer == " -- $unknown  "* ]] || fail "the changelog's trailer: $trailer"
metainfo=$build/root/usr/share/metainfo/ru.kornemer.Kornemer.metainfo.xml
! grep -q '<url ' "$metainfo" || fail "the catalogue has a URL nobody gave"
[ "$(appstream_tags "$metainfo")" = "$(missing_homepage_tags)" ] || fail "appstreamcli: $(appstream_tags "$metainfo")"

expected=(no-homepage-field upstream-metadata-file-is-missing)
[ -z "$(missing_homepage_tags)" ] || expected+=(appstream-metadata-validation-failed)
expected=$(printf '%s\n' "${expected[@]}" | sort)
tags=$(lintian --pedantic -I -E --display-experimental --color never "$package"/*.changes "$dsc" "$package"/*.deb 2>&1 \
    | sed -n -E 's/^[EWIPXOM]: [^:]+: ([^ ]+).*/\1/p' | sort -u) || true
[ "$tags" = "$expected" ] || fail "lintian: '$(echo $tags)', expected '$(echo $expected)'"
echo "unnamed release: $unknown; lintian: $(echo $tags)"
