// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The quadratic root calculation: a*x^2 + b*x + c = 0 over the reals.
//
// The coefficients, the discriminant D and the roots are binary32 values;
// every value between them is binary64, and every rounding is to nearest,
// ties to even:
//   a, b, c  <- textToSingle of the three texts, in that order; the first
//               bad text's fault is the one thrown
//   D        <- single(b^2 - a*4*c)                     Overflow if too big
//   D > 0:  x1 <- single((-b + sqrt(D)) / (a + a)),
//           x2 <- single((-b - sqrt(D)) / (a + a))     both checked before
//           any text is made; x1 always takes +sqrt(D), whatever a's sign
//   D = 0:  -b / (a + a) is evaluated and checked, never stored or shown
//   D < 0:  no further arithmetic
// Each division by zero throws DivisionByZero, or InvalidOperation when its
// numerator is zero too; each store to single precision that exceeds the
// finite range throws Overflow. So a = 0 always faults.
#pragma once

#include <string>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"

namespace calc {

// What the window shows after a successful calculation. A cleared label
// gets " " (one space), never the empty text.
struct RootTexts {
    std::string firstRoot;   // korni1: the root with +sqrt(D)
    std::string secondRoot;  // korni2: the root with -sqrt(D)
    std::string message;     // korni3
};

inline constexpr std::string_view kClearedLabel = " ";
inline constexpr std::string_view kEqualRootsMessage = "Корни одинаковые";
inline constexpr std::string_view kNoRealRootsMessage = "Действительных корней нет";

// Throws CalcFault and nothing else; holds no state between calls.
RootTexts calculateRoots(std::string_view a, std::string_view b, std::string_view c);

}  // namespace calc
