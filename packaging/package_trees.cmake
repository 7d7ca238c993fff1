# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Where the -dbgsym package's tree is staged, beside CPack's own staging:
# split_debug.cmake fills it, finish_packages.cmake packs it.
set(dbgsym_tree "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_NAME}-dbgsym")
