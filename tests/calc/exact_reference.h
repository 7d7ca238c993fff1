// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A slow, exact model of the root calculation on rationals (GMP), for
// differential tests: every double and single rounding is done by hand on
// exact values, so the compiled arithmetic is checked, not restated.
// Nothing here calls the library; only its types and texts are shared.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <variant>

#include "calc/roots.h"
#include "tests/calc/support.h"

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

// A coefficient as the model sees it: its exact decimal value and whether
// its text is signed negative (which only a zero needs), or none when its
// text is not a number.
struct ExactNumber {
    mpq_class value;
    bool negative;
};
using ExactCoefficient = std::optional<ExactNumber>;

// textToSingle of a text with this exact value.
Expected<float> modelCoefficient(const ExactCoefficient& exact);

// solveQuadratic, with every double and single rounding done by hand.
Expected<RootOutcome> modelSolve(float a, float b, float c);

// calculateRoots of three texts with these exact values; the roots' texts
// come from modelRootText, not from the library's writer.
Expected<RootTexts> modelCalculation(const ExactCoefficient& a, const ExactCoefficient& b, const ExactCoefficient& c);

}  // namespace calc::testing
