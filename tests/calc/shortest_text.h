// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// An exact model of singleToText, written from its definition alone on
// rationals (GMP), so that the writer is checked without calling it or any
// other number-to-text conversion, the library's or the standard library's.
// Of all decimal texts that round back to the single: the fewest characters,
// fixed or exponent form (fixed on a tie), then the one nearest the value
// (even last digit on a tie); ',' for the separator; both zeros "0"; "inf",
// "-inf", "nan" and "-nan" for the rest.
#pragma once

#include <string>

namespace calc::testing {

std::string modelSingleText(float value);

}  // namespace calc::testing
