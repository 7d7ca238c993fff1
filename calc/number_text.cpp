#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "calc/fault.h"

namespace calc {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kMinusSign = "\u2212";

// Every rounding boundary of binary32 (a midpoint between neighbouring
// singles) has at most 113 significant decimal digits: the smallest is an odd
// multiple of 2^-150, whose 105 digits grow by at most 8 for a 25-bit odd
// factor. Keeping 128 digits and replacing everything after them by one
// nonzero "sticky" digit therefore never moves a value across a boundary.
constexpr std::size_t kSignificantDigits = 128;

// Decimal orders beyond these round to infinity or zero whatever the digits:
// a value of order E lies in [10^(E-1), 10^E).
constexpr std::int64_t kOverflowOrder = 39;   // 10^39 > 3.40282347e38
constexpr std::int64_t kUnderflowOrder = -45;  // 10^-46 < 2^-150, half the least subnormal

// Exponents are read saturating at this magnitude: far beyond any order
// that can still give a finite nonzero single, and far from int64's limits.
constexpr std::int64_t kExponentCap = 1'000'000'000;

[[noreturn]] void notANumber()
{
    throw CalcFault(FaultKind::NotANumber);
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void skipBlanks(std::string_view& text)
{
    while (takePrefix(text, " ") || takePrefix(text, kNoBreakSpace)) {
    }
}

// True when a minus was taken; a plus or no sign gives false.
bool takeSign(std::string_view& text)
{
    if (takePrefix(text, "-") || takePrefix(text, kMinusSign))
        return true;
    takePrefix(text, "+");
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view takeDigits(std::string_view& text)
{
    const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
    const auto digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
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
    if (takePrefix(text, ".") || takePrefix(text, ","))
        number.fractionDigits = takeDigits(text);
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        notANumber();
    if (takePrefix(text, "e") || takePrefix(text, "E")) {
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

bool isNonzeroDigit(char c)
{
    return c != '0';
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
    if (const auto first = std::find_if(whole.begin(), whole.end(), isNonzeroDigit); first != whole.end()) {
        headDigits = whole.substr(static_cast<std::size_t>(first - whole.begin()));
        tailDigits = fraction;
        order = static_cast<std::int64_t>(headDigits.size());
    } else if (const auto firstFraction = std::find_if(fraction.begin(), fraction.end(), isNonzeroDigit);
               firstFraction != fraction.end()) {
        const auto leadingZeros = firstFraction - fraction.begin();
        headDigits = fraction.substr(static_cast<std::size_t>(leadingZeros));
        order = -static_cast<std::int64_t>(leadingZeros);
    } else {
        return 0.0f;
    }
    // Both terms are far inside int64: texts are shorter than 2^62, exponents capped.
    order += number.exponent;
    if (order > kOverflowOrder)
        throw CalcFault(FaultKind::Overflow);
    if (order < kUnderflowOrder)
        return 0.0f;

    std::array<char, kSignificantDigits + 16> buffer{};
    char* out = buffer.data();
    std::size_t kept = 0;
    bool sticky = false;
    for (const std::string_view part : {headDigits, tailDigits}) {
        const std::size_t take = std::min(part.size(), kSignificantDigits - kept);
        for (std::size_t i = 0; i < take; ++i) {
            *out++ = part[i];
            if (kept + i == 0)
                *out++ = '.';
        }
        kept += take;
        sticky = sticky || std::any_of(part.begin() + static_cast<std::ptrdiff_t>(take), part.end(), isNonzeroDigit);
    }
    if (sticky)
        *out++ = '1';
    *out++ = 'e';
    const auto [exponentEnd, exponentError] =
        std::to_chars(out, buffer.data() + buffer.size(), order - 1);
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
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;  // the shortest form of a float takes at most 15 characters
    std::replace(buffer.data(), end, '.', ',');
    return std::string(buffer.data(), end);
}

}  // namespace calc
