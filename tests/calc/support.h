// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Small helpers shared by the number tests.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "calc/fault.h"
#include "calc/quadratic.h"
#include "calc/roots.h"

namespace calc::testing {

// Bit patterns, so tests compare exact values and signed zeros.
inline std::uint32_t bitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

inline float singleFromBits(std::uint32_t bits)
{
    return std::bit_cast<float>(bits);
}

// What textToSingle(singleToText(value)) must give, as bits: the value
// itself, except that both zeros are written "0" and read back as +0.
inline std::uint32_t roundTripBits(std::uint32_t bits)
{
    return bits == 0x80000000u ? 0u : bits;
}

// A text as a failure message shows it: quoted, long ones cut in the middle
// (named apart from std::quoted, which argument lookup would pick instead).
inline std::string quotedText(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= 2 * kShown)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "..." + std::string(text.substr(text.size() - kShown)) +
           "\" (" + std::to_string(text.size()) + " bytes)";
}

// What a step gives: the fault it throws, or its result.
template <typename Result>
using Expected = std::variant<FaultKind, Result>;

template <typename Step>
auto outcomeOf(Step&& step) -> Expected<decltype(step())>
{
    try {
        return step();
    } catch (const CalcFault& fault) {
        return fault.kind();
    }
}

// One line that names a result exactly, for comparing and for failure
// messages: singles as bit patterns (with their value), texts quoted.
inline std::string describe(float value)
{
    char line[40];
    std::snprintf(line, sizeof line, "0x%08x (%.9g)", static_cast<unsigned>(bitsOf(value)), static_cast<double>(value));
    return line;
}

inline std::string describe(FaultKind kind)
{
    return "fault " + std::string(faultKindName(kind));
}

inline std::string describe(const RootOutcome& outcome)
{
    if (const auto* roots = std::get_if<TwoRoots>(&outcome))
        return "TwoRoots " + describe(roots->first) + " " + describe(roots->second);
    return std::holds_alternative<EqualRoots>(outcome) ? "EqualRoots" : "NoRealRoots";
}

inline std::string describe(const RootTexts& texts)
{
    return quotedText(texts.firstRoot) + " " + quotedText(texts.secondRoot) + " " + quotedText(texts.message);
}

template <typename Result>
std::string describe(const Expected<Result>& outcome)
{
    return std::visit([](const auto& either) { return describe(either); }, outcome);
}

}  // namespace calc::testing
