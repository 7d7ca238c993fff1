#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The release's maintainer, homepage and bug tracker come only from the one
# who builds it: options, or DEBFULLNAME and DEBEMAIL as dch reads them.
# Given, they reach the source package's debian/ (control's Maintainer and
# Homepage, the changelog's trailer, the copyright's Source, the upstream
# metadata's Bug-Database) and the catalogue entry, which then has no
# complaint at all; none given, the package says so. A maintainer is taken
# exactly when Debian's tools take it: lintian's parser (Email::Address::XS)
# finds one valid contact with a name, and dpkg reads it from the
# changelog's trailer. DEBFULLNAME or DEBEMAIL alone, a maintainer or URL
# of another form, stop the release with a message that names it.
#   usage: identity_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/appstream_tags.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
builder="Kornemer Test Builder <test-builder@example.org>"
home=https://kornemer.example.org/
bugs=${home}bugs
unknown="maintainer not given <unknown@unknown.invalid>"

# debian_source [NAME=VALUE...] [OPTION...]: the release's source tree, in
# an environment without the caller's DEBFULLNAME and DEBEMAIL; its
# messages in $work/log, its debian/ at $debian.
debian=$work/out/kornemer-$(dpkg-parsechangelog -l "$source_dir/CHANGELOG" -S Version)/debian
debian_source() {
    local assignments=()
    while [[ ${1:-} =~ ^[ABCDEFGHIJKLMNOPQRSTUVWXYZ_]+= ]]; do assignments+=("$1"); shift; done
    env -u DEBFULLNAME -u DEBEMAIL "${assignments[@]}" "$source_dir/scripts/debian-source.sh" "$work/out" "$@" >"$work/log" 2>&1
}
field() { sed -n "s/^$2: //p" "$1"; }

# Where a character range holds other letters than in English: the locale
# must be there (scripts/install-deps.sh generates it).
locale -a | grep -q -x 'tr_TR.utf8' || fail "no tr_TR.UTF-8 locale: run scripts/install-deps.sh test"
turkish_builder="Işık Test Builder <isik@mail.invalid>"

# name | environment | options | Maintainer | Homepage | Bug-Database
while IFS='|' read -r name assignments options maintainer homepage bugtracker; do
    eval "arguments=($assignments $options)"
    debian_source "${arguments[@]}" || { cat "$work/log" >&2; fail "$name: failed"; }
    [ "$(field "$debian/control" Maintainer)" = "$maintainer" ] || fail "$name: Maintainer '$(field "$debian/control" Maintainer)'"
    [ "$(dpkg-parsechangelog -l "$debian/changelog" -S Maintainer)" = "$maintainer" ] || fail "$name: the changelog's trailer"
    [ "$(field "$debian/control" Homepage)" = "$homepage" ] || fail "$name: Homepage '$(field "$debian/control" Homepage)'"
    [ "$(field "$debian/copyright" Source)" = "$homepage" ] || fail "$name: the copyright's Source '$(field "$debian/copyright" Source)'"
    [ "$(field "$debian/upstream/metadata" Bug-Database 2>/dev/null)" = "$bugtracker" ] || fail "$name: Bug-Database"
    [ "$maintainer" != "$unknown" ] || grep -q -F "No maintainer given" "$work/log" || fail "$name: no word of the missing maintainer"
    echo "$name: $maintainer${homepage:+, $homepage}${bugtracker:+, $bugtracker}"
done <<TABLE
none given|||$unknown||
options||"-DKORNEMER_MAINTAINER=$builder" -DKORNEMER_HOMEPAGE=$home -DKORNEMER_BUGTRACKER=$bugs|$builder|$home|$bugs
DEBFULLNAME and DEBEMAIL|"DEBFULLNAME=Kornemer Test Builder" DEBEMAIL=test-builder@example.org||$builder||
DEBEMAIL with a name|"DEBEMAIL=$builder"||$builder||
an option before DEBEMAIL|"DEBEMAIL=Other Builder <other@example.org>"|"-DKORNEMER_MAINTAINER=$builder"|$builder||
in a Turkish locale, an i in the host|LC_ALL=tr_TR.UTF-8|"-DKORNEMER_MAINTAINER=$turkish_builder"|$turkish_builder||
TABLE

