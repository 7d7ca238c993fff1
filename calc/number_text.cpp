// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "calc/binary_arithmetic.h"
#include "calc/fault.h"

namespace calc {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kMinusSign = "\u2212";
// What a Russian keyboard types in place of 'e' and 'E', and what its echo
// draws just like them.
constexpr std::string_view kCyrillicE = "\u0435";
constexpr std::string_view kCyrillicCapitalE = "\u0415";

// Every rounding boundary of binary32 (a midpoint between neighbouring
// singles) has at most 113 significant decimal digits: the smallest is an odd
// multiple of 2^-150, whose 105 digits grow by at most 8 for a 25-bit odd
// factor. Keeping 128 digits and replacing everything after them by one
// nonzero "sticky" digit therefore never moves a value across a boundary.
constexpr std::size_t kSignificantDigits = 128;

// Decimal orders beyond these round to infinity or zero whatever the digits:
// a value of order E lies in [10^(E-1), 10^E).
constexpr std::int64_t kOverflowOrder = 39;    // 10^39 > 3.40282347e38
constexpr std::int64_t kUnderflowOrder = -45;  // 10^-46 < 2^-150, half the least subnormal

// Exponents are read saturating at this magnitude: far beyond any order
// that can still give a finite nonzero single, and far from int64's limits.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// Clinger's fast path: an integer of at most 7 digits (below 2^24) and a
// power of ten up to 10^10 (5^10 < 2^24) are both exact singles, so one
// single-precision multiply or divide rounds their product exactly once
// (calc/binary_arithmetic.h: no wider intermediate to round first).
constexpr std::size_t kFastPathDigits = 7;
constexpr std::int64_t kFastPathPowers = 10;
constexpr std::array<float, kFastPathPowers + 1> kPowersOfTen{1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

[[noreturn]] void notANumber()
{
    throw CalcFault(FaultKind::NotANumber);
}

// Byte tests written out and forced inline: out-of-line string compares and
// calls made reading a short coefficient slower than std::from_chars itself.
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[gnu::always_inline]] inline bool takeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// A UTF-8 sequence of two or three bytes, compared byte by byte.
[[gnu::always_inline]] inline bool takeSequence(std::string_view& text, std::string_view sequence)
{
    if (text.size() < sequence.size() || text[0] != sequence[0] || text[1] != sequence[1] ||
        (sequence.size() == 3 && text[2] != sequence[2]))
        return false;
    text.remove_prefix(sequence.size());
    return true;
}

[[gnu::always_inline]] inline void skipBlanks(std::string_view& text)
{
    while (takeChar(text, ' ') || takeSequence(text, kNoBreakSpace)) {
    }
}

// True when a minus was taken; a plus or no sign gives false.
[[gnu::always_inline]] inline bool takeSign(std::string_view& text)
{
    if (takeChar(text, '-') || takeSequence(text, kMinusSign))
        return true;
    takeChar(text, '+');
    return false;
}

[[gnu::always_inline]] inline std::string_view takeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    const auto digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// The parts of a number text that carry its value.
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;  // saturated at +-kExponentCap
};

std::int64_t saturatedExponent(bool negative, std::string_view digits)
{
    std::int64_t value = 0;
    for (const char d : digits) {
        if (value < kExponentCap)
            value = value * 10 + (d - '0');
    }
    value = std::min(value, kExponentCap);
    return negative ? -value : value;
}

DecimalText parseDecimal(std::string_view text)
{
    DecimalText number;
    skipBlanks(text);
    number.negative = takeSign(text);
    number.integerDigits = takeDigits(text);
    if (takeChar(text, '.') || takeChar(text, ','))
        number.fractionDigits = takeDigits(text);
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        notANumber();
    if (takeChar(text, 'e') || takeChar(text, 'E') || takeSequence(text, kCyrillicE) ||
        takeSequence(text, kCyrillicCapitalE)) {
        const bool negativeExponent = takeSign(text);
        const auto digits = takeDigits(text);
        if (digits.empty())
            notANumber();
        number.exponent = saturatedExponent(negativeExponent, digits);
    }
    skipBlanks(text);
    if (!text.empty())
        notANumber();
    return number;
}

