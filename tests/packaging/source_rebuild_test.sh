#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The source package alone gives the release's binary packages: unpacked
# with dpkg-source in a brand-new root of this machine's release that has
# nothing but a minimal base, build-essential and what debian/control's
# Build-Depends brings (apt-get build-dep), dpkg-buildpackage builds
# packages byte-identical to those the release built from git, with the
# tests and without them (nocheck). As Debian's
# rebuilders do, the root has the versions the release's .buildinfo records
# (its Installed-Build-Depends): another toolchain may give other bytes.
# When the mirror no longer has one of them the test is skipped, naming it.
# Needs root (through sudo, else skipped), debootstrap and the Debian mirror
# this machine's apt uses.
#   usage: source_rebuild_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$(realpath "$1")
here=$(dirname "$0")
source "$here/../../scripts/debian-release.sh"
source "$here/../../scripts/debian-root.sh"
debian_root_as_root "$0" "$@"
trap debian_root_remove EXIT
debian_root_create "$(debian_machine_suite)"

dsc=$(ls "$package_dir"/*.dsc)
buildinfo=$(ls "$package_dir"/*.buildinfo)
mkdir -p "$debian_root/build"
# The .dsc and the files it lists.
cp "$dsc" $(awk '/^Files:/ { files = 1; next } files && /^ / { print dir "/" $3 } /^[^ ]/ && !/^Files:/ { files = 0 }' \
    dir="$package_dir" "$dsc") "$debian_root/build/"
in_debian_root_apt apt-get update -qq
# PACKAGE=VERSION of each package the release was built with.
mapfile -t recorded < <(awk '/^Installed-Build-Depends:/ { field = 1; next } field && /^ / { print } /^[^ ]/ { field = 0 }' \
    "$buildinfo" | sed -E 's/^ *([^ ]+) \(= ([^)]+)\),?$/\1=\2/')
[ ${#recorded[@]} -gt 0 ] || { echo "no Installed-Build-Depends in $buildinfo" >&2; exit 1; }
mapfile -t available < <(in_debian_root apt-cache show "${recorded[@]%%=*}" 2>/dev/null \
    | awk '/^Package:/ { name = $2 } /^Version:/ { print name "=" $2 }')
missing=$(printf '%s\n' "${recorded[@]}" | sed 's/^\([^:=]*\):[^=]*=/\1=/' | sort -u \
    | comm -23 - <(printf '%s\n' "${available[@]}" | sort -u) | sed 's/=/ /')
if [ -n "$missing" ]; then
    echo "the mirror no longer has what the release was built with, so the same bytes cannot be asked for: skipped;" \
        "missing: $(echo "$missing" | paste -s -d ',' | sed 's/,/, /g')"
    exit 77
fi
in_debian_root_apt apt-get install -y -qq --no-install-recommends --allow-downgrades "${recorded[@]}" >/dev/null
in_debian_root bash -c "cd /build && dpkg-source -x $(basename "$dsc") source >/dev/null"
# First without the tests (nocheck: the build profile leaves out the
# Build-Depends only they need, and the option skips them), then with them,
# as a buildd builds it: the same packages both times. With everything
# recorded installed, build-dep only checks that nothing is missing.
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
    echo "rebuilt from $(basename "$dsc") in a fresh $(debian_machine_suite) root${profile:+ with $profile}," \
        "with the versions it records: $count packages byte-identical"
done
