#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The source package alone gives the release's binary packages: unpacked
# with dpkg-source in a brand-new root of this machine's release that has
# nothing but a minimal base, build-essential and what debian/control's
# Build-Depends brings (apt-get build-dep), dpkg-buildpackage builds
# packages byte-identical to those the release built from git, with the
# tests and without them (nocheck). Needs root,
# debootstrap and the Debian mirror this machine's apt uses.
#   usage: source_rebuild_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$(realpath "$1")
here=$(dirname "$0")
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mount): skipped"; exit 77; }
source "$here/../../scripts/debian-release.sh"
source "$here/../../scripts/debian-root.sh"
trap debian_root_remove EXIT
debian_root_create "$debian_codename"

dsc=$(ls "$package_dir"/*.dsc)
mkdir -p "$debian_root/build"
# The .dsc and the files it lists.
cp "$dsc" $(awk '/^Files:/ { files = 1; next } files && /^ / { print dir "/" $3 } /^[^ ]/ && !/^Files:/ { files = 0 }' \
    dir="$package_dir" "$dsc") "$debian_root/build/"
in_debian_root_apt apt-get update -qq
in_debian_root_apt apt-get install -y -qq --no-install-recommends build-essential >/dev/null
in_debian_root bash -c "cd /build && dpkg-source -x $(basename "$dsc") source >/dev/null"
# First without the tests (nocheck: the build profile leaves out the
# Build-Depends only they need, and the option skips them), then with them,
# as a buildd builds it: the same packages both times.
for profile in nocheck ''; do
    options="${DEB_BUILD_OPTIONS:-}${profile:+ $profile}"
    in_debian_root_apt DEB_BUILD_PROFILES="$profile" bash -c 'cd /build/source && apt-get build-dep -y -qq ./ >/dev/null'
    in_debian_root DEB_BUILD_OPTIONS="$options" DEB_BUILD_PROFILES="$profile" \
        bash -c 'cd /build/source && dpkg-buildpackage --build=binary --unsigned-changes >../build.log 2>&1' \
        || { tail -n 30 "$debian_root/build/build.log" >&2; exit 1; }

    count=0
    for deb in "$package_dir"/*.deb; do
        rebuilt=$debian_root/build/$(basename "$deb")
        cmp "$deb" "$rebuilt" || {
            command -v diffoscope >/dev/null && diffoscope --text - "$deb" "$rebuilt" | head -n 100 >&2
            exit 1
        }
        count=$((count + 1))
    done
    [ "$count" -ge 2 ] || { echo "expected the package and its -dbgsym package in $package_dir" >&2; exit 1; }
    echo "rebuilt from $(basename "$dsc") in a fresh $debian_codename root${profile:+ with $profile}: $count packages byte-identical"
done
