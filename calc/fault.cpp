// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/fault.h"

namespace calc {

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
    return "UnknownFault";
}

CalcFault::CalcFault(FaultKind kind) noexcept : kind_(kind) {}

FaultKind CalcFault::kind() const noexcept
{
    return kind_;
}

const char* CalcFault::what() const noexcept
{
    // Every name is a string literal, so data() is null-terminated.
    return faultKindName(kind_).data();
}

}  // namespace calc
