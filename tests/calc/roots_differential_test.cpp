// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The root calculation against the exact model, on random and adversarial
// triples written in every notation the program reads: solveQuadratic bit
// for bit, and calculateRoots with its reading and writing, whose expected
// texts the model writes on its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <variant>

#include "calc/quadratic.h"
#include "calc/roots.h"
#include "tests/calc/exact_reference.h"
#include "tests/calc/shortest_text.h"
#include "tests/calc/support.h"

namespace {

using calc::testing::describe;
using calc::testing::ExactCoefficient;
using calc::testing::ExactNumber;
using calc::testing::outcomeOf;
using calc::testing::quotedText;

// One coefficient: the text typed and what it means exactly.
struct Coefficient {
    std::string text;
    ExactCoefficient exact;
};

class TripleMaker {
public:
    explicit TripleMaker(std::uint64_t seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    // Writes sign * digits * 10^exponent with a random decimal point
    // position, separator, sign and exponent style and blanks.
    Coefficient write(bool negative, const std::string& digits, long exponent)
    {
        const int point = below(static_cast<int>(digits.size()) + 1);
        std::string text = chance(10) ? " " : "";
        if (negative)
            text += chance(20) ? "\u2212" : "-";
        else if (chance(10))
            text += "+";
        text += digits.substr(0, static_cast<std::size_t>(point));
        const long shownExponent = exponent + static_cast<long>(digits.size()) - point;
        if (static_cast<std::size_t>(point) < digits.size() || chance(5))
            text += chance(50) ? "," : ".";
        text += digits.substr(static_cast<std::size_t>(point));
        if (shownExponent != 0 || chance(10)) {
            text += chance(80) ? "e" : "E";
            if (shownExponent < 0)
                text += chance(80) ? "-" : "\u2212";
            else if (chance(30))
                text += "+";
            text += std::to_string(std::labs(shownExponent));
        }
        if (chance(10))
            text += "\u00A0";
        mpq_class value{mpz_class(digits, 10)};
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        value = exponent >= 0 ? mpq_class(value * scale) : mpq_class(value / scale);
        return {text, ExactNumber{negative ? mpq_class(-value) : value, negative}};
    }

    // A single written out with all its decimal digits: exact, up to ~110 digits.
    Coefficient exactly(float value)
    {
        int exponent = 0;
        const double mantissa = std::frexp(static_cast<double>(value), &exponent);
        const auto units = static_cast<long>(std::ldexp(std::fabs(mantissa), 24));
        const long binaryExponent = exponent - 24;
        mpz_class digits = units;
        long decimalExponent = 0;
        if (binaryExponent >= 0) {
            digits <<= static_cast<mp_bitcnt_t>(binaryExponent);
        } else {
            mpz_class five;
            mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-binaryExponent));
            digits *= five;
            decimalExponent = binaryExponent;
        }
        return write(std::signbit(value), digits.get_str(), decimalExponent);
    }

    // The shortest text the window would show for a single (the model's, so
    // that a fault in the writer cannot shape the inputs).
    Coefficient shortest(float value)
    {
        return {calc::testing::modelSingleText(value), ExactNumber{mpq_class(value), value < 0}};
    }

    Coefficient anyNumber(float value) { return chance(50) ? exactly(value) : shortest(value); }

    float randomSingle()
    {
        const auto bits = static_cast<std::uint32_t>(random_());
        float value = calc::testing::singleFromBits(bits);
        if (!std::isfinite(value) || chance(70)) {
            // Mostly magnitudes around 1, where roots neither overflow nor vanish.
            const float scale = std::ldexp(1.0f, below(80) - 40);
            value = std::ldexp(static_cast<float>(bits & 0xffffff), -24) * scale * (bits >> 31 ? -1.0f : 1.0f);
        }
        return value;
    }

    float nudge(float value, int ulps)
    {
        for (; ulps > 0; --ulps)
            value = std::nextafter(value, HUGE_VALF);
        for (; ulps < 0; ++ulps)
            value = std::nextafter(value, -HUGE_VALF);
        return value;
    }

    Coefficient decimal()
    {
        std::string digits(static_cast<std::size_t>(1 + below(chance(90) ? 12 : 130)), '0');
        for (char& d : digits)
            d = static_cast<char>('0' + below(10));
        return write(chance(50), digits, below(100) - 55);
    }

    Coefficient notANumber()
    {
        static const char* const texts[] = {"", " ", "x", "1,2,3", "inf", "--1", "1e", "0x1", "1 0"};
        return {texts[below(std::size(texts))], std::nullopt};
    }

