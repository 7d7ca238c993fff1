#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Installs the Debian package as a user would, with apt-get, into a
# brand-new Debian 12 root that has nothing but a minimal base: its Depends
# alone must bring every library and the font. Starts /usr/bin/kornemer
# there, offscreen and on X11 until its window maps, then purges the
# package and checks that nothing of it is left. Needs root, debootstrap and
# the Debian mirror this machine's apt uses; run it under xvfb-run.
#   usage: apt_install_test.sh DEB
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$0")
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mount): skipped"; exit 77; }

# The base root is made once and kept, like the packages apt downloads and
# its lists; each run works on a fresh copy of the base.
store=${KORNEMER_PACKAGE_ROOTS:-/var/tmp/kornemer-package-roots}
base=$store/base
mkdir -p "$store/archives/partial" "$store/lists/partial"
mirror=$(grep -h -o -E '^(URIs:|deb)[[:space:]]+[^[:space:]]+' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
    /etc/apt/sources.list.d/*.list 2>/dev/null | awk '{print $2}' | grep -v -i security | head -n 1 || true)
[ -n "$mirror" ] || { echo "no Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }
(
    flock 9
    if [ ! -x "$base/usr/bin/apt-get" ]; then
        rm -rf "$base.new"
        debootstrap --variant=minbase bookworm "$base.new" "$mirror" >"$store/debootstrap.log" 2>&1 \
            || { tail -n 5 "$store/debootstrap.log" >&2; echo "debootstrap failed" >&2; exit 1; }
        mv "$base.new" "$base"
    fi
) 9>"$store/lock"

root=$(mktemp -d "$store/root.XXXXXX")
mounts=(proc sys dev var/cache/apt/archives var/lib/apt/lists tmp/.X11-unix)
cleanup() {
    kill "${program_pid:-}" 2>/dev/null || true
    rm -f "$root.files"
    local mount
    for mount in "${mounts[@]}"; do
        umount -R -l "$root/$mount" 2>/dev/null || true
    done
    # Never delete through a mount that is still there: /dev is the host's.
    if grep -q " $root/" /proc/self/mounts; then
        echo "$root still has mounts; left in place" >&2
    else
        rm -rf "$root"
    fi
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/tmp/.X11-unix"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --bind "$store/archives" "$root/var/cache/apt/archives"
mount --bind "$store/lists" "$root/var/lib/apt/lists"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"  # the X server of xvfb-run
cp "$deb" "$root/tmp/kornemer.deb"
[ -n "${XAUTHORITY:-}" ] && cp "$XAUTHORITY" "$root/tmp/Xauthority"

root_env=(/usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
          DISPLAY="${DISPLAY:-}" XAUTHORITY=/tmp/Xauthority)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }

# Without Recommends, so that a library missing from Depends shows.
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends /tmp/kornemer.deb >/dev/null
in_root dpkg -L kornemer | grep -v '^/\.$' >"$root.files"

# Offscreen: the program builds its window and keeps running until stopped.
status=0
in_root timeout 5 env QT_QPA_PLATFORM=offscreen /usr/bin/kornemer || status=$?
[ "$status" -eq 124 ] || { echo "installed kornemer ended by itself with status $status" >&2; exit 1; }

# X11: its window appears with its caption.
source "$here/../app/x11_session.sh"
chroot "$root" "${root_env[@]}" QT_QPA_PLATFORM=xcb /usr/bin/kornemer &
program_pid=$!
window_id=$(wait_for_window "$main_window_title")
echo "kornemer installed by apt-get mapped window $window_id"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

# Purged, nothing of it is left: every path it installed is gone, but for
# directories that another package still owns.
in_root apt-get purge -y -qq kornemer >/dev/null
state=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' kornemer 2>/dev/null || true)
case $state in
    "" | un*) ;;
    *) echo "dpkg still has kornemer after the purge: $state" >&2; exit 1 ;;
esac
left=()
while read -r path; do
    if [ -e "$root$path" ] || [ -L "$root$path" ]; then
        in_root dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    fi
done <"$root.files"
[ ${#left[@]} -eq 0 ] || { printf 'left after the purge: %s\n' "${left[@]}" >&2; exit 1; }
echo "purged; nothing of it left ($(wc -l <"$root.files") paths checked)"
