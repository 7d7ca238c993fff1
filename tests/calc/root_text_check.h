// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What every text singleToText writes for a finite single must be, checked
// on the exact decimal value of the single (all its digits, from
// std::to_chars at a precision beyond any single's), not by the writer's
// own rounding. Header-only and free of GMP, for the full sweep and the
// fuzzers alike.
//   - Its shape: an optional '-', digits with at most one ',', an optional
//     exponent "e+NN" or "e-NN", and at most kRootTextDigits digits in all.
//   - Where the shortest text that reads back as the single fits in those
//     digits, it is that text, and it reads back bit for bit.
//   - Otherwise it has exactly kRootTextDigits digits, reads back without a
//     fault, and names a value within half a unit of its last digit of the
//     single (the even last digit on a tie): the exact value correctly
//     rounded.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "tests/calc/support.h"

namespace calc::testing {

enum class RootTextKind { Shortest, Shortened };

struct RootTextVerdict {
    RootTextKind kind = RootTextKind::Shortest;
    std::string fault;  // empty when the text is right
};

namespace text_check_detail {

struct ParsedText {
    bool negative = false;
    std::string digits;  // the mantissa's, without the separator
    int fractionDigits = 0;
    int exponent = 0;
    bool wellFormed = false;
};

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline ParsedText parse(std::string_view text)
{
    ParsedText parsed;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        parsed.negative = true;
        ++i;
    }
    bool separator = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == ',' && !separator)); ++i) {
        if (text[i] == ',')
            separator = true;
        else {
            parsed.digits += text[i];
            parsed.fractionDigits += separator;
        }
    }
    if (parsed.digits.empty() || (separator && parsed.fractionDigits == 0))
        return parsed;
    if (i < text.size()) {
        const std::string_view mark = text.substr(i);
        if (mark.size() != 4 || mark[0] != 'e' || (mark[1] != '+' && mark[1] != '-') || !isDigit(mark[2]) ||
            !isDigit(mark[3]))
            return parsed;
        parsed.exponent = (mark[2] - '0') * 10 + (mark[3] - '0');
        if (mark[1] == '-')
            parsed.exponent = -parsed.exponent;
    }
    parsed.wellFormed = true;
    return parsed;
}

// Digits enough for the exact value of any single: the longest, just
// below the least normal, has 112 significant digits.
constexpr int kExactDigits = 120;

// Whether digits * 10^scale is the exact value of magnitude rounded to the
// nearest multiple of 10^scale, the even one on a tie; digits has at most
// kRootTextDigits digits.
inline bool isCorrectlyRounded(float magnitude, std::uint64_t units, int scale)
{
    std::array<char, kExactDigits + 16> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kExactDigits)
                         .ptr;
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto mark = exact.find('e');
    int order = 0;
    const char* exponentStart = exact.data() + mark + 1 + (exact[mark + 1] == '+');
    std::from_chars(exponentStart, exact.data() + exact.size(), order);
    std::string digits(1, exact[0]);
    digits.append(exact.substr(2, mark - 2));
    // The digits at or above the unit 10^scale give the truncation, the rest
    // the remainder in units; with none above, the remainder is below a tenth.
    const int above = order - scale + 1;
    std::uint64_t truncated = 0;
    for (int i = 0; i < above; ++i)
        truncated = truncated * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)] - '0');
    const std::string_view remainder =
        std::string_view(digits).substr(static_cast<std::size_t>(std::clamp(above, 0, kExactDigits + 1)));
    const char first = above < 0 ? '0' : remainder[0];
    const bool restNonzero = remainder.find_first_not_of('0', 1) != std::string_view::npos;
    if (first < '5')
        return units == truncated;
    if (first > '5' || restNonzero)
        return units == truncated + 1;
    return units == (truncated % 2 == 0 ? truncated : truncated + 1);  // a tie
}

// The shortest text that reads back as the value, as the window writes it.
inline std::string shortestText(float value)
{
    if (value == 0.0f)
        return std::string(1, '0');
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace text_check_detail

inline RootTextVerdict checkRootText(float value, std::string_view text)
{
    using namespace text_check_detail;
    RootTextVerdict verdict;
    const ParsedText parsed = parse(text);
    if (!parsed.wellFormed)
        return {verdict.kind, "is not of the root text shape"};
    const auto digits = std::count_if(text.begin(), text.end(), isDigit);
    if (digits > kRootTextDigits)
        return {verdict.kind, "has more digits than kRootTextDigits"};

    const std::string shortest = shortestText(value);
    if (text == shortest) {
        if (bitsOf(textToSingle(text)) != roundTripBits(bitsOf(value)))
            return {verdict.kind, "is the shortest text but does not read back bit for bit"};
        return verdict;
    }
    verdict.kind = RootTextKind::Shortened;
    if (std::count_if(shortest.begin(), shortest.end(), isDigit) <= kRootTextDigits)
        return {verdict.kind, "is not the shortest text " + shortest + ", which fits"};
    if (digits != kRootTextDigits)
        return {verdict.kind, "keeps fewer digits than fit"};
    if (parsed.negative != std::signbit(value))
        return {verdict.kind, "has the wrong sign"};
    try {
        if (!std::isfinite(textToSingle(text)))
            return {verdict.kind, "reads back as no finite single"};
    } catch (const CalcFault& fault) {
        return {verdict.kind, std::string("reads back with fault ") + fault.what()};
    }
    std::uint64_t units = 0;
    for (const char d : parsed.digits)
        units = units * 10 + static_cast<std::uint64_t>(d - '0');
    if (!isCorrectlyRounded(std::fabs(value), units, parsed.exponent - parsed.fractionDigits))
        return {verdict.kind, "is not within half a unit of its last digit of " + shortest};
    return verdict;
}

}  // namespace calc::testing
