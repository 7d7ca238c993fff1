# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Who answers for a release, and where its home and bug tracker are: only
# the one who builds the release can say, so nothing is made up here.
#   KORNEMER_MAINTAINER  "Name <user@host>"; else DEBFULLNAME and DEBEMAIL
#                        as dch reads them (DEBEMAIL alone may be the whole
#                        "Name <user@host>")
#   KORNEMER_HOMEPAGE    http(s) URL of the program's home page
#   KORNEMER_BUGTRACKER  http(s) URL where bugs are reported
# Without a maintainer the package says so in the form Debian's tools
# accept: an address in .invalid, the top-level domain that never resolves.
# Sets release_maintainer; a value of the wrong form stops the configure.
set(KORNEMER_MAINTAINER "" CACHE STRING "The release's maintainer, \"Name <user@host>\"")
set(KORNEMER_HOMEPAGE "" CACHE STRING "The program's home page, an http(s) URL")
set(KORNEMER_BUGTRACKER "" CACHE STRING "Where bugs are reported, an http(s) URL")

set(release_maintainer "${KORNEMER_MAINTAINER}")
set(maintainer_origin KORNEMER_MAINTAINER)
if(NOT release_maintainer AND DEFINED ENV{DEBEMAIL})
    if("$ENV{DEBEMAIL}" MATCHES "<")
        set(release_maintainer "$ENV{DEBEMAIL}")
        set(maintainer_origin DEBEMAIL)
    else()
        set(release_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
        set(maintainer_origin "DEBFULLNAME and DEBEMAIL")
    endif()
endif()
if(NOT release_maintainer)
    set(release_maintainer "maintainer not given <unknown@unknown.invalid>")
    message(STATUS "No maintainer given (KORNEMER_MAINTAINER, or DEBFULLNAME and DEBEMAIL): "
        "the package names ${release_maintainer}")
elseif(NOT release_maintainer MATCHES "^[^<>@ ][^<>@]*[^<>@ ] <[^<>@ ]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+>$")
    message(FATAL_ERROR "${maintainer_origin} gives the maintainer '${release_maintainer}': "
        "expected a name and an address, as in 'Ann Smith <ann@example.org>'")
endif()
foreach(variable IN ITEMS KORNEMER_HOMEPAGE KORNEMER_BUGTRACKER)
    if(${variable} AND NOT ${variable} MATCHES "^https?://[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]+)?(/[^ \t<>\"]*)?$")
        message(FATAL_ERROR "${variable} is '${${variable}}': expected an http:// or https:// URL, "
            "as in 'https://example.org/kornemer'")
    endif()
endforeach()
