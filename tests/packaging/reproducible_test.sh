#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A second release of the same commit, built from scratch from a copy of
# the source outside git (as an unpacked tarball), in a folder of another
# name (with blanks and Cyrillic) and depth, called through a symlink,
# under umask 002, on a tmpfs (when root can mount one), in another time
# zone and locale and with another number of jobs, is byte for byte the
# first: the source package (.dsc, the tarballs) and the binary packages.
# The .buildinfo and the .changes that lists it record when and where the
# build ran, and are not compared. diffoscope, where installed, shows what
# differs.
#   usage: reproducible_test.sh RELEASE_SCRIPT FIRST_PACKAGE_DIR SCRATCH_DIR [CMAKE_OPTION...]
set -euo pipefail
release=$1
first=$2
scratch=$3
shift 3
source_dir=$(realpath "$(dirname "$release")/..")

cleanup() {
    if mountpoint -q "$scratch"; then umount "$scratch"; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
cleanup
mkdir -p "$scratch"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=2g,mode=755 kornemer-reproducible "$scratch"; then
    echo "second release on a tmpfs"
else
    echo "cannot mount a tmpfs (needs root): the filesystem is not varied"
fi

# The copy holds the commit the first release was made of, without git, so
# that its files have other times than git's; outside git, the whole tree
# but its build directories.
copy="$scratch/глубже/ещё глубже/kornemer-копия"
mkdir -p "$copy"
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    git -C "$source_dir" archive --format=tar HEAD | tar -C "$copy" -xf -
else
    tar -C "$source_dir" --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
fi

second="$scratch/сборка с пробелом"
locale=C.UTF-8
locale -a | grep -q -i '^ru_RU\.utf-\?8$' && locale=ru_RU.UTF-8
(
    umask 002
    # The build itself on the tmpfs too.
    export TZ=Pacific/Kiritimati LC_ALL=$locale DEB_BUILD_OPTIONS=parallel=3 TMPDIR=$scratch
    # Called through a symlink to the copy, from another folder.
    ln -s "$copy" "$scratch/link"
    cd "$scratch"
    link/scripts/release.sh "$second" "$@" >/dev/null
)

count=0
differ=()
for file in "$first"/*; do
    name=$(basename "$file")
    case $name in *.buildinfo | *.changes) continue ;; esac
    count=$((count + 1))
    cmp "$file" "$second/package/$name" || differ+=("$name")
done
[ "$count" -gt 0 ] || { echo "no release files in $first" >&2; exit 1; }
if [ ${#differ[@]} -gt 0 ]; then
    if command -v diffoscope >/dev/null; then
        for name in "${differ[@]}"; do
            diffoscope --text - "$first/$name" "$second/package/$name" | head -n 200 >&2 || true
        done
    fi
    exit 1
fi
[ "$(ls "$second/package" | grep -c -v -E '\.(buildinfo|changes)$')" -eq "$count" ] \
    || { echo "the second release made other files" >&2; exit 1; }
echo "$count release files byte-identical"
