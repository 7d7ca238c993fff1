// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// libFuzzer: arbitrary bytes as the three coefficient texts. The only
// outcomes allowed are a CalcFault, or label texts of the right shape whose
// roots read back as exactly the singles they were written from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/roots.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A root text must be singleToText's own writing of the single it reads as.
void requireExactRoot(const std::string& text)
{
    require(calc::singleToText(calc::textToSingle(text)) == text);
}

}  // namespace

// The texts are separated by newlines; a missing one is empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view texts[3];
    for (std::string_view& text : texts) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    try {
        const calc::RootTexts roots = calc::calculateRoots(texts[0], texts[1], texts[2]);
        if (roots.message == calc::kClearedLabel) {
            requireExactRoot(roots.firstRoot);
            requireExactRoot(roots.secondRoot);
        } else {
            require(roots.message == calc::kEqualRootsMessage || roots.message == calc::kNoRealRootsMessage);
            require(roots.firstRoot == calc::kClearedLabel && roots.secondRoot == calc::kClearedLabel);
        }
    } catch (const calc::CalcFault&) {
        // A reported fault is a correct answer to a bad equation.
    }
    return 0;
}
