// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The faults of the root calculation.
//
// A conversion or an arithmetic step either succeeds or throws a CalcFault
// naming what went wrong; nothing else is thrown by this library.
#pragma once

#include <exception>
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

class CalcFault : public std::exception {
public:
    explicit CalcFault(FaultKind kind) noexcept;

    FaultKind kind() const noexcept;
    // The kind's name (faultKindName), so a stray report still says what it was.
    const char* what() const noexcept override;

private:
    FaultKind kind_;
};

}  // namespace calc
