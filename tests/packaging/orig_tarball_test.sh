#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# One upstream tarball for the upstream version, whichever release makes
# it: the release's .orig.tar.xz, unpacked and made again by
# scripts/orig-tarball.pl here and in a brand-new root of the other
# supported release (Debian 13 beside 12, 12 beside the others), with that
# release's perl and xz, has the same sha256; and that release's tar lists
# the same members. Needs root (through sudo, else skipped), debootstrap and the Debian mirror this
# machine's apt uses.
#   usage: orig_tarball_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
source "$here/../../scripts/debian-release.sh"
source "$here/../../scripts/debian-root.sh"
debian_root_as_root "$0" "$@"
fail() { echo "$*" >&2; exit 1; }
work=$(mktemp -d)
trap 'debian_root_remove; rm -rf "$work"' EXIT

orig=$(ls "$package_dir"/*.orig.tar.xz)
name=$(basename "$orig" .orig.tar.xz)
name=${name/_/-}  # kornemer_1.0.0 holds kornemer-1.0.0/
mkdir "$work/tree"
tar -C "$work/tree" -xf "$orig"
mtime=$(dpkg-parsechangelog -l "$work/tree/$name/CHANGELOG" -S Timestamp)
"$here/../../scripts/orig-tarball.pl" "$work/tree" "$name" "$mtime" "$work/again.tar.xz"
sum=$(sha256sum <"$orig" | cut -d ' ' -f 1)
[ "$(sha256sum <"$work/again.tar.xz" | cut -d ' ' -f 1)" = "$sum" ] \
    || fail "$(basename "$orig") made again from its own tree on $debian_codename differs"

case $debian_codename in
    bookworm) other=trixie ;;
    *) other=bookworm ;;
esac
debian_root_create "$other"
in_debian_root_apt apt-get update -qq
in_debian_root_apt apt-get install -y -qq --no-install-recommends xz-utils >/dev/null
mkdir -p "$debian_root/build"
cp -a "$work/tree" "$debian_root/build/tree"
cp "$here/../../scripts/orig-tarball.pl" "$debian_root/build/"
in_debian_root /build/orig-tarball.pl /build/tree "$name" "$mtime" /build/orig.tar.xz
other_sum=$(sha256sum <"$debian_root/build/orig.tar.xz" | cut -d ' ' -f 1)
[ "$other_sum" = "$sum" ] || fail "$other makes $other_sum, $debian_codename $sum: two tarballs for one version"
cp "$orig" "$debian_root/build/release.tar.xz"
[ "$(in_debian_root tar -tvf /build/release.tar.xz)" = "$(tar -tvf "$orig")" ] \
    || fail "$other's tar lists $(basename "$orig") otherwise than $debian_codename's"
echo "$(basename "$orig"): sha256 $sum on $debian_codename and on $other"
