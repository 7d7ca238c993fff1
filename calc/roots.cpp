// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/roots.h"

namespace calc {

RootTexts calculateRoots(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const float a = textToSingle(aText);
    const float b = textToSingle(bText);
    const float c = textToSingle(cText);
    const RootOutcome outcome = solveQuadratic(a, b, c);

    if (const auto* roots = std::get_if<TwoRoots>(&outcome))
        return {singleToText(roots->first), singleToText(roots->second), std::string(kClearedLabel)};
    if (std::holds_alternative<EqualRoots>(outcome))
        return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kEqualRootsMessage)};
    return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kNoRealRootsMessage)};
}

}  // namespace calc
