// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The root calculation the window runs: three coefficient texts in, the
// texts of the three result labels out.
//
//   a, b, c  <- textToSingle of the three texts, in that order; the first
//               bad text's fault is the one thrown, naming its coefficient
//   outcome  <- solveQuadratic(a, b, c) (calc/quadratic.h), whose faults
//               are thrown as they are
//   texts    <- TwoRoots:    singleToText(x1), singleToText(x2), " "
//               EqualRoots:  " ", " ", "Корни одинаковые"
//               NoRealRoots: " ", " ", "Действительных корней нет"
// Both roots are computed and checked before any text is made, so a fault
// leaves nothing half written.
#pragma once

#include <string>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "calc/quadratic.h"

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

// Throws CalcFault for a bad equation: one that names the coefficient when
// reading its text faults, one that names none when the arithmetic does.
// Making the texts allocates, so std::bad_alloc can be thrown too. Holds no
// state between calls.
RootTexts calculateRoots(std::string_view a, std::string_view b, std::string_view c);

}  // namespace calc
