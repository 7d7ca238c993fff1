// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// libFuzzer: arbitrary bytes read as a coefficient, and as a single's bit
// pattern. Reading either faults or gives a finite single; the text written
// for a single is what tests/calc/root_text_check.h asks: the shortest text,
// which reads back as the same bits (zeros of both signs read back as +0,
// since both are written "0"), or where that would not fit a root label,
// one that reads back within half a unit of its last digit.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "tests/calc/root_text_check.h"
#include "tests/fuzz/require.h"

namespace {

using fuzz::require;

void requireRoundTrip(float value)
{
    require(calc::testing::checkRootText(value, calc::singleToText(value)).fault.empty());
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
