// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/quadratic.h"

#include <cmath>

#include "calc/binary_arithmetic.h"

namespace calc {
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

RootOutcome solveQuadratic(float a, float b, float c)
{
    const double t = static_cast<double>(a) * 4.0 * static_cast<double>(c);  // both products exact
    const float d = storeSingle(square(b) - t);
    const double twoA = static_cast<double>(a) + static_cast<double>(a);
    const double minusB = -static_cast<double>(b);

    if (d > 0.0f) {
        const double sqrtD = std::sqrt(static_cast<double>(d));
        const float x1 = storeSingle(checkedDivide(minusB + sqrtD, twoA));
        const float x2 = storeSingle(checkedDivide(minusB - sqrtD, twoA));
        return TwoRoots{x1, x2};
    }
    if (d == 0.0f) {
        // The double root is never shown, but its division still faults for a = 0.
        checkedDivide(minusB, twoA);
        return EqualRoots{};
    }
    return NoRealRoots{};
}

}  // namespace calc
