#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Every file of the repository carries its licence and copyright, in its
# SPDX lines or in .reuse/dep5. Only a git checkout can be linted: reuse
# learns from git which files are build output.
#   usage: reuse_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" != "$source_dir" ]; then
    echo "$source_dir is not a git checkout: skipped"
    exit 77
fi
reuse --root "$source_dir" lint
