# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Where the program's home and bug tracker are: only the one who builds the
# release can say, so nothing is made up here (scripts/release.sh passes
# them on through debian/). The maintainer is the Debian package's alone
# (scripts/debian-source.sh).
#   KORNEMER_HOMEPAGE    http(s) URL of the program's home page
#   KORNEMER_BUGTRACKER  http(s) URL where bugs are reported
# A value of the wrong form stops the configure.
set(KORNEMER_HOMEPAGE "" CACHE STRING "The program's home page, an http(s) URL")
set(KORNEMER_BUGTRACKER "" CACHE STRING "Where bugs are reported, an http(s) URL")
foreach(variable IN ITEMS KORNEMER_HOMEPAGE KORNEMER_BUGTRACKER)
    if(${variable} AND NOT ${variable} MATCHES "^https?://[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]+)?(/[^ \t<>\"]*)?$")
        message(FATAL_ERROR "${variable} is '${${variable}}': expected an http:// or https:// URL, "
            "as in 'https://example.org/kornemer'")
    endif()
endforeach()
