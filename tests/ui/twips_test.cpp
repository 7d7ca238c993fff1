// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Twips become the nearest whole pixel at the screen's logical DPI.
#include <gtest/gtest.h>

#include "ui/layout/twips.h"

namespace {

struct TwipsCase {
    int twips;
    double dpi;
    int pixels;
};

void PrintTo(const TwipsCase& c, std::ostream* out)
{
    *out << c.twips << " twips at " << c.dpi << " dpi";
}

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel)
{
    EXPECT_EQ(ui::twipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TwipsToPixels, ::testing::Values(
    TwipsCase{240, 96, 16},      // 15 twips a pixel: exact
    TwipsCase{7, 96, 0},         // 0.47: down
    TwipsCase{8, 96, 1},         // 0.53: up, not cut off
    TwipsCase{5010, 120, 418},   // 417.5: the client height at 120 dpi
    TwipsCase{975, 120, 81},     // 81.25
    TwipsCase{675, 144, 68},     // 67.5
    TwipsCase{4095, 144, 410},   // 409.5
    TwipsCase{1455, 192, 194},   // exact at twice 96
    TwipsCase{135, 72, 7}));     // 6.75
// clang-format on

}  // namespace
