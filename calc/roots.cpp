// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/roots.h"

namespace calc {
namespace {

// textToSingle, with a fault naming the coefficient whose text it read.
float readCoefficient(std::string_view text, Coefficient coefficient)
{
    try {
        return textToSingle(text);
    } catch (const CalcFault& fault) {
        // Throws a new fault with the same kind, so NotANumber and Overflow stay distinct and only
        // the coefficient is added.
        throw CalcFault(fault.kind(), coefficient);
    }
}

}  // namespace

RootTexts calculateRoots(std::string_view aText, std::string_view bText, std::string_view cText)
{
    // Separate statements fix the reading order. As arguments of one call the order would be
    // unspecified, and with two bad texts either could be the one named.
    const float a = readCoefficient(aText, Coefficient::A);
    const float b = readCoefficient(bText, Coefficient::B);
    const float c = readCoefficient(cText, Coefficient::C);
    const RootOutcome outcome = solveQuadratic(a, b, c);

    // A root of -0 shows as "0": coefficients -1, 1, 0 give -0 and 1, written "0" and "1".
    if (const auto* roots = std::get_if<TwoRoots>(&outcome))
        return {singleToText(roots->first), singleToText(roots->second), std::string(kClearedLabel)};
    if (std::holds_alternative<EqualRoots>(outcome))
        return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kEqualRootsMessage)};
    return {std::string(kClearedLabel), std::string(kClearedLabel), std::string(kNoRealRootsMessage)};
}

}  // namespace calc
