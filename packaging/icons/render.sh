#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Renders the PNG sizes of the icon from its SVG (needs librsvg2-bin).
# The PNGs are committed, so building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" ru.kornemer.Kornemer.svg -o "ru.kornemer.Kornemer-$size.png"
done
