// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// libFuzzer: arbitrary bytes as the three coefficient texts, and as three
// singles' bit patterns. The only outcomes allowed are a CalcFault that
// names the first text that does not read (or none, from the arithmetic),
// or label texts of the right shape that are singleToText's writing of the
// singles solveQuadratic finds, and read back as those singles or, where a
// label could not hold their shortest texts, within half a unit of their
// last digit; the arithmetic alone faults only with its
// own three kinds and gives finite roots.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <variant>

#include "calc/quadratic.h"
#include "calc/roots.h"
#include "tests/calc/root_text_check.h"
#include "tests/calc/support.h"
#include "tests/fuzz/require.h"

namespace {

using fuzz::require;

// A root text must be singleToText's own writing of the root, and that
// writing what tests/calc/root_text_check.h asks of it.
void requireRootText(const std::string& text, float root)
{
    require(calc::singleToText(root) == text);
    require(calc::testing::checkRootText(root, text).fault.empty());
}

// Returns the outcome, or nothing for a fault of the arithmetic's own kinds.
std::variant<std::monostate, calc::RootOutcome> solve(float a, float b, float c)
{
    try {
        const calc::RootOutcome outcome = calc::solveQuadratic(a, b, c);
        if (const auto* roots = std::get_if<calc::TwoRoots>(&outcome))
            require(std::isfinite(roots->first) && std::isfinite(roots->second));
        return outcome;
    } catch (const calc::CalcFault& fault) {
        require(fault.kind() != calc::FaultKind::NotANumber);
        return {};
    }
}

void checkTexts(const std::string_view (&texts)[3])
{
    try {
        const calc::RootTexts roots = calc::calculateRoots(texts[0], texts[1], texts[2]);
        const auto outcome =
            solve(calc::textToSingle(texts[0]), calc::textToSingle(texts[1]), calc::textToSingle(texts[2]));
        require(std::holds_alternative<calc::RootOutcome>(outcome));
        const auto& solved = std::get<calc::RootOutcome>(outcome);
        if (const auto* two = std::get_if<calc::TwoRoots>(&solved)) {
            require(roots.message == calc::kClearedLabel);
            requireRootText(roots.firstRoot, two->first);
            requireRootText(roots.secondRoot, two->second);
        } else {
            require(roots.message == (std::holds_alternative<calc::EqualRoots>(solved) ? calc::kEqualRootsMessage
                                                                                       : calc::kNoRealRootsMessage));
            require(roots.firstRoot == calc::kClearedLabel && roots.secondRoot == calc::kClearedLabel);
        }
    } catch (const calc::CalcFault& fault) {
        // A reported fault is a correct answer to a bad equation. It names
        // the first text that does not read, with that text's own fault, or
        // no coefficient when all three read and the arithmetic faulted.
        for (const calc::Coefficient coefficient : {calc::Coefficient::A, calc::Coefficient::B, calc::Coefficient::C}) {
            try {
                calc::textToSingle(texts[static_cast<int>(coefficient)]);
            } catch (const calc::CalcFault& reading) {
                require(fault.coefficient() == coefficient && fault.kind() == reading.kind());
                return;
            }
        }
        require(!fault.coefficient() && fault.kind() != calc::FaultKind::NotANumber);
    }
}

}  // namespace

// The texts are separated by newlines; a missing one is empty. The first
// twelve bytes are also three singles, where all three are finite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view texts[3];
    for (std::string_view& text : texts) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    checkTexts(texts);

    float single[3];
    if (size >= sizeof single) {
        std::memcpy(single, data, sizeof single);
        if (std::isfinite(single[0]) && std::isfinite(single[1]) && std::isfinite(single[2]))
            solve(single[0], single[1], single[2]);
    }
    return 0;
}
