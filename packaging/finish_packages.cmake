# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Run by CPack after it has built the .deb (CPACK_POST_BUILD_SCRIPTS).
# CPack counts the sizes of directories into Installed-Size, and those
# depend on the filesystem (4 KiB each on ext4, a few bytes on tmpfs): the
# .deb is packed again by dpkg-deb with Installed-Size counted as
# dpkg-gencontrol counts it, from the sizes of the files alone. Then the
# -dbgsym package is packed from the tree split_debug.cmake left, as
# dh_strip and dh_gencontrol would make it.
include("${CMAKE_CURRENT_LIST_DIR}/package_trees.cmake")

# Each file or symlink counts its size in KiB rounded up, every other entry
# (a directory) 1 KiB; DEBIAN/ is not installed and is not counted.
function(count_installed_size tree output_variable)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
    set(size 1)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_SYMLINK "${tree}/${entry}")
            file(READ_SYMLINK "${tree}/${entry}" target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY "${tree}/${entry}")
            set(bytes 1024)
        else()
            file(SIZE "${tree}/${entry}" bytes)
        endif()
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endforeach()
    set(${output_variable} ${size} PARENT_SCOPE)
endfunction()

# Packs TREE (with TREE/DEBIAN/control) into DEB, Installed-Size counted.
# dpkg-deb sorts the entries and takes its time stamps from
# SOURCE_DATE_EPOCH, so the bytes depend on the files alone.
function(pack_deb tree deb)
    count_installed_size("${tree}" size)
    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]*" "" control "${control}")
    string(STRIP "${control}" control)
    string(APPEND control "\nInstalled-Size: ${size}\n")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(control_field deb field output_variable)
    execute_process(COMMAND dpkg-deb --field "${deb}" ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${output_variable} "${value}" PARENT_SCOPE)
endfunction()

list(GET CPACK_PACKAGE_FILES 0 deb)
set(tree "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_NAME}-repacked")
file(REMOVE_RECURSE "${tree}")
execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
pack_deb("${tree}" "${deb}")

if(EXISTS "${dbgsym_tree}")
    set(package ${CPACK_PACKAGE_NAME})
    control_field("${deb}" Version version)
    control_field("${deb}" Architecture architecture)
    control_field("${deb}" Maintainer maintainer)
    file(GLOB_RECURSE debug_files RELATIVE "${dbgsym_tree}" "${dbgsym_tree}/usr/lib/debug/*.debug")
    list(SORT debug_files)
    set(build_ids "")
    set(md5sums "")
    foreach(debug_file IN LISTS debug_files)
        string(REGEX REPLACE "^.*/([0-9a-f]+)/([0-9a-f]+)\\.debug$" "\\1\\2" build_id "${debug_file}")
        list(APPEND build_ids ${build_id})
        file(MD5 "${dbgsym_tree}/${debug_file}" md5)
        string(APPEND md5sums "${md5}  ${debug_file}\n")
    endforeach()
    list(JOIN build_ids " " build_ids)
    # Its documentation is the program's, as dh_installdocs links it.
    file(MAKE_DIRECTORY "${dbgsym_tree}/usr/share/doc" "${dbgsym_tree}/DEBIAN")
    file(CREATE_LINK ${package} "${dbgsym_tree}/usr/share/doc/${package}-dbgsym" SYMBOLIC)
    file(WRITE "${dbgsym_tree}/DEBIAN/md5sums" "${md5sums}")
    file(WRITE "${dbgsym_tree}/DEBIAN/control"
        "Package: ${package}-dbgsym\n"
        "Source: ${package}\n"
        "Version: ${version}\n"
        "Auto-Built-Package: debug-symbols\n"
        "Architecture: ${architecture}\n"
        "Maintainer: ${maintainer}\n"
        "Depends: ${package} (= ${version})\n"
        "Section: debug\n"
        "Priority: optional\n"
        "Description: debug symbols for ${package}\n"
        "Build-Ids: ${build_ids}\n")
    # CPack copies only its own package out of its staging; this one is
    # packed where it puts that.
    pack_deb("${dbgsym_tree}" "${CPACK_PACKAGE_DIRECTORY}/${package}-dbgsym_${version}_${architecture}.deb")
endif()
