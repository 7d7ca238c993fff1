#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Installs the Debian package and its -dbgsym as a user would, with apt-get, into a
# brand-new root of the Debian release this machine runs (the package's own)
# that has nothing but a minimal base: its Depends alone must bring every
# library and the font. Starts /usr/bin/kornemer there, offscreen and on X11
# until its window maps, then purges the package and checks that nothing of
# it is left. Needs root (through sudo, else skipped), debootstrap and the Debian mirror this machine's apt
# uses; run it under tests/x11/xvfb_run.sh.
#   usage: apt_install_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$(realpath "$1")
here=$(dirname "$0")

# A fresh root of the release this machine runs, the one the package was
# built for; its base and apt's downloads are kept between runs.
source "$here/../../scripts/debian-release.sh"
source "$here/../../scripts/debian-root.sh"
debian_root_as_root "$0" "$@"
cleanup() {
    kill "${program_pid:-}" 2>/dev/null || true
    rm -f "${files:-}"
    debian_root_remove
}
trap cleanup EXIT
debian_root_create "$(debian_machine_suite)"
root=$debian_root
files=$root.files
debian_root_bind /tmp/.X11-unix /tmp/.X11-unix  # the X server this test runs under
mkdir "$root/tmp/debs"
cp "$package_dir"/*.deb "$root/tmp/debs/"
[ -n "${XAUTHORITY:-}" ] && cp "$XAUTHORITY" "$root/tmp/Xauthority"
in_root() { in_debian_root DISPLAY="${DISPLAY:-}" XAUTHORITY=/tmp/Xauthority "$@"; }

# Without Recommends, so that a library missing from Depends shows.
in_debian_root_apt apt-get update -qq
in_debian_root_apt bash -c 'apt-get install -y -qq --no-install-recommends /tmp/debs/*.deb >/dev/null'
in_root dpkg -L kornemer kornemer-dbgsym | grep -v -x -e '/\.' -e '' >"$files"

# Offscreen: the program builds its window and keeps running until stopped.
status=0
# (under a shell: timeout of coreutils 9.10 stops with status 125 where it is
# the namespace's first process)
in_root sh -c 'timeout 5 env QT_QPA_PLATFORM=offscreen /usr/bin/kornemer; exit $?' || status=$?
[ "$status" -eq 124 ] || { echo "installed kornemer ended by itself with status $status" >&2; exit 1; }

# X11: its window appears with its caption.
source "$here/../app/x11_session.sh"
in_root QT_QPA_PLATFORM=xcb /usr/bin/kornemer &
program_pid=$!
window_id=$(wait_for_window "$main_window_title")
echo "kornemer installed by apt-get mapped window $window_id"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

# Purged, nothing of it is left: every path it installed is gone, but for
# directories that another package still owns.
in_debian_root_apt apt-get remove --purge -y -qq kornemer kornemer-dbgsym >/dev/null
for package in kornemer kornemer-dbgsym; do
    state=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    case $state in
        "" | un*) ;;
        *) echo "dpkg still has $package after the purge: $state" >&2; exit 1 ;;
    esac
done
left=()
while read -r path; do
    if [ -e "$root$path" ] || [ -L "$root$path" ]; then
        in_root dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    fi
done <"$files"
[ ${#left[@]} -eq 0 ] || { printf 'left after the purge: %s\n' "${left[@]}" >&2; exit 1; }
echo "purged; nothing of it left ($(wc -l <"$files") paths checked)"
