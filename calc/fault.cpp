// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/fault.h"

namespace calc {

// Maps fault kinds and coefficients to fixed names and letters, and carries both in an exception
// whose what() takes its message from faultKindName.
std::string_view faultKindName(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::NotANumber:
        return "NotANumber";
    case FaultKind::Overflow:
        return "Overflow";
    case FaultKind::DivisionByZero:
        return "DivisionByZero";
    case FaultKind::InvalidOperation:
        return "InvalidOperation";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; having no default
    // label lets compilers warn about an unhandled kind.
    return "UnknownFault";
}

char coefficientLetter(Coefficient coefficient) noexcept
{
    switch (coefficient) {
    case Coefficient::A:
        return 'a';
    case Coefficient::B:
        return 'b';
    case Coefficient::C:
        return 'c';
    }
    return '?';
}

// coefficient_ stays empty here, so callers must test coefficient() before dereferencing it.
CalcFault::CalcFault(FaultKind kind) noexcept : kind_(kind) {}

CalcFault::CalcFault(FaultKind kind, Coefficient coefficient) noexcept : kind_(kind), coefficient_(coefficient) {}

FaultKind CalcFault::kind() const noexcept
{
    return kind_;
}

std::optional<Coefficient> CalcFault::coefficient() const noexcept
{
    return coefficient_;
}

const char* CalcFault::what() const noexcept
{
    // Every name is a string literal, so data() is null-terminated.
    return faultKindName(kind_).data();
}

}  // namespace calc
