# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The one place that tells Debian 12 (bookworm) from Debian 13 (trixie) and
# later, read from /etc/os-release. Sourced by the scripts that need it:
#   debian_codename   this machine's release, e.g. bookworm or trixie
#   liberation_fonts  the package with the Liberation 2 faces the layout is
#                     measured for
# shellcheck shell=bash

debian_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$debian_codename" ] || { echo "no VERSION_CODENAME in /etc/os-release: not a Debian release" >&2; exit 1; }

case $debian_codename in
    # fonts-liberation is still Liberation 1 there; 13 moved version 2 into it
    # and left fonts-liberation2 as a transitional package.
    bookworm) liberation_fonts=fonts-liberation2 ;;
    *) liberation_fonts=fonts-liberation ;;
esac
