// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A slow, exact model of the root calculation on rationals (GMP), for
// differential tests: every double and single rounding is done by hand on
// exact values, so the compiled arithmetic is checked, not restated.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

#include "calc/roots.h"

namespace calc::testing {

struct BinaryFormat {
    int precision;  // significand bits, the hidden one included
    int minExponent;
    int maxExponent;
};
inline constexpr BinaryFormat kBinary32{24, -126, 127};
inline constexpr BinaryFormat kBinary64{53, -1022, 1023};

// x rounded to nearest, ties to even, into the format (subnormals
// included); nullopt when the rounded magnitude exceeds the largest finite.
std::optional<mpq_class> roundTo(const mpq_class& x, BinaryFormat format);

// The binary64 nearest to the square root of a positive binary64 value.
mpq_class sqrtToDouble(const mpq_class& x);

// A coefficient as the model sees it: its exact decimal value, or none
// when its text is not a number.
using ExactCoefficient = std::optional<mpq_class>;

// What the calculation must give: a fault, or the three label texts.
struct ExpectedOutcome {
    std::optional<FaultKind> fault;
    RootTexts texts;
};

ExpectedOutcome modelCalculation(const ExactCoefficient& a, const ExactCoefficient& b, const ExactCoefficient& c);

}  // namespace calc::testing
