#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Every path that the README and docs/ name in backticks exists in the tree
# (a pattern such as packaging/*.in matches at least one file), so "where a
# change goes" never sends a reader to a file that moved.
#   usage: readme_paths_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0 checked=0
# written by the release into its copy of the tree, when a bug tracker is given
made_by_the_release=(debian/upstream/metadata)
for page in README.md docs/*.md; do
    # `a/b.c` spans, split at ", " and " " as the tables write lists of paths
    while IFS= read -r path; do
        checked=$((checked + 1))
        [[ " ${made_by_the_release[*]} " == *" $path "* ]] && continue
        # shellcheck disable=SC2086 # a pattern is meant to expand
        set -- $path
        if [ ! -e "$1" ]; then
            echo "$page names \`$path\`, which is not in the tree"
            missing=$((missing + 1))
        fi
    done < <(grep -o '`[^`]*`' "$page" | tr -d '`' | tr ' ,' '\n\n' \
        | grep -E '^(\.ci|app|bench|calc|debian|docs|packaging|scripts|tests|ui)/[^ ]*$' | sort -u)
done
echo "$checked paths checked, $missing missing"
[ "$checked" -gt 0 ] && [ "$missing" -eq 0 ]
