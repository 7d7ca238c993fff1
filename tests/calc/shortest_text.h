// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// An exact model of singleToText, written from its definition alone on
// rationals (GMP), so that the writer is checked without calling it or any
// other number-to-text conversion, the library's or the standard library's.
// The shortest text, modelSingleText: of all decimal texts that round back
// to the single: the fewest characters,
// fixed or exponent form (fixed on a tie), then the one nearest the value
// (even last digit on a tie); ',' for the separator; both zeros "0"; "inf",
// "-inf", "nan" and "-nan" for the rest.
#pragma once

#include <string>

namespace calc::testing {

std::string modelSingleText(float value);

// singleToText from its definition: the shortest text above where it has
// at most `digits` digits; otherwise, of the texts of at most that many
// digits that are the value's exact decimal rounding (to nearest, ties to
// even) to some unit, the one with the finest unit, fixed form (with a
// fraction) before exponent form (two exponent digits, trailing zeros kept)
// on a tie.
std::string modelRootText(float value, int digits);

// How many ASCII digits a text holds.
int digitCount(const std::string& text);

}  // namespace calc::testing
