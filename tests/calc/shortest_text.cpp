// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "tests/calc/shortest_text.h"

#include <gmpxx.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace calc::testing {
namespace {

// Powers of ten, kept: the model asks for the same few again and again.
const mpq_class& powerOfTen(long exponent)
{
    constexpr long kLeast = -80, kMost = 80;  // beyond any single's digits
    static const std::vector<mpq_class> powers = [] {
        std::vector<mpq_class> table;
        for (long e = kLeast; e <= kMost; ++e) {
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(e)));
            table.push_back(e >= 0 ? mpq_class(power) : mpq_class(1, power));
        }
        return table;
    }();
    return powers.at(static_cast<std::size_t>(exponent - kLeast));
}

// floor(log10(v)) for v > 0.
long decimalOrder(const mpq_class& v)
{
    long order = static_cast<long>(std::floor(std::log10(v.get_d())));
    while (v < powerOfTen(order))
        --order;
    while (v >= powerOfTen(order + 1))
        ++order;
    return order;
}

// units * 10^scale written out in fixed or exponent form, '.' separated.
std::string fixedText(const mpz_class& units, long scale)
{
    std::string digits = units.get_str();
    if (scale >= 0)
        return digits + std::string(static_cast<std::size_t>(scale), '0');
    const auto fraction = static_cast<std::size_t>(-scale);
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    digits.insert(digits.size() - fraction, ".");
    return digits;
}

std::string exponentText(const mpz_class& units, long scale)
{
    std::string digits = units.get_str();
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    const long exponent = scale + static_cast<long>(digits.size()) - 1;
    if (digits.size() > 1)
        digits.insert(1, ".");
    const std::string magnitude = std::to_string(std::labs(exponent));
    return digits + (exponent < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

// The values that round to a positive single v: everything strictly
// between the midpoints to its neighbours, and the midpoints themselves
// when v's significand is even (ties go to even).
struct RoundingInterval {
    mpq_class low, high;
    bool closed;

    bool holds(const mpq_class& x) const { return closed ? low <= x && x <= high : low < x && x < high; }
};

RoundingInterval roundingInterval(float v)
{
    const float below = std::nextafter(v, 0.0f);
    // Above the largest single, the next step would be 2^128.
    const mpq_class above = v == std::numeric_limits<float>::max() ? mpq_class(mpz_class(1) << 128)
                                                                   : mpq_class(std::nextafter(v, HUGE_VALF));
    const bool even = (std::bit_cast<std::uint32_t>(v) & 1u) == 0;
    return {(mpq_class(v) + below) / 2, (mpq_class(v) + above) / 2, even};
}

// Of the multiples of 10^scale next to v, the one that rounds back to v,
// the nearer if both do (the even one on a tie).
std::optional<mpz_class> nearestRoundTrip(const mpq_class& v, const RoundingInterval& interval, long scale)
{
    const mpq_class& unit = powerOfTen(scale);
    const mpq_class scaled = v / unit;
    mpz_class below;
    mpz_fdiv_q(below.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const mpz_class above = below + 1;
    const bool belowFits = interval.holds(below * unit);
    const bool aboveFits = interval.holds(above * unit);
    if (belowFits && aboveFits) {
        const int side = cmp(scaled - below, above - scaled);
        if (side != 0)
            return side < 0 ? below : above;
        return mpz_even_p(below.get_mpz_t()) ? below : above;
    }
    if (belowFits)
        return below;
    if (aboveFits)
        return above;
    return std::nullopt;
}

// v / 10^scale rounded to the nearest integer, the even one on a tie.
mpz_class roundedUnits(const mpq_class& v, long scale)
{
    const mpq_class scaled = v / powerOfTen(scale);
    mpz_class below;
    mpz_fdiv_q(below.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const int side = cmp(scaled - below, mpq_class(1, 2));
    return side > 0 || (side == 0 && mpz_odd_p(below.get_mpz_t())) ? mpz_class(below + 1) : below;
}

void useComma(std::string& text)
{
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
}

}  // namespace

int digitCount(const std::string& text)
{
    int count = 0;
    for (const char c : text)
        count += c >= '0' && c <= '9';
    return count;
}

std::string modelRootText(float value, int digits)
{
    std::string shortest = modelSingleText(value);
    if (digitCount(shortest) <= digits)
        return shortest;
    const mpq_class v(std::fabs(value));
    // Exponent form: two exponent digits leave the rest to the mantissa,
    // which keeps its zeros; a rounding up to the next power of ten moves
    // the exponent, not the digit count.
    const int kept = digits - 2;
    long order = decimalOrder(v);
    long scale = order - kept + 1;
    mpz_class units = roundedUnits(v, scale);
    if (units.get_str().size() > static_cast<std::size_t>(kept))
        units = roundedUnits(v, scale = ++order - kept + 1);
    std::string mantissa = units.get_str();
    mantissa.insert(1, ".");
    const std::string magnitude = std::to_string(std::labs(order));
    std::string best = mantissa + (order < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
    // Fixed form: the finest unit whose text still has few enough digits.
    for (long fraction = digits - 1; fraction >= 1; --fraction) {
        const std::string fixed = fixedText(roundedUnits(v, -fraction), -fraction);
        if (digitCount(fixed) <= digits) {
            if (-fraction <= scale)
                best = fixed;
            break;
        }
    }
    useComma(best);
    return (value < 0 ? "-" : "") + best;
}

std::string modelSingleText(float value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return "0";
    const float magnitude = std::fabs(value);
    const mpq_class v(magnitude);  // exact: a double holds any single
    const RoundingInterval interval = roundingInterval(magnitude);
    const long order = decimalOrder(v);

    // The coarsest power of ten with a multiple that reads back: at most
    // 10^(order+1) (just below a power of ten), and nine digits always
    // suffice. A multiple of 10^s is one of 10^(s-1) too, so the scales that
    // work are all those up to the coarsest.
    long fine = order - 8, coarse = order + 1;
    while (fine < coarse) {
        const long middle = fine + (coarse - fine + 1) / 2;
        if (nearestRoundTrip(v, interval, middle))
            fine = middle;
        else
            coarse = middle - 1;
    }
    const long scale = fine;
    // Exponent form: the fewest significant digits. Fixed form: the fewest
    // fraction digits, none at all for a value that needs no fraction.
    std::string best = exponentText(*nearestRoundTrip(v, interval, scale), scale);
    const long fixedScale = std::min(scale, 0L);
    const std::string fixed = fixedText(*nearestRoundTrip(v, interval, fixedScale), fixedScale);
    if (fixed.size() <= best.size())
        best = fixed;
    useComma(best);
    return (value < 0 ? "-" : "") + best;
}

}  // namespace calc::testing