// Rounds a parsed magnitude to binary32. The significant digits are copied,
// at most kSignificantDigits of them plus a sticky digit, into a bounded
// buffer in the form d.ddd...e±NN that std::from_chars (correctly rounded,
// locale-free) reads.
float roundMagnitude(const DecimalText& number)
{
    const std::string_view whole = number.integerDigits;
    const std::string_view fraction = number.fractionDigits;

    // Locate the first nonzero digit and the decimal order it gives.
    std::int64_t order = 0;
    std::string_view headDigits;  // from the first nonzero digit on, in its own part
    std::string_view tailDigits;  // the fraction digits that follow, if it lies in the integer part
    if (const auto first = whole.find_first_not_of('0'); first != std::string_view::npos) {
        headDigits = whole.substr(first);
        tailDigits = fraction;
        order = static_cast<std::int64_t>(headDigits.size());
    } else if (const auto firstFraction = fraction.find_first_not_of('0'); firstFraction != std::string_view::npos) {
        headDigits = fraction.substr(firstFraction);
        order = -static_cast<std::int64_t>(firstFraction);
    } else {
        return 0.0f;
    }
    // Both terms are far inside int64: texts are shorter than 2^62, exponents capped.
    order += number.exponent;
    if (order > kOverflowOrder)
        throw CalcFault(FaultKind::Overflow);
    if (order < kUnderflowOrder)
        return 0.0f;

    if (headDigits.size() + tailDigits.size() <= kFastPathDigits) {
        const std::int64_t power = number.exponent - static_cast<std::int64_t>(fraction.size());
        if (power >= -kFastPathPowers && power <= kFastPathPowers) {
            std::uint32_t units = 0;
            for (const std::string_view part : {headDigits, tailDigits})
                for (const char d : part)
                    units = units * 10 + static_cast<std::uint32_t>(d - '0');
            const float exact = static_cast<float>(units);
            return power < 0 ? exact / kPowersOfTen[static_cast<std::size_t>(-power)]
                             : exact * kPowersOfTen[static_cast<std::size_t>(power)];
        }
    }

    std::array<char, kSignificantDigits + 16> buffer;
    char* out = buffer.data();
    *out++ = headDigits.front();
    *out++ = '.';
    std::size_t kept = 1;
    bool sticky = false;
    for (const std::string_view part : {headDigits.substr(1), tailDigits}) {
        const std::size_t take = std::min(part.size(), kSignificantDigits - kept);
        out = std::copy_n(part.data(), take, out);
        kept += take;
        sticky = sticky || part.find_first_not_of('0', take) != std::string_view::npos;
    }
    if (sticky)
        *out++ = '1';
    *out++ = 'e';
    const auto [exponentEnd, exponentError] = std::to_chars(out, buffer.data() + buffer.size(), order - 1);
    (void)exponentError;  // at most three characters: the buffer has room

    float magnitude = 0.0f;
    const auto [end, error] = std::from_chars(buffer.data(), exponentEnd, magnitude);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars stores nothing either way: the order tells which way it went.
        if (order > 0)
            throw CalcFault(FaultKind::Overflow);
        return 0.0f;
    }
    return magnitude;
}

// The shortest form of a single takes at most 15 characters
// ("-1.17549435e-38"): written in place, within the short-string buffer.
constexpr std::size_t kShortestTextLimit = 15;

// Below this, a whole single's shortest text is its integer digits.
constexpr float kWholeTextLimit = 1e5f;

// Digits kept in exponent form: the exponent's two take the rest.
constexpr int kExponentFormDigits = kRootTextDigits - 2;

