// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/roots.h"

#include <type_traits>

namespace calc {
namespace {

RootTexts rootTexts(const RootOutcome& outcome)
{
    return std::visit(
        [](const auto& roots) -> RootTexts {
            using Outcome = std::decay_t<decltype(roots)>;
            if constexpr (std::is_same_v<Outcome, TwoRoots>)
                return {singleToText(roots.first), singleToText(roots.second), std::string(kClearedLabel)};
            else if constexpr (std::is_same_v<Outcome, EqualRoots>)
                return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kEqualRootsMessage)};
            else
                return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kNoRealRootsMessage)};
        },
        outcome);
}

}  // namespace

RootTexts calculateRoots(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const float a = textToSingle(aText);
    const float b = textToSingle(bText);
    const float c = textToSingle(cText);
    return rootTexts(solveQuadratic(a, b, c));
}

}  // namespace calc
