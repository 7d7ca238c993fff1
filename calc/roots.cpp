// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/roots.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace calc {

// Every double must really be a binary64 rounded after each operation: no
// extended-precision intermediates, no fused multiply-add (the library is
// built with -ffp-contract=off).
static_assert(FLT_EVAL_METHOD == 0, "intermediates must be evaluated in their own type");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "singles and doubles must be IEEE 754 binary32 and binary64");

namespace {

// Stores a double as a single, to nearest with ties to even. The store is the
// only step that can overflow: double arithmetic on singles never does.
float storeSingle(double value)
{
    const float stored = static_cast<float>(value);
    if (std::isinf(stored))
        throw CalcFault(FaultKind::Overflow);
    return stored;
}

// The only faulting division conditions on finite operands.
double checkedDivide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalcFault(numerator == 0.0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return numerator / denominator;
}

// b^2 in double: exact for any single b, and what pow(b, 2) returns.
double square(float b)
{
    return static_cast<double>(b) * static_cast<double>(b);
}

}  // namespace

RootTexts calculateRoots(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const float a = textToSingle(aText);
    const float b = textToSingle(bText);
    const float c = textToSingle(cText);

    const double t = static_cast<double>(a) * 4.0 * static_cast<double>(c);  // both products exact
    const float d = storeSingle(square(b) - t);
    const double twoA = static_cast<double>(a) + static_cast<double>(a);
    const double minusB = -static_cast<double>(b);

    if (d > 0.0f) {
        const double sqrtD = std::sqrt(static_cast<double>(d));
        const float x1 = storeSingle(checkedDivide(minusB + sqrtD, twoA));
        const float x2 = storeSingle(checkedDivide(minusB - sqrtD, twoA));
        return {singleToText(x1), singleToText(x2), std::string(kClearedLabel)};
    }
    if (d == 0.0f) {
        // The double root is never shown, but its division still faults for a = 0.
        checkedDivide(minusB, twoA);
        return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kEqualRootsMessage)};
    }
    return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kNoRealRootsMessage)};
}

}  // namespace calc
