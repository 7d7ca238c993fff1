# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Brand-new minimal Debian roots, as on a machine of their own. The base of
# each release is made once with debootstrap, from the mirror this machine's
# apt uses, and kept with apt's downloads and lists under
# KORNEMER_DEBIAN_ROOTS (default /var/tmp/kornemer-debian-roots/RELEASE);
# each root is a fresh copy of its base. Sourced; needs root.
#   debian_root_create RELEASE      a fresh root, at $debian_root
#   debian_root_bind SOURCE PATH    SOURCE bind-mounted at PATH inside it
#   in_debian_root [NAME=VALUE...] COMMAND...
#                                   COMMAND inside it, in a process namespace
#                                   of its own, with a clean environment
#   in_debian_root_apt [NAME=VALUE...] COMMAND...
#                                   the same, for a COMMAND that runs apt:
#                                   holding the lock of the downloads and
#                                   lists that the release's roots share
#   debian_root_remove              unmounts and deletes the root
# shellcheck shell=bash

debian_root_store=${KORNEMER_DEBIAN_ROOTS:-/var/tmp/kornemer-debian-roots}
debian_root=
debian_root_kept=

debian_mirror() {
    grep -h -o -E '^(URIs:|deb)[[:space:]]+[^[:space:]]+' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
        /etc/apt/sources.list.d/*.list 2>/dev/null | awk '{print $2}' | grep -v -i security | head -n 1
}

debian_root_create() {
    local release=$1
    local kept=$debian_root_store/$release
    debian_root_kept=$kept
    mkdir -p "$kept/archives/partial" "$kept/lists/partial"
    (
        flock 9
        [ -x "$kept/base/usr/bin/apt-get" ] && exit 0
        mirror=$(debian_mirror || true)
        [ -n "$mirror" ] || { echo "no Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }
        echo "making a minimal $release root with debootstrap (kept in $kept/base)" >&2
        rm -rf "$kept/base.new"
        debootstrap --variant=minbase "$release" "$kept/base.new" "$mirror" >"$kept/debootstrap.log" 2>&1 \
            || { tail -n 5 "$kept/debootstrap.log" >&2; echo "debootstrap $release failed" >&2; exit 1; }
        mv "$kept/base.new" "$kept/base"
    ) 9>"$kept/lock" || return 1
    debian_root=$(mktemp -d "$kept/root.XXXXXX")
    cp -a "$kept/base/." "$debian_root/"
    cp /etc/resolv.conf "$debian_root/etc/resolv.conf"
    # A mount of its own, private: what is mounted inside stays inside, and
    # it is a mount point, which a process namespace started within wants.
    mount --bind "$debian_root" "$debian_root"
    mount --make-private "$debian_root"
    mount -t sysfs sys "$debian_root/sys"
    debian_root_bind /dev /dev
    debian_root_bind "$kept/archives" /var/cache/apt/archives
    debian_root_bind "$kept/lists" /var/lib/apt/lists
}

debian_root_bind() {
    mkdir -p "$debian_root$2"
    mount --rbind "$1" "$debian_root$2"
}

in_debian_root() {
    # /proc is mounted in the new namespace only and goes with it.
    unshare --pid --fork --kill-child --mount --propagation unchanged --mount-proc="$debian_root/proc" \
        chroot "$debian_root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

in_debian_root_apt() {
    (
        flock 9
        in_debian_root "$@"
    ) 9>"$debian_root_kept/apt.lock"
}

debian_root_remove() {
    [ -n "$debian_root" ] || return 0
    umount -R -l "$debian_root" 2>/dev/null || true
    # Never delete through a mount that is still there: /dev is this machine's.
    if grep -q " $debian_root[/ ]" /proc/self/mounts; then
        echo "$debian_root still has mounts; left in place" >&2
    else
        rm -rf "$debian_root"
    fi
    debian_root=
}
