// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The tests' own measure of contrast, written from WCAG 2.2 apart from the
// program's.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

// WCAG 2.2's contrast ratio of two sRGB colours, from their relative luminance.
inline double contrastRatio(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// The weakest contrast of the outer `band` pixels along every edge of the
// image, each against `against(x, y)`.
template <typename Against>
double weakestAlongEdges(const QImage& image, int band, Against against)
{
    double weakest = 100;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand = x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            if (inBand)
                weakest = std::min(weakest, contrastRatio(image.pixelColor(x, y), against(x, y)));
        }
    }
    return weakest;
}
