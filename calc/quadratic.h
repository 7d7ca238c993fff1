// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The arithmetic of the root calculation: a*x^2 + b*x + c = 0 over the
// reals, on numbers only (calculateRoots adds the texts).
//
// The coefficients, the discriminant D and the roots are binary32 values;
// every value between them is binary64, and every rounding is to nearest,
// ties to even:
//   D        <- single(b^2 - a*4*c)                     Overflow if too big
//   D > 0:  x1 <- single((-b + sqrt(D)) / (a + a)),
//           x2 <- single((-b - sqrt(D)) / (a + a))     TwoRoots{x1, x2};
//           x1 always takes +sqrt(D), whatever a's sign
//   D = 0:  -b / (a + a) is evaluated and checked, never stored: EqualRoots
//   D < 0:  no further arithmetic: NoRealRoots
// Each division by zero throws DivisionByZero, or InvalidOperation when its
// numerator is zero too; each store to single precision that exceeds the
// finite range throws Overflow. So a = 0 always faults. The first condition
// found is the one thrown; nothing after it runs.
//
// For finite a, b and c the result is either an outcome below or a thrown
// CalcFault, nothing else; roots are finite, and may be zeros of either sign.
#pragma once

#include <variant>

#include "calc/fault.h"

namespace calc {

// D > 0: both roots, in the order the window shows them.
struct TwoRoots {
    float first;   // x1, the root with +sqrt(D)
    float second;  // x2, the root with -sqrt(D)
};

// D = 0: one double root, which is not shown.
struct EqualRoots {};

// D < 0.
struct NoRealRoots {};

using RootOutcome = std::variant<TwoRoots, EqualRoots, NoRealRoots>;

// Throws CalcFault and nothing else; holds no state between calls.
RootOutcome solveQuadratic(float a, float b, float c);

}  // namespace calc
