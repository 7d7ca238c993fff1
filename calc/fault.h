// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The faults of the root calculation.
//
// A conversion or an arithmetic step either succeeds or throws a CalcFault
// naming what went wrong. Beyond it this library throws only std::bad_alloc,
// where making a text runs out of memory.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

namespace calc {

enum class FaultKind {
    NotANumber,        // a coefficient text is not a number
    Overflow,          // a value beyond the single-precision range
    DivisionByZero,    // a non-zero value divided by zero
    InvalidOperation,  // zero divided by zero
};

// The kind's own name, as written above: "NotANumber", "Overflow", ...
std::string_view faultKindName(FaultKind kind) noexcept;

// The coefficients of a*x^2 + b*x + c, in the order they are read.
enum class Coefficient { A, B, C };

// The coefficient's letter as the equation writes it: 'a', 'b' or 'c'.
char coefficientLetter(Coefficient coefficient) noexcept;

class CalcFault : public std::exception {
public:
    // A fault of the arithmetic, or of a text read on its own.
    explicit CalcFault(FaultKind kind) noexcept;
    // A fault in reading that coefficient's text.
    CalcFault(FaultKind kind, Coefficient coefficient) noexcept;

    FaultKind kind() const noexcept;
    // The coefficient whose text faulted, when calculateRoots read it;
    // none for a fault of the arithmetic.
    std::optional<Coefficient> coefficient() const noexcept;
    // The kind's name (faultKindName), so a stray report still says what it was.
    const char* what() const noexcept override;

private:
    FaultKind kind_;
    std::optional<Coefficient> coefficient_;
};

}  // namespace calc