    // A triple from one of several families, each aimed at one kind of edge.
    std::array<Coefficient, 3> next()
    {
        switch (below(8)) {
        case 0: {  // small integers: many equal roots, zero a, exact results
            auto small = [&] { return write(chance(50), std::to_string(below(11)), 0); };
            return {small(), small(), small()};
        }
        case 1: {  // discriminant near zero: b^2 close to 4ac
            const float a = randomSingle(), c = std::copysign(randomSingle(), a);
            const float b = nudge(static_cast<float>(2 * std::sqrt(static_cast<double>(a) * c)), below(5) - 2);
            return {anyNumber(a), anyNumber(chance(50) ? b : -b), anyNumber(c)};
        }
        case 2: {  // a = 0: must always fault, in one of three ways
            const float b = chance(50) ? nudge(std::ldexp(1.0f, chance(50) ? -75 : 64), below(5) - 2) : randomSingle();
            return {shortest(chance(50) ? 0.0f : -0.0f), anyNumber(chance(50) ? b : -b), anyNumber(randomSingle())};
        }
        case 3: {  // tiny a: roots near or beyond the single range
            const float a = std::ldexp(randomSingle(), -below(100));
            return {anyNumber(a), anyNumber(randomSingle()), anyNumber(randomSingle())};
        }
        case 4:  // long and odd decimal texts
            return {decimal(), decimal(), decimal()};
        case 5: {  // a text that is not a number somewhere
            std::array<Coefficient, 3> triple{decimal(), decimal(), decimal()};
            triple[static_cast<std::size_t>(below(3))] = notANumber();
            if (chance(30))
                triple[static_cast<std::size_t>(below(3))] = notANumber();
            return triple;
        }
        case 6: {  // any bit patterns at all
            auto any = [&] {
                float v = calc::testing::singleFromBits(static_cast<std::uint32_t>(random_()));
                return anyNumber(std::isfinite(v) ? v : 1.0f);
            };
            return {any(), any(), any()};
        }
        default:
            return {anyNumber(randomSingle()), anyNumber(randomSingle()), anyNumber(randomSingle())};
        }
    }

private:
    std::mt19937_64 random_;
};

std::string named(const std::array<Coefficient, 3>& triple)
{
    return quotedText(triple[0].text) + ", " + quotedText(triple[1].text) + ", " + quotedText(triple[2].text);
}

constexpr int kTriples = 150'000;

// Both outcomes must be well represented for a comparison to mean much.
void expectBothOutcomes(int faults)
{
    EXPECT_GT(faults, kTriples / 8);
    EXPECT_LT(faults, kTriples * 7 / 8);
}

TEST(RootsDifferential, SolvesBitForBitLikeTheModel)
{
    TripleMaker maker(20261222);
    int faults = 0;
    for (int i = 0; i < kTriples; ++i) {
        std::array<float, 3> single{};
        for (int k = 0; const Coefficient& coefficient : maker.next()) {
            // Texts that are not numbers stand for any single at all here.
            const auto read = calc::testing::modelCoefficient(coefficient.exact);
            single[static_cast<std::size_t>(k++)] = std::holds_alternative<float>(read) ? std::get<float>(read) : 1.0f;
        }
        // Plain names, not structured bindings, which clang 14's lambdas cannot capture.
        const float a = single[0], b = single[1], c = single[2];
        const auto expected = calc::testing::modelSolve(a, b, c);
        ASSERT_EQ(describe(outcomeOf([&] { return calc::solveQuadratic(a, b, c); })), describe(expected))
            << "solveQuadratic(" << describe(a) << ", " << describe(b) << ", " << describe(c) << ")";
        faults += std::holds_alternative<calc::FaultKind>(expected);
    }
    expectBothOutcomes(faults);
}

TEST(RootsDifferential, ReadsAndWritesLikeTheModel)
{
    TripleMaker maker(20261223);
    int faults = 0;
    for (int i = 0; i < kTriples; ++i) {
        const auto triple = maker.next();
        for (const Coefficient& coefficient : triple) {
            ASSERT_EQ(describe(outcomeOf([&] { return calc::textToSingle(coefficient.text); })),
                      describe(calc::testing::modelCoefficient(coefficient.exact)))
                << "textToSingle(" << quotedText(coefficient.text) << ")";
        }
        const Coefficient &a = triple[0], &b = triple[1], &c = triple[2];
        const auto expected = calc::testing::modelCalculation(a.exact, b.exact, c.exact);
        ASSERT_EQ(describe(outcomeOf([&] { return calc::calculateRoots(a.text, b.text, c.text); })), describe(expected))
            << "calculateRoots(" << named(triple) << ")";
        faults += std::holds_alternative<calc::FaultKind>(expected);
    }
    expectBothOutcomes(faults);
}

// The model itself, on values whose roundings are known.
TEST(ExactModel, RoundsLikeIeee)
{
    using calc::testing::kBinary32;
    using calc::testing::roundTo;
    EXPECT_EQ(*roundTo(mpq_class(1) + mpq_class(1, 1 << 24), kBinary32), 1);
    EXPECT_EQ(*roundTo(mpq_class(3, 1 << 24) + 1, kBinary32), mpq_class(1) + mpq_class(1, 1 << 22));
    EXPECT_EQ(roundTo(mpq_class(mpz_class(1) << 128), kBinary32), std::nullopt);
    EXPECT_EQ(*roundTo(mpq_class(1) / (mpz_class(1) << 150), kBinary32), 0);
    EXPECT_EQ(calc::testing::sqrtToDouble(4), 2);
    EXPECT_EQ(calc::testing::sqrtToDouble(2).get_d(), std::sqrt(2.0));
}

}  // namespace
