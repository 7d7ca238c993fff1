#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# `cmake --install build-run` after `scripts/run.sh` installs every file it
# lists: each file the install rules take from the build directory (but the
# manifests the install itself writes) exists once the run preset is
# configured or is built by the run build preset's targets. Configures the
# preset in a scratch directory and asks ninja, without building.
#   usage: run_preset_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake --preset run -S "$source_dir" -B "$build" >/dev/null
cd "$build"
mapfile -t targets < <(/usr/bin/python3 -c '
import json, sys
presets = json.load(open(sys.argv[1]))["buildPresets"]
run = next(p for p in presets if p["name"] == "run")
print("\n".join(run.get("targets", ["all"])))' "$source_dir/CMakePresets.json")
# The commands that building the targets runs: a file is built when one of
# them names it (the link's -o, gzip's output).
commands=$(ninja -t commands "${targets[@]}" | tr ' "' '\n\n')
missing=()
while read -r file; do
    relative=${file#"$build"/}
    [ -e "$file" ] || grep -q -x -F -e "$relative" -e "$file" <<<"$commands" || missing+=("$relative")
done < <(grep -h -o -E "\"$build/[^\"\$]*\"" $(find . -name cmake_install.cmake) | tr -d '"' \
    | grep -v -E '/(cmake_install\.cmake|install_local_manifest\.txt)$' | sort -u)
[ ${#missing[@]} -eq 0 ] || { echo "the run preset (${targets[*]}) does not build what its install takes: ${missing[*]}" >&2; exit 1; }
echo "the run preset's targets (${targets[*]}) build all that its install takes"
