#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Makes the Debian source tree of this machine's release (scripts/release.sh
# builds it with dpkg-buildpackage):
#   OUT_DIR/kornemer_VERSION.orig.tar.xz  the upstream tree: HEAD in a git
#                                          checkout, else the tree without
#                                          its build directories
#   OUT_DIR/kornemer-VERSION/              that tree unpacked, with debian/
#                                          made for the release
# Every file's time is a changelog's date (the upstream tarball's CHANGELOG's,
# the tree's debian/changelog's), so that the same tree gives the same
# bytes from git and from an unpacked tarball. debian/ gets the
# release's version suffix, distribution and Standards-Version
# (scripts/debian-release.sh) and the packager's identity:
#   -DKORNEMER_MAINTAINER="Name <user@host>" (else DEBFULLNAME and DEBEMAIL,
#       as dch reads them; DEBEMAIL alone may be the whole "Name <user@host>")
#   -DKORNEMER_HOMEPAGE=URL     Homepage, and the copyright's Source
#   -DKORNEMER_BUGTRACKER=URL   debian/upstream/metadata's Bug-Database
# Without a maintainer the package says so, in an address in .invalid, the
# top-level domain that never resolves; a maintainer of another form than
# Debian's tools accept stops it with a message.
#   usage: scripts/debian-source.sh OUT_DIR [IDENTITY_OPTION...]
set -euo pipefail
source_dir=$(realpath "$(dirname "$(realpath "$0")")/..")
out=$(realpath -m "${1:?usage: $0 OUT_DIR [IDENTITY_OPTION...]}")
shift
source "$source_dir/scripts/debian-release.sh"
fail() { echo "$0: $*" >&2; exit 2; }

maintainer= homepage= bugtracker=
for option in "$@"; do
    case $option in
        -DKORNEMER_MAINTAINER=*) maintainer=${option#*=} ;;
        -DKORNEMER_HOMEPAGE=*) homepage=${option#*=} ;;
        -DKORNEMER_BUGTRACKER=*) bugtracker=${option#*=} ;;
        *) fail "unknown option '$option': expected -DKORNEMER_MAINTAINER=, -DKORNEMER_HOMEPAGE= or -DKORNEMER_BUGTRACKER=" ;;
    esac
done
# The URLs by the configure's own rule, before anything is made.
cmake "-DKORNEMER_HOMEPAGE=$homepage" "-DKORNEMER_BUGTRACKER=$bugtracker" -P "$source_dir/packaging/release_identity.cmake" \
    || exit 2
origin=KORNEMER_MAINTAINER
if [ -z "$maintainer" ]; then
    if [[ ${DEBEMAIL:-} == *"<"* ]]; then
        maintainer=$DEBEMAIL origin=DEBEMAIL
    elif [ -n "${DEBEMAIL:-}" ] && [ -n "${DEBFULLNAME:-}" ]; then
        maintainer="$DEBFULLNAME <$DEBEMAIL>" origin="DEBFULLNAME and DEBEMAIL"
    elif [ -n "${DEBEMAIL:-}${DEBFULLNAME:-}" ]; then
        fail "DEBFULLNAME and DEBEMAIL come together (or DEBEMAIL as 'Name <user@host>'): only ${DEBEMAIL:+DEBEMAIL=$DEBEMAIL}${DEBFULLNAME:+DEBFULLNAME=$DEBFULLNAME} is set"
    fi
fi
# One contact as RFC 5322 reads it, as lintian does: a name of words, each
# plain (a comma would make two contacts; dots may follow the first word) or
# in double quotes, with comments in parentheses after the first, then the
# address in angle brackets after a blank (as dpkg reads the changelog's
# trailer), at a host with a domain (lintian rejects localhost).
atom='[^][()<>@,;:\\".[:space:]][^][()<>@,;:\\"[:space:]]*'
quoted='"([^"\\]|\\.)*"'
name="($atom|$quoted)( +([^][()<>@,;:\\\"[:space:]]+|$quoted|\\([^()\\]*\\)))*"
# (the host's letters spelt out: in a Turkish locale the range A-Z holds
# no I, nor a-z an i)
host_character='[ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-]'
address="<[^][()<>@,;:\\\"[:space:]]+@$host_character+(\\.$host_character+)+>"
if [ -z "$maintainer" ]; then
    maintainer="maintainer not given <unknown@unknown.invalid>"
    echo "No maintainer given (KORNEMER_MAINTAINER, or DEBFULLNAME and DEBEMAIL): the package names $maintainer" >&2
