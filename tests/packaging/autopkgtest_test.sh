#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The package's own tests (debian/tests), as Debian's CI runs them: the
# release's source package and binary packages given to autopkgtest in a
# brand-new root of this machine's release, which installs the packages
# and each test's Depends there and runs every test against the installed
# program (the null runner: the root is the testbed). Every test must pass;
# none may be skipped. Needs root (through sudo, else skipped), debootstrap and the Debian mirror this
# machine's apt uses.
#   usage: autopkgtest_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$(realpath "$1")
here=$(dirname "$0")
source "$here/../../scripts/debian-release.sh"
source "$here/../../scripts/debian-root.sh"
debian_root_as_root "$0" "$@"
trap debian_root_remove EXIT
debian_root_create "$(debian_machine_suite)"

mkdir -p "$debian_root/build"
cp "$package_dir"/*.dsc "$package_dir"/*.tar.xz "$package_dir"/*.deb "$debian_root/build/"
in_debian_root_apt apt-get update -qq
in_debian_root_apt apt-get install -y -qq --no-install-recommends autopkgtest dpkg-dev >/dev/null
status=0
# apt runs inside for the whole run: the lock of the shared downloads is held.
in_debian_root_apt bash -c 'cd /build && autopkgtest --no-built-binaries --output-dir=/build/out *.dsc *.deb -- null' \
    >"$debian_root/build/autopkgtest.log" 2>&1 || status=$?
summary=$debian_root/build/out/summary
if [ "$status" -ne 0 ] || [ ! -s "$summary" ]; then
    tail -n 60 "$debian_root/build/autopkgtest.log" >&2
    echo "autopkgtest: status $status" >&2
    exit 1
fi
cat "$summary"
expected=$(sed -n 's/^Tests: *//p' "$here/../../debian/tests/control" | tr ', ' '\n\n' | awk NF | sort)
passed=$(awk '$2 == "PASS" { print $1 }' "$summary" | sort)
[ "$passed" = "$expected" ] || { echo "passed: $(echo $passed); expected: $(echo $expected)" >&2; exit 1; }
echo "autopkgtest in a fresh $(debian_machine_suite) root: $(echo $passed) passed"
