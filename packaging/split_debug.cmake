# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Run by CPack on the staged package (CPACK_PRE_BUILD_SCRIPTS): strips each
# program as dh_strip does. Its debugging data goes to
# /usr/lib/debug/.build-id/NN/REST.debug in the -dbgsym package's tree,
# which finish_packages.cmake packs; the program loses its symbols, .comment
# (the compiler's version) and .note, and names the debug file by its
# .gnu_debuglink.
include("${CMAKE_CURRENT_LIST_DIR}/package_trees.cmake")
file(REMOVE_RECURSE "${dbgsym_tree}")
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
    # readelf speaks the caller's language: its words in C.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${CPACK_KORNEMER_READELF}" -n "${program}"
        OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${program} has no build id")
    endif()
    set(debug_file "${dbgsym_tree}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    get_filename_component(debug_dir "${debug_file}" DIRECTORY)
    file(MAKE_DIRECTORY "${debug_dir}")
    execute_process(COMMAND "${CPACK_KORNEMER_OBJCOPY}" --only-keep-debug --compress-debug-sections "${program}" "${debug_file}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${debug_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND "${CPACK_KORNEMER_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CPACK_KORNEMER_OBJCOPY}" "--add-gnu-debuglink=${debug_file}" "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
