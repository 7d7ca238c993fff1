// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// An exact model of singleToText, written from its definition alone and on
// rationals (GMP), so that the formatter is checked without calling it or
// any other conversion, the library's or the standard library's: of all decimal texts that round back
// to the single, the fewest characters, fixed or exponent form (fixed on a
// tie), then the nearest to the value (even last digit on a tie); ','
// for the separator; both zeros "0".
#pragma once

#include <string>

namespace calc::testing {

std::string modelSingleText(float value);

}  // namespace calc::testing