# debian_accepts MAINTAINER: lintian's parser and dpkg's changelog reader
# take it as one contact with a name.
debian_accepts() {
    perl -MEmail::Address::XS -e 'my @a = Email::Address::XS->parse($ARGV[0]);
        exit !(@a == 1 && $a[0]->is_valid && length $a[0]->phrase && $a[0]->host =~ /\./)' "$1" || return 1
    printf 'kornemer (1.0.0-1) unstable; urgency=medium\n\n  * Entry.\n\n -- %s  Tue, 22 Dec 2026 12:00:00 +0000\n' "$1" \
        >"$work/changelog"
    [ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer 2>/dev/null)" = "$1" ]
}
# maintainer | taken (yes/no)
while IFS='|' read -r maintainer taken; do
    expected=no
    debian_accepts "$maintainer" && expected=yes
    [ "$taken" = "$expected" ] || fail "the table says '$maintainer' is taken: $taken, Debian's tools: $expected"
    got=no
    debian_source "-DKORNEMER_MAINTAINER=$maintainer" && got=yes
    [ "$got" = "$taken" ] || { cat "$work/log" >&2; fail "'$maintainer': taken $got, Debian's tools: $taken"; }
    [ "$got" = yes ] || grep -q -F "KORNEMER_MAINTAINER gives the maintainer '$maintainer'" "$work/log" \
        || { cat "$work/log" >&2; fail "'$maintainer': the message does not name it"; }
    echo "maintainer '$maintainer': $got"
done <<'TABLE'
Ann Smith <ann@example.org>|yes
"Smith, Ann" <ann@example.org>|yes
Анна Смирнова <anna@example.org>|yes
Ann J. Smith <ann@example.org>|yes
Ann (QA) Smith <ann@example.org>|yes
Smith, Ann <ann@example.org>|no
Ann <ann@example.org>, Bob <bob@example.org>|no
ann@example.org|no
<ann@example.org>|no
Ann Smith <ann>|no
Ann Smith <ann@localhost>|no
Ann Smith<ann@example.org>|no
.Ann <ann@example.org>|no
TABLE

# environment | what the message names
while IFS='|' read -r assignment named; do
    ! debian_source "$assignment" || fail "$assignment alone: taken"
    grep -q -F "$named" "$work/log" || { cat "$work/log" >&2; fail "$assignment alone: the message does not name $named"; }
    echo "refused: $assignment alone"
done <<'TABLE'
DEBFULLNAME=Kornemer Test Builder|only DEBFULLNAME=Kornemer Test Builder is set
DEBEMAIL=test-builder@example.org|only DEBEMAIL=test-builder@example.org is set
TABLE

# The catalogue's URLs are the configure's, and a URL of the wrong form
# stops it, naming the variable.
configure() {
    cmake -S "$source_dir" -B "$work/build" -G Ninja --fresh -DBUILD_TESTING=OFF -DKORNEMER_BUILD_BENCHMARKS=OFF "$@" \
        >"$work/log" 2>&1
}
metainfo=$work/build/packaging/ru.kornemer.Kornemer.metainfo.xml
configure -DKORNEMER_HOMEPAGE=$home -DKORNEMER_BUGTRACKER=$bugs || { cat "$work/log" >&2; fail "configure failed"; }
grep -q -F "<url type=\"homepage\">$home</url>" "$metainfo" || fail "the catalogue has no homepage"
grep -q -F "<url type=\"bugtracker\">$bugs</url>" "$metainfo" || fail "the catalogue has no bug tracker"
complaints=$(appstream_tags "$metainfo")
[ -z "$complaints" ] || fail "appstreamcli complains: $complaints"
configure || { cat "$work/log" >&2; fail "configure failed"; }
! grep -q '<url ' "$metainfo" || fail "the catalogue has a URL nobody gave"
echo "catalogue: the URLs given, none otherwise"
# option | what the error names: by the configure, and by the release
# before it makes anything.
while IFS='|' read -r option named; do
    for step in configure debian_source; do
        ! "$step" "$option" || fail "$option: $step took it"
        # CMake wraps its messages: compare with the lines joined.
        tr -s ' \n' ' ' <"$work/log" | grep -q -F "$named" || { cat "$work/log" >&2; fail "$option: $step's error does not name $named"; }
    done
    echo "refused: $option"
done <<'TABLE'
-DKORNEMER_HOMEPAGE=kornemer.example.org|KORNEMER_HOMEPAGE is 'kornemer.example.org': expected an http:// or https:// URL
-DKORNEMER_BUGTRACKER=ftp://kornemer.example.org/bugs|KORNEMER_BUGTRACKER is 'ftp://kornemer.example.org/bugs'
TABLE
