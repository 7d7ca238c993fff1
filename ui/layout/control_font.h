// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The controls' font: "MS Sans Serif", or the first installed
// face of a chain of substitutes that all carry Cyrillic letters.
#pragma once

#include <QFont>

namespace ui {

inline constexpr char kControlFace[] = "MS Sans Serif";

// Makes Qt try "Microsoft Sans Serif", "Liberation Sans" and "DejaVu Sans",
// in order, where "MS Sans Serif" is missing. Done once at program start;
// until then the face falls back to Qt's default.
void registerControlFaceSubstitutes();

// A font of the face at the given size in points; bold is weight 700,
// otherwise 400. Never italic, underlined or struck out.
QFont controlFont(qreal points, bool bold);

}  // namespace ui