// Fixed form keeps at least as many significant digits as exponent form,
// and a fraction digit, for decimal orders from -2 (0,0ddddddd) to 7.
constexpr int kLeastFixedOrder = kExponentFormDigits - kRootTextDigits;
constexpr int kMostFixedOrder = kRootTextDigits - 2;

int countDigits(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), isDigit));
}

// floor(log10 |v|), read off v's shortest text: its digits never cross a
// power of ten that v does not, or that power itself would be shortest.
int decimalOrder(std::string_view shortest)
{
    if (const auto mark = shortest.find('e'); mark != std::string_view::npos) {
        int exponent = 0;
        const char* first = shortest.data() + mark + 1;
        first += *first == '+';  // from_chars takes a '-' but no '+'
        std::from_chars(first, shortest.data() + shortest.size(), exponent);
        return exponent;
    }
    takeChar(shortest, '-');
    const std::size_t point = std::min(shortest.find('.'), shortest.size());
    if (point != 1 || shortest.front() != '0')
        return static_cast<int>(point) - 1;
    return -static_cast<int>(shortest.find_first_not_of('0', point + 1) - point);
}

// |value| at the given decimal order, to kRootTextDigits digits in all,
// rounded from the exact value to nearest, ties to even.
std::string fittedText(float value, int order)
{
    std::array<char, kShortestTextLimit> text;
    char* out = text.data();
    if (value < 0)
        *out++ = '-';
    const auto end = text.data() + text.size();
    if (order < kLeastFixedOrder || order > kMostFixedOrder) {
        // Exactly rounded, and already in the exponent form of the shortest texts.
        out = std::to_chars(out, end, std::fabs(value), std::chars_format::scientific, kExponentFormDigits - 1).ptr;
        std::replace(text.data(), out, '.', ',');
        return std::string(text.data(), out);
    }
    // kRootTextDigits digits from the first significant one, or from the
    // units' place below 1, exactly rounded from the single (to_chars rounds
    // the exact value, ties to even). From order 1 on, a carry into the next
    // order would add a digit, whose place the last one gives up; only
    // orders below 1 come here (from 1 on a single's shortest text fits),
    // where 0,99999999... rounds to 1,00000000, as many digits.
    const double magnitude = std::fabs(value);
    const int fraction = kRootTextDigits - 1 - std::max(order, 0);
    char* const first = out;
    out = std::to_chars(first, end, magnitude, std::chars_format::fixed, fraction).ptr;
    if (countDigits(std::string_view(first, static_cast<std::size_t>(out - first))) > kRootTextDigits)
        out = std::to_chars(first, end, magnitude, std::chars_format::fixed, fraction - 1).ptr;
    std::replace(first, out, '.', ',');
    return std::string(text.data(), out);
}

}  // namespace

float textToSingle(std::string_view text)
{
    const DecimalText number = parseDecimal(text);
    const float magnitude = roundMagnitude(number);
    return number.negative ? -magnitude : magnitude;
}

std::string singleToText(float value)
{
    if (value == 0.0f)
        return "0";  // both zeros: a "-0" root would only puzzle the reader
    // Whole numbers below 10^5, the textbook roots, are their own digits:
    // an exponent form is never shorter for them (10000 against 1e+04), and
    // an integer conversion is several times quicker than finding that out.
    if (std::fabs(value) < kWholeTextLimit) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<float>(whole) == value) {
            std::array<char, kShortestTextLimit> digits;
            return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr);
        }
    }
    std::array<char, kShortestTextLimit> shortest;
    const auto [end, error] = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value);
    (void)error;
    const std::string_view text(shortest.data(), static_cast<std::size_t>(end - shortest.data()));
    // Most roots are short: a text of no more characters than digits allowed fits.
    if (text.size() > static_cast<std::size_t>(kRootTextDigits) && countDigits(text) > kRootTextDigits)
        return fittedText(value, decimalOrder(text));
    std::replace(shortest.data(), end, '.', ',');
    return std::string(shortest.data(), end);
}

}  // namespace calc
