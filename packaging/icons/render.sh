#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Re-renders every committed PNG size of the icon from its SVG (needs
# librsvg2-bin); each file's name gives its size. The sizes installed are
# listed in packaging/CMakeLists.txt, those built into the window (a few of
# them) in ui/CMakeLists.txt. The PNGs are committed, so building needs no
# SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for png in ru.kornemer.Kornemer-*.png; do
    size=${png##*-}
    size=${size%.png}
    rsvg-convert -w "$size" -h "$size" ru.kornemer.Kornemer.svg -o "$png"
done
