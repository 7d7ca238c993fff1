// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Twips, the layout's unit: 1/1440 inch, so the window keeps its physical
// size whatever the screen's density.
#pragma once

#include <QRect>

namespace ui {

inline constexpr int kTwipsPerInch = 1440;

// The one conversion from twips to the widget coordinates Qt lays out in.
// logicalDpi is the screen's logical dots per inch, the same figure Qt uses
// to turn point sizes into pixels, so controls and fonts scale together
// (96 dpi gives 15 twips to a pixel).
int twipsToPixels(int twips, qreal logicalDpi);
QRect twipsToPixels(const QRect& twips, qreal logicalDpi);

}  // namespace ui
