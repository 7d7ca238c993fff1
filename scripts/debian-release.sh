# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The one place that tells Debian 12 (bookworm) from Debian 13 (trixie) and
# later, read from /etc/os-release (or the file KORNEMER_OS_RELEASE names,
# for the tests of another release's values). Sourced by the scripts that need it (and
# by packaging/developer_tag.cmake):
#   debian_codename    this machine's release, e.g. bookworm or trixie
#   liberation_fonts   the package with the Liberation 2 faces the layout is
#                      measured for
#   appstream_version  the AppStream whose catalogue format the release reads
#   debian_version_suffix
#                      what the Debian package's version carries for this
#                      release, e.g. ~deb12u1: a build for 12 sorts before
#                      the one for 13, which replaces it on the upgrade;
#                      testing, which has no number yet, is named, e.g.
#                      ~forky1: after 13's, before the same revision in
#                      Debian's archive (the bare revision of a first
#                      upload closes its ITP bug, lintian says, and this
#                      package has none); the changelog names the
#                      release's code name as its distribution, as a
#                      build for that release alone does
#   standards_version  the newest Debian Policy this release's lintian knows
#   licence_reconciler the package of lrc, which compares debian/copyright
#                      with the licences the files state (empty: not in
#                      this release)
#   debhelper_compat   the newest debhelper compatibility level it has
#   debhelper_sequences
#                      the Build-Depends that ask for what that level no
#                      longer runs by itself: dwz, which compresses the
#                      debugging data, from level 14
#   control_states_defaults
#                      yes where lintian wants debian/control to say
#                      Priority: optional and Rules-Requires-Root: no; no
#                      where it finds them redundant, being dpkg's defaults
# shellcheck shell=bash

os_release=${KORNEMER_OS_RELEASE:-/etc/os-release}
debian_codename=$(. "$os_release" && echo "${VERSION_CODENAME:-}")
[ -n "$debian_codename" ] || { echo "no VERSION_CODENAME in $os_release: not a Debian release" >&2; exit 1; }
debian_number=$(. "$os_release" && echo "${VERSION_ID:-}")
if [ -n "$debian_number" ]; then
    debian_version_suffix=~deb${debian_number}u1
else
    debian_version_suffix=~${debian_codename}1
fi

case $debian_codename in
    # fonts-liberation is still Liberation 1 there; 13 moved version 2 into it
    # and left fonts-liberation2 as a transitional package.
    bookworm)
        liberation_fonts=fonts-liberation2
        appstream_version=0.16
        standards_version=4.6.2
        licence_reconciler=
        ;;
    trixie)
        liberation_fonts=fonts-liberation
        appstream_version=1.0
        standards_version=4.7.2
        licence_reconciler=licenserecon
        ;;
    *)  # testing (forky) and unstable
        liberation_fonts=fonts-liberation
        appstream_version=1.0
        standards_version=4.7.4
        licence_reconciler=licenserecon
        ;;
esac
case $debian_codename in
    bookworm | trixie)
        debhelper_compat=13
        debhelper_sequences=
        control_states_defaults=yes
        ;;
    *)
        debhelper_compat=14
        debhelper_sequences=dh-sequence-dwz
        control_states_defaults=no
        ;;
esac
