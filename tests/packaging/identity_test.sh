#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The release's maintainer, homepage and bug tracker come only from the one
# who builds it: cache variables, or DEBFULLNAME and DEBEMAIL as dch reads
# them. Given, they reach the package's fields and the catalogue entry,
# which then has no complaint at all; a value of the wrong form stops the
# configure and says which; none given, the package says so.
#   usage: identity_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/appstream_tags.sh"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "$*" >&2; exit 1; }
builder="Kornemer Test Builder <test-builder@example.org>"
home=https://kornemer.example.org/
unknown="maintainer not given <unknown@unknown.invalid>"

# configure [NAME=VALUE...] [CMAKE_OPTION...]: configures afresh, in an
# environment without the caller's DEBFULLNAME and DEBEMAIL; the output in
# $build.log.
configure() {
    local assignments=()
    while [[ ${1:-} =~ ^[A-Z]+= ]]; do assignments+=("$1"); shift; done
    env -u DEBFULLNAME -u DEBEMAIL "${assignments[@]}" cmake -S "$source_dir" -B "$build" -G Ninja --fresh \
        -DBUILD_TESTING=OFF -DKORNEMER_BUILD_BENCHMARKS=OFF "$@" >"$build.log" 2>&1
}
cpack_value() { sed -n "s/^set($1 \"\(.*\)\")$/\1/p" "$build/CPackConfig.cmake"; }
metainfo=$build/packaging/ru.kornemer.Kornemer.metainfo.xml

# name | environment | options | Maintainer | Homepage
while IFS='|' read -r name assignments options maintainer homepage; do
    eval "arguments=($assignments $options)"
    configure "${arguments[@]}" || { cat "$build.log" >&2; fail "$name: configure failed"; }
    [ "$(cpack_value CPACK_PACKAGE_CONTACT)" = "$maintainer" ] || fail "$name: Maintainer '$(cpack_value CPACK_PACKAGE_CONTACT)'"
    [ "$(cpack_value CPACK_DEBIAN_PACKAGE_HOMEPAGE)" = "$homepage" ] || fail "$name: Homepage '$(cpack_value CPACK_DEBIAN_PACKAGE_HOMEPAGE)'"
    if [ -n "$homepage" ]; then
        grep -q -F "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "$name: the catalogue has no homepage"
        complaints=$(appstream_tags "$metainfo")
        [ -z "$complaints" ] || fail "$name: appstreamcli complains: $complaints"
    else
        ! grep -q '<url ' "$metainfo" || fail "$name: the catalogue has a URL nobody gave"
    fi
    echo "$name: $maintainer${homepage:+, $homepage}"
done <<TABLE
none given|||$unknown|
cache variables||"-DKORNEMER_MAINTAINER=$builder" -DKORNEMER_HOMEPAGE=$home -DKORNEMER_BUGTRACKER=${home}bugs|$builder|$home
DEBFULLNAME and DEBEMAIL|"DEBFULLNAME=Kornemer Test Builder" DEBEMAIL=test-builder@example.org||$builder|
TABLE
configure "DEBEMAIL=$builder" || fail "DEBEMAIL with a name: configure failed"
[ "$(cpack_value CPACK_PACKAGE_CONTACT)" = "$builder" ] || fail "DEBEMAIL with a name: Maintainer '$(cpack_value CPACK_PACKAGE_CONTACT)'"
echo "DEBEMAIL with a name: $builder"

# option | what the error names
while IFS='|' read -r option named; do
    ! configure "$option" || fail "$option: configured"
    # CMake wraps its messages: compare with the lines joined.
    tr -s ' \n' ' ' <"$build.log" | grep -q -F "$named" || { cat "$build.log" >&2; fail "$option: the error does not name $named"; }
    echo "refused: $option"
done <<'TABLE'
-DKORNEMER_HOMEPAGE=kornemer.example.org|KORNEMER_HOMEPAGE is 'kornemer.example.org': expected an http:// or https:// URL
-DKORNEMER_BUGTRACKER=ftp://kornemer.example.org/bugs|KORNEMER_BUGTRACKER is 'ftp://kornemer.example.org/bugs'
-DKORNEMER_MAINTAINER=test-builder@example.org|KORNEMER_MAINTAINER gives the maintainer 'test-builder@example.org'
-DKORNEMER_MAINTAINER=Kornemer Test Builder <test-builder>|expected a name and an address
TABLE
