#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds the release from scratch: the Debian package, with Debian's
# hardening flags, installed under /usr, and the source tarball of the last
# commit. The same commit gives the same bytes wherever it is built.
#   usage: scripts/release.sh [BUILD_DIR [CMAKE_OPTION...]]
#          (BUILD_DIR defaults to build-release in the source tree)
# The options go to the configure, e.g. the release's identity:
#   -DKORNEMER_MAINTAINER="Name <user@host>" -DKORNEMER_HOMEPAGE=https://...
# (or DEBFULLNAME and DEBEMAIL in the environment, as dch reads them).
# Leaves in BUILD_DIR/package/ kornemer_VERSION_ARCH.deb, its debugging
# symbols kornemer-dbgsym_VERSION_ARCH.deb and, in a git checkout,
# kornemer-VERSION.tar.xz.
set -euo pipefail
# Physical paths, as git and the compiler see them, even when reached
# through a symlink. BUILD_DIR is relative to where the script is called.
source_dir=$(realpath "$(dirname "$(realpath "$0")")/..")
build=$(realpath -m "${1:-$source_dir/build-release}")
shift $(($# > 0 ? 1 : 0))
cd "$source_dir"
# As dpkg-buildpackage does: the package's modes are 755 and 644 whatever
# the caller's umask.
umask 022
version=$(dpkg-parsechangelog -l CHANGELOG -S Version)

# Every time stamp in the package is the last commit's, or the release's
# outside a git checkout (an unpacked source tarball).
in_git=false
[ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ] && in_git=true
if $in_git; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
else
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l CHANGELOG -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# Debian's flags alone (the release preset keeps CMake's -O3 out), all
# hardening features on (BIND_NOW and PIE beside the default stack
# protector, fortify and RELRO). The source and build directories are
# hidden from the binary, since their paths reach the debugging data and so
# the build id: dpkg-buildflags maps the source directory only where its
# path is plain ASCII, so both maps are given here. CMake takes the flags
# from the environment on a fresh configure; it has no CPPFLAGS of its own.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The build runs its compile lines through the shell, so each path's ASCII
# punctuation and blanks are escaped there; other bytes pass as they are.
shell_escaped() { sed 's/[^A-Za-z0-9/._+=,-]/\\&/g; s/\\\([^ -~]\)/\1/g' <<<"$1"; }
path_maps="-ffile-prefix-map=$(shell_escaped "$source_dir")=. -ffile-prefix-map=$(shell_escaped "$build")=build"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $path_maps"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

rm -rf "$build/package"
cmake --preset release --fresh -B "$build" "$@" >/dev/null
cmake --build "$build" --clean-first
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
rm -rf "$build/package/_CPack_Packages"

if $in_git; then
    git -c tar.umask=022 archive --format=tar --prefix="kornemer-$version/" HEAD | xz -9 -T1 >"$build/package/kornemer-$version.tar.xz"
    git diff --quiet HEAD || echo "note: the work tree differs from HEAD; the source tarball holds HEAD" >&2
fi
ls -1 "$build/package"/*
