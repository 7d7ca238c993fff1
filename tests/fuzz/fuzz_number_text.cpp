// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// libFuzzer: arbitrary bytes read as a coefficient, and as a single's bit
// pattern. Reading either faults or gives a finite single; writing a single
// and reading the text back gives the same bits (zeros of both signs read
// back as +0, since both are written "0").
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "tests/calc/support.h"
#include "tests/fuzz/require.h"

namespace {

using fuzz::require;

void requireRoundTrip(float value)
{
    using calc::testing::bitsOf;
    require(bitsOf(calc::textToSingle(calc::singleToText(value))) == calc::testing::roundTripBits(bitsOf(value)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const float value = calc::textToSingle(text);
        require(std::isfinite(value));
        requireRoundTrip(value);
    } catch (const calc::CalcFault& fault) {
        require(fault.kind() == calc::FaultKind::NotANumber || fault.kind() == calc::FaultKind::Overflow);
    }
    if (size >= sizeof(std::uint32_t)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        const float value = std::bit_cast<float>(bits);
        if (std::isfinite(value))
            requireRoundTrip(value);
    }
    return 0;
}