elif ! [[ $maintainer =~ ^$name\ $address$ ]]; then
    fail "$origin gives the maintainer '$maintainer': expected a name and an address, as in 'Ann Smith <ann@example.org>' (a name with a comma in double quotes)"
fi

upstream_version=$(dpkg-parsechangelog -l "$source_dir/CHANGELOG" -S Version)
debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "${debian_version%-*}" = "$upstream_version" ] \
    || fail "debian/changelog's top entry is $debian_version, not a revision of CHANGELOG's $upstream_version"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
tree=$out/kornemer-$upstream_version
orig=$out/kornemer_$upstream_version.orig.tar.xz

rm -rf "$tree" "$orig"
mkdir -p "$tree"
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    git -C "$source_dir" archive --format=tar HEAD | tar -C "$tree" -xf -
    git -C "$source_dir" diff --quiet HEAD || echo "note: the work tree differs from HEAD; the source package holds HEAD" >&2
else
    tar -C "$source_dir" --exclude-tag-all=CMakeCache.txt --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi
# Modes as git keeps them, whatever the umask. The tarball is written by a
# writer of our own, the same bytes whichever release's tar is installed,
# with the upstream release's date (CHANGELOG's) on every file: one
# upstream tarball for every release and every Debian revision of it.
chmod -R u=rwX,go=rX "$tree"
"$source_dir/scripts/orig-tarball.pl" "$out" "kornemer-$upstream_version" \
    "$(dpkg-parsechangelog -l "$source_dir/CHANGELOG" -S Timestamp)" "$orig"

debian=$tree/debian
# edit FILE PERL_SUBSTITUTION...: the values are passed in the
# environment, never as code.
edit() { local file=$1; shift; perl -0pi -e "$*" "$file"; }
export version="$debian_version$debian_version_suffix" codename=$debian_codename maintainer standards_version \
    homepage debhelper_compat debhelper_sequences
edit "$debian/changelog" 's/\A(\S+) \(\S+\) [a-z-]+;/$1 ($ENV{version}) $ENV{codename};/; s/^ -- .*?>  / -- $ENV{maintainer}  /m'
edit "$debian/control" 's/^Maintainer: .*/Maintainer: $ENV{maintainer}/m; s/^Standards-Version: .*/Standards-Version: $ENV{standards_version}/m;
    s/debhelper-compat \(= \d+\)/debhelper-compat (= $ENV{debhelper_compat})/'
[ -z "$debhelper_sequences" ] || edit "$debian/control" 's/^(Build-Depends: debhelper-compat \(= \d+\)),$/$1,\n               $ENV{debhelper_sequences},/m'
[ "$control_states_defaults" = yes ] || edit "$debian/control" 's/^Priority: optional\n//m; s/^Rules-Requires-Root: no\n//m'
if [ -n "$homepage" ]; then
    edit "$debian/control" 's/^(Standards-Version: .*)$/$1\nHomepage: $ENV{homepage}/m'
    edit "$debian/copyright" 's/^(Upstream-Name: .*)$/$1\nSource: $ENV{homepage}/m'
fi
if [ -n "$bugtracker" ]; then
    mkdir -p "$debian/upstream"
    echo "Bug-Database: $bugtracker" >"$debian/upstream/metadata"
    printf '%s\n' "# The builder names the bug tracker; the tree names no repository." \
        "kornemer source: upstream-metadata-missing-repository" >>"$debian/source/lintian-overrides"
fi
find "$tree" -newermt "@$SOURCE_DATE_EPOCH" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
echo "$tree"
