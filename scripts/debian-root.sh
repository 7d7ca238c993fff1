# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Brand-new minimal Debian roots, as on a machine of their own. The base of
# each release is made once with debootstrap, from the mirror this machine's
# apt uses, and kept with apt's downloads and lists under
# KORNEMER_DEBIAN_ROOTS (default /var/tmp/kornemer-debian-roots/RELEASE);
# each root is a fresh copy of its base. As a real installation does, its
# apt reads the release, its -updates and its -security suites (from the
# security mirror this machine's apt names), and the base is upgraded from
# them when it is made; unstable has neither. Sourced; needs root.
#   debian_root_create RELEASE      a fresh root, at $debian_root (RELEASE a
#                                   codename or suite: bookworm, forky, sid)
#   debian_machine_suite            the suite this machine's release is read
#                                   from (needs debian-release.sh sourced)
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

#   debian_root_as_root "$0" "$@"  at a test's start: as root, nothing; else
#                                   the test again through sudo, or, where
#                                   sudo would ask for a password, skipped
#                                   (status 77) saying so

debian_root_store=${KORNEMER_DEBIAN_ROOTS:-/var/tmp/kornemer-debian-roots}

debian_root_as_root() {
    [ "$(id -u)" -ne 0 ] || return 0
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
        echo "needs root (debootstrap, chroot, mount) and sudo would ask for a password: skipped; run it as root or with sudo"
        exit 77
    fi
    # sudo keeps no environment: what the test reads of it is handed on.
    exec sudo -n env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
        KORNEMER_DEBIAN_ROOTS="$debian_root_store" CI="${CI:-}" "$@"
}
debian_root=
debian_root_kept=

# The mirrors this machine's apt reads: the archive's (the first deb URI),
# and the security archive's, if it names one.
debian_mirror_uris() {
    grep -h -o -E '^(URIs:|deb)[[:space:]]+[^[:space:]]+' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
        /etc/apt/sources.list.d/*.list 2>/dev/null | awk '{print $2}'
}
debian_mirror() { debian_mirror_uris | grep -v -i security | head -n 1; }
debian_security_mirror() { debian_mirror_uris | grep -i security | head -n 1; }

# The suite this machine's apt reads its release from, as its sources name
# it (sid, where unstable's os-release names the coming release, forky),
# among Debian's own: a root of the machine's own release is made of it.
debian_machine_suite() {
    local suite
    suite=$(apt-get indextargets --format '$(RELEASE)' 'Created-By: Packages' 'Origin: Debian' 2>/dev/null \
        | grep -v -e '-updates$' -e '-security$' -e '-backports$' -e / | head -n 1)
    echo "${suite:-$debian_codename}"
}

# debian_root_sources RELEASE MIRROR SECURITY_MIRROR: the root's
# /etc/apt/sources.list.d/debian.sources.
debian_root_sources() {
    local release=$1 mirror=$2 security=$3
    case $release in
        sid | unstable | experimental)
            printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
                "$mirror" "$release" /usr/share/keyrings/debian-archive-keyring.gpg ;;
        *)
            printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
                "$mirror" "$release" "$release" /usr/share/keyrings/debian-archive-keyring.gpg
            [ -z "$security" ] || printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
                "$security" "$release" /usr/share/keyrings/debian-archive-keyring.gpg ;;
    esac
}

debian_root_create() {
    local release=$1
    local kept=$debian_root_store/$release
    # (a base of its own name: one kept before the updates were read stays
    # for whoever still uses it)
    local base=$kept/base-updated
    debian_root_kept=$kept
    mkdir -p "$kept/archives/partial" "$kept/lists/partial"
    (
        flock 9
        [ -x "$base/usr/bin/apt-get" ] && exit 0
        mirror=$(debian_mirror || true)
        [ -n "$mirror" ] || { echo "no Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }
        echo "making a minimal $release root with debootstrap (kept in $base)" >&2
        rm -rf "$base.new"
        # A release newer than this machine's debootstrap is made as unstable is.
        script=()
        [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
        debootstrap --variant=minbase "$release" "$base.new" "$mirror" "${script[@]}" >"$kept/debootstrap.log" 2>&1 \
            || { tail -n 5 "$kept/debootstrap.log" >&2; echo "debootstrap $release failed" >&2; exit 1; }
        rm -f "$base.new/etc/apt/sources.list"
        debian_root_sources "$release" "$mirror" "$(debian_security_mirror || true)" \
            >"$base.new/etc/apt/sources.list.d/debian.sources"
        case $release in bookworm | trixie) ;; *)
            # testing's and unstable's Release files live a week: a mirror's
            # snapshot of them may be older
            echo 'Acquire::Check-Valid-Until "false";' >"$base.new/etc/apt/apt.conf.d/99kornemer-snapshot" ;;
        esac
        cp /etc/resolv.conf "$base.new/etc/resolv.conf"
        chroot "$base.new" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
            bash -c 'apt-get update -qq && apt-get upgrade -y -qq && apt-get clean && rm -rf /var/lib/apt/lists/*' \
            >>"$kept/debootstrap.log" 2>&1 \
            || { tail -n 5 "$kept/debootstrap.log" >&2; echo "upgrading the $release root failed" >&2; exit 1; }
        mv "$base.new" "$base"
    ) 9>"$kept/lock" || return 1
    debian_root=$(mktemp -d "$kept/root.XXXXXX")
    cp -a "$base/." "$debian_root/"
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
