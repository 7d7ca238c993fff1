// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isDarkPalette(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return contrastRatio(window, Qt::white) > contrastRatio(window, Qt::black);
}

std::optional<QColor> shadedUntil(const QColor& start, const QColor& target, std::initializer_list<QColor> against,
                                  double ratio)
{
    constexpr int kSteps = 20;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor colour = mixed(start, target, static_cast<double>(step) / kSteps);
        if (std::all_of(against.begin(), against.end(),
                        [&](const QColor& other) { return contrastRatio(colour, other) >= ratio; }))
            return colour;
    }
    return std::nullopt;
}

}  // namespace ui
