#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds the release of this machine's Debian release with Debian's own
# tools: installs what debian/control's Build-Depends names (when some is
# missing), makes the source tree (scripts/debian-source.sh), and builds it
# from scratch with dpkg-buildpackage (debhelper, CMake): the source package,
# the binary package and its -dbgsym, the .buildinfo and the .changes. The
# same commit gives the same bytes wherever it is built.
#   usage: scripts/release.sh [BUILD_DIR [IDENTITY_OPTION...]]
#          (BUILD_DIR defaults to build-release in the source tree)
# The options name the release's packager and home (scripts/debian-source.sh):
#   -DKORNEMER_MAINTAINER="Name <user@host>" -DKORNEMER_HOMEPAGE=https://...
#   -DKORNEMER_BUGTRACKER=https://...
# (or DEBFULLNAME and DEBEMAIL in the environment, as dch reads them).
# Leaves in BUILD_DIR/package/ kornemer_VERSION.dsc, .orig.tar.xz and
# .debian.tar.xz, kornemer_VERSION_ARCH.deb, kornemer-dbgsym_VERSION_ARCH.deb,
# kornemer_VERSION_ARCH.buildinfo and .changes (VERSION with the release's
# suffix, e.g. 1.0.0-0~deb12u1).
set -euo pipefail
# BUILD_DIR is relative to where the script is called.
source_dir=$(realpath "$(dirname "$(realpath "$0")")/..")
build=$(realpath -m "${1:-$source_dir/build-release}")
shift $(($# > 0 ? 1 : 0))
# As dpkg-buildpackage does: the package's modes are 755 and 644 whatever
# the caller's umask.
umask 022
"$source_dir/scripts/install-deps.sh" release

# The build runs in a folder of plain ASCII name (in TMPDIR, else
# /var/tmp): dpkg-buildflags maps only such a path away
# (-ffile-prefix-map), and the path would otherwise reach the debugging
# data, and so the build id.
work=$(mktemp -d "${TMPDIR:-/var/tmp}/kornemer-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$("$source_dir/scripts/debian-source.sh" "$work" "$@")
(cd "$tree" && dpkg-buildpackage --unsigned-source --unsigned-changes)

rm -rf "$build/package"
mkdir -p "$build/package"
find "$work" -maxdepth 1 -type f -exec mv -t "$build/package" {} +
ls -1 "$build/package"/*
