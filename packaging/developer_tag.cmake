# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# The catalogue names the developers in the form the AppStream of the
# release being built for reads: <developer id="…"><name> from AppStream
# 1.0 (Debian 13) on, where <developer_name> is deprecated; <developer_name>
# before (0.16, Debian 12), which does not know <developer>. Each release's
# validator then has nothing to say about it. The release is the one this
# machine runs, as scripts/debian-release.sh tells it, whatever tools happen
# to be installed. Sets metainfo_developer.
# The developers' id is the application id's reverse-DNS domain.
string(REGEX REPLACE "\\.[^.]*$" "" developer_id "${KORNEMER_APPLICATION_ID}")
set(developer_names "The Kornemer developers" "Разработчики Корнемера")
set(developer_languages "" ru)
execute_process(COMMAND bash -c [[. "$0" && echo "$appstream_version"]] "${PROJECT_SOURCE_DIR}/scripts/debian-release.sh"
    OUTPUT_VARIABLE appstream_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(metainfo_developer "")
if(appstream_version VERSION_LESS 1.0)
    set(tag developer_name)
    set(indent "  ")
else()
    string(APPEND metainfo_developer "  <developer id=\"${developer_id}\">\n")
    set(tag name)
    set(indent "    ")
endif()
foreach(name language IN ZIP_LISTS developer_names developer_languages)
    set(lang_attribute "")
    if(language)
        set(lang_attribute " xml:lang=\"${language}\"")
    endif()
    string(APPEND metainfo_developer "${indent}<${tag}${lang_attribute}>${name}</${tag}>\n")
endforeach()
if(NOT appstream_version VERSION_LESS 1.0)
    string(APPEND metainfo_developer "  </developer>\n")
endif()
