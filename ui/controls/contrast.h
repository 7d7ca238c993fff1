// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Colours that stand out from the palette's: contrast as WCAG measures it,
// and a colour shaded until it reaches a contrast.
#pragma once

#include <QColor>

#include <initializer_list>
#include <optional>

class QPalette;

namespace ui {

// WCAG 2.2's contrast ratio of two sRGB colours, from 1 to 21.
double contrastRatio(const QColor& one, const QColor& other);

// `from` moved `share` (0 to 1) of the way to `to`, in whole 8-bit
// channels as it is painted, so a contrast reached is the one a pixel shows.
QColor mixed(const QColor& from, const QColor& to, double share);

// Whether the palette is a dark one: its window nearer black than white
// (judged by the window alone: a label may colour its own text).
bool isDarkPalette(const QPalette& palette);

// The first of `start` mixed ever further towards `target` (in steps of a
// twentieth, `start` itself first) that stands at least `ratio` against
// every colour of `against`; none when not even `target` does.
std::optional<QColor> shadedUntil(const QColor& start, const QColor& target, std::initializer_list<QColor> against,
                                  double ratio);

}  // namespace ui
