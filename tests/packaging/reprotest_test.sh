#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# reprotest, the reproducible-builds tool, builds the source package twice
# from the .dsc, the second time under its default variations (environment,
# build path, file order, time, time zone, locale, umask, kernel, host and
# domain names, number of CPUs...), and finds the binary packages
# identical. It varies the user only when told of a second one, and names
# what it leaves out. The host and domain names need a user namespace,
# which the kernel refuses inside a chroot (as in .ci/fresh-root's root):
# there they are not varied, and the test says so; so is the file order
# where the user may not mount a FUSE file system.
#   usage: reprotest_test.sh PACKAGE_DIR SCRATCH_DIR
set -euo pipefail
dsc=$(ls "$1"/*.dsc)
store=$2
command -v reprotest >/dev/null || { echo "no reprotest: skipped"; exit 77; }
rm -rf "$store" "$store.log"
trap 'rm -rf "$store" "$store.log"' EXIT
left_out=()
if ! unshare -r --uts true 2>/dev/null; then
    echo "no user namespace here (a chroot?): the host and domain names are not varied"
    left_out+=(-domain_host)
fi
# The file order is varied through disorderfs, a FUSE file system, which a
# user may mount only where /dev/fuse lets them.
if [ "$(id -u)" -ne 0 ] && ! { [ -r /dev/fuse ] && [ -w /dev/fuse ]; }; then
    echo "/dev/fuse is not open to $(id -un): the file order is not varied (disorderfs); as root it is"
    left_out+=(-fileordering)
fi
variations=()
[ ${#left_out[@]} -eq 0 ] || variations=("--variations=$(IFS=,; echo "${left_out[*]}")")
# The package's own tests are left out (nocheck): they change no byte of the
# packages (packaging.source_rebuild builds with and without them), and
# would run once a build.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck"
status=0
(cd "$(dirname "$dsc")" && reprotest "${variations[@]}" --store-dir="$store" "$(basename "$dsc")") >"$store.log" 2>&1 || status=$?
grep 'WARNING:reprotest' "$store.log" || true
if [ "$status" -ne 0 ] || ! grep -q '^Reproduction successful' "$store.log"; then
    tail -n 30 "$store.log" >&2
    cat "$store"/*.diff 2>/dev/null | head -n 100 >&2 || true
    echo "reprotest: status $status" >&2
    exit 1
fi
echo "reprotest $(dpkg-query -W -f='${Version}' reprotest): no difference in $(basename "$dsc")'s binary packages"
