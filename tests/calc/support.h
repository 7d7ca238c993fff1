// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Small helpers shared by the number tests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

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

// A text as a failure message shows it: quoted, long ones cut in the middle.
inline std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= 2 * kShown)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "..." + std::string(text.substr(text.size() - kShown)) +
           "\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace calc::testing
