# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Sourced by the packaging tests.
# appstream_tags METAINFO: the tags `appstreamcli validate --pedantic` gives
# the file, one a line, sorted, but for the pedantic hint that the kept id
# ru.kornemer.Kornemer has upper-case letters: AppStream recommends lower
# case for new ids, and renaming would rename the desktop entry, the icon
# and the catalogue entry of every installation.
appstream_tags() {
    appstreamcli validate --pedantic --no-net "$1" 2>&1 | awk '$1 ~ /^[EWIP]:$/ { print $3 }' \
        | grep -v -x cid-contains-uppercase-letter | sort || true
}
# The tags a catalogue without a homepage gets: AppStream 1.0 warns of it,
# 0.16 does not look.
missing_homepage_tags() {
    local version
    version=$(appstreamcli --version | grep -o -E '[0-9]+\.[0-9]+(\.[0-9]+)?' | head -n 1)
    dpkg --compare-versions "$version" ge 1.0 && echo url-homepage-missing || true
}
