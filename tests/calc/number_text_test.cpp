// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/fault.h"
#include "tests/calc/root_text_check.h"
#include "tests/calc/shortest_text.h"
#include "tests/calc/support.h"

namespace {

using calc::CalcFault;
using calc::FaultKind;
using calc::singleToText;
using calc::textToSingle;
using calc::testing::bitsOf;
using calc::testing::describe;
using calc::testing::outcomeOf;
using calc::testing::quotedText;
using calc::testing::singleFromBits;

// Exact decimal expansions of rounding boundaries, for midpoint cases.
const std::string kOneAndHalfUlp = "1.000000059604644775390625";  // 1 + 2^-24: 1 and its successor
const std::string kOddMidpoint = "1.000000178813934326171875";    // 1 + 3*2^-24: odd and even successors
// The digits of these end where their exponent begins, so rows can add a digit.
// clang-format off
const std::string kSubnormalMidpoint =  // 2^-150 (as 7.006...e-46): 0 and the least subnormal
    "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625";
// 113 significant digits, the most a boundary has: the reader must keep
// them all. (2^24 - 1) * 2^-150 (as 1.175...e-38) lies between the largest
// subnormal and the least normal, (2^24 - 3) * 2^-150 below it between the
// two largest subnormals.
const std::string kLastSubnormalMidpoint =
    "1.1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324256680905818939208984375";
const std::string kSubnormalOddMidpoint =
    "1.1754941406275178592461758986628081843312458647327962400313859427181746759860647699724722770042717456817626953125";
// clang-format on
const std::string kTopMidpoint = "340282356779733661637539395458142568448";  // largest single and 2^128

struct ReadCase {
    std::string text;
    std::uint32_t bits;
};

void PrintTo(const ReadCase& row, std::ostream* out)
{
    *out << quotedText(row.text) << " reads as " << describe(singleFromBits(row.bits));
}

class ReadsNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsNumber, ToExactSingle)
{
    const ReadCase& row = GetParam();
    EXPECT_EQ(describe(outcomeOf([&] { return textToSingle(row.text); })), describe(singleFromBits(row.bits)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Notations, ReadsNumber, ::testing::Values(
    ReadCase{"0", 0x00000000}, ReadCase{"-0", 0x80000000}, ReadCase{"+0", 0x00000000},
    ReadCase{"5", 0x40a00000}, ReadCase{"5.", 0x40a00000}, ReadCase{"5,", 0x40a00000},
    ReadCase{".5", 0x3f000000}, ReadCase{",5", 0x3f000000}, ReadCase{"0,25", 0x3e800000},
    ReadCase{"-3", 0xc0400000}, ReadCase{"+3", 0x40400000}, ReadCase{"\u22123", 0xc0400000},
    ReadCase{"  2  ", 0x40000000}, ReadCase{"\u00A0-2\u00A0", 0xc0000000},
    ReadCase{"1e3", 0x447a0000}, ReadCase{"1E+3", 0x447a0000}, ReadCase{"1e\u22123", 0x3a83126f},
    ReadCase{"-2,5e-1", 0xbe800000}, ReadCase{"1e+20", 0x60ad78ec}, ReadCase{"1,4142135", 0x3fb504f3},
    ReadCase{"007", 0x40e00000}, ReadCase{"0.0000", 0x00000000}, ReadCase{"1e0000000000000000000003", 0x447a0000},
    ReadCase{"123456789012345678901234567890", 0x6fc77488},
    // The Cyrillic е and Е a Russian keyboard types for the exponent letter.
    ReadCase{"1\u04353", 0x447a0000}, ReadCase{"1\u0415+3", 0x447a0000},
    ReadCase{"-2,5\u0435\u22121", 0xbe800000}, ReadCase{"1,5\u0415-45", 0x00000001}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(RangeEnds, ReadsNumber, ::testing::Values(
    ReadCase{"3.40282347e38", 0x7f7fffff}, ReadCase{"3.40282356e38", 0x7f7fffff},
    ReadCase{"-3.40282356e38", 0xff7fffff},
    ReadCase{"340282356779733661637539395458142568447,999", 0x7f7fffff},
    ReadCase{"1.17549435e-38", 0x00800000}, ReadCase{"1e-40", 0x000116c2},
    ReadCase{"1e-45", 0x00000001}, ReadCase{"1,4e-45", 0x00000001}, ReadCase{"-1e-45", 0x80000001},
    ReadCase{"7e-46", 0x00000000}, ReadCase{"-7e-46", 0x80000000},
    ReadCase{kSubnormalMidpoint + "e-46", 0x00000000}, ReadCase{kSubnormalMidpoint + "0000001e-46", 0x00000001},
    ReadCase{"-" + kSubnormalMidpoint + std::string(30, '0') + "1e-46", 0x80000001},  // beyond the digits kept
    ReadCase{"7.0064923216240853546186479164495806564013097093825788587853414194489554134293030074331909418106079101563e-46", 0x00000001},
    ReadCase{"1e-999999999999", 0x00000000}, ReadCase{"-1e-999999999999", 0x80000000},
    ReadCase{"0e999999999999", 0x00000000}, ReadCase{"-0e999999999999", 0x80000000},
    ReadCase{"0.000000000000000000000000000000000000000000000000000001e50", 0x38d1b717}));
// clang-format on

// Going through a double first would round these to the midpoint and then to even.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Midpoints, ReadsNumber, ::testing::Values(
    ReadCase{kOneAndHalfUlp, 0x3f800000},
    ReadCase{kOneAndHalfUlp + "01", 0x3f800001},
    ReadCase{kOneAndHalfUlp + "0000000000000000000000000000000000000000001", 0x3f800001},
    ReadCase{"1.0000000596046447753906249999999999", 0x3f800000},
    ReadCase{kOddMidpoint, 0x3f800002},
    ReadCase{"1.00000017881393432617187499", 0x3f800001},
    ReadCase{"-1.00000017881393432617187499", 0xbf800001},
    ReadCase{kLastSubnormalMidpoint + "e-38", 0x00800000},
    ReadCase{kLastSubnormalMidpoint.substr(0, kLastSubnormalMidpoint.size() - 1) + "e-38", 0x007fffff},
    ReadCase{kSubnormalOddMidpoint + "e-38", 0x007ffffe},
    ReadCase{kSubnormalOddMidpoint + "1e-38", 0x007fffff}));
// clang-format on

// 100,000 digits: the digit far beyond any double's reach still decides.
// clang-format off
INSTANTIATE_TEST_SUITE_P(LongTexts, ReadsNumber, ::testing::Values(
    ReadCase{kOneAndHalfUlp + std::string(100'000, '0'), 0x3f800000},
    ReadCase{kOneAndHalfUlp + std::string(100'000, '0') + "1", 0x3f800001},
    ReadCase{"1.000000059604644775390624" + std::string(100'000, '9'), 0x3f800000},
    ReadCase{"0," + std::string(100'000, '0') + "5e100001", 0x40a00000},
    ReadCase{std::string(100'000, '0') + "2", 0x40000000},
    ReadCase{"1e" + std::string(100'000, '0') + "3", 0x447a0000}));
// clang-format on

struct FaultCase {
    std::string text;
    FaultKind kind;
};

void PrintTo(const FaultCase& row, std::ostream* out)
{
    *out << quotedText(row.text) << " gives " << describe(row.kind);
}

class RejectsText : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RejectsText, WithFault)
{
    const FaultCase& row = GetParam();
    EXPECT_EQ(describe(outcomeOf([&] { return textToSingle(row.text); })), describe(row.kind));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NotNumbers, RejectsText, ::testing::Values(
    FaultCase{"", FaultKind::NotANumber}, FaultCase{" ", FaultKind::NotANumber},
    FaultCase{"\u00A0\u00A0", FaultKind::NotANumber}, FaultCase{"inf", FaultKind::NotANumber},
    FaultCase{"-INF", FaultKind::NotANumber}, FaultCase{"Infinity", FaultKind::NotANumber},
    FaultCase{"nan", FaultKind::NotANumber}, FaultCase{"NaN", FaultKind::NotANumber},
    FaultCase{"0x10", FaultKind::NotANumber}, FaultCase{"0x1p3", FaultKind::NotANumber},
    FaultCase{"1 000", FaultKind::NotANumber}, FaultCase{"1\u00A0000", FaultKind::NotANumber},
    FaultCase{"\u0661", FaultKind::NotANumber}, FaultCase{"\uFF15", FaultKind::NotANumber},
    FaultCase{"1.2.3", FaultKind::NotANumber}, FaultCase{"1,2.3", FaultKind::NotANumber},
    FaultCase{"1..2", FaultKind::NotANumber}, FaultCase{".", FaultKind::NotANumber},
    FaultCase{",", FaultKind::NotANumber}, FaultCase{"-", FaultKind::NotANumber},
    FaultCase{"+", FaultKind::NotANumber}, FaultCase{"\u2212", FaultKind::NotANumber},
    // U+2212's neighbours, one byte off: U+2213 and U+2202 in the last, U+2012 in the middle one.
    FaultCase{"\u22133", FaultKind::NotANumber}, FaultCase{"\u20123", FaultKind::NotANumber},
    FaultCase{"1e\u22133", FaultKind::NotANumber}, FaultCase{"1e\u22023", FaultKind::NotANumber},
    FaultCase{"--1", FaultKind::NotANumber}, FaultCase{"+-1", FaultKind::NotANumber},
    FaultCase{"- 1", FaultKind::NotANumber}, FaultCase{"e5", FaultKind::NotANumber},
    FaultCase{".e5", FaultKind::NotANumber}, FaultCase{"1e", FaultKind::NotANumber},
    FaultCase{"1e+", FaultKind::NotANumber}, FaultCase{"1e-", FaultKind::NotANumber},
    FaultCase{"1 e5", FaultKind::NotANumber}, FaultCase{"1e5.5", FaultKind::NotANumber},
    FaultCase{"5x", FaultKind::NotANumber}, FaultCase{"1.5f", FaultKind::NotANumber},
    FaultCase{"1_000", FaultKind::NotANumber}, FaultCase{"\t1", FaultKind::NotANumber},
    FaultCase{"1\n", FaultKind::NotANumber}, FaultCase{std::string("1\0", 2), FaultKind::NotANumber},
    FaultCase{"\xC2", FaultKind::NotANumber}, FaultCase{"1\xC2", FaultKind::NotANumber},
    FaultCase{"\xFF" "1", FaultKind::NotANumber}, FaultCase{"\xE2\x88", FaultKind::NotANumber},
    FaultCase{std::string(100'000, '7') + "x", FaultKind::NotANumber},
    // Cyrillic letters stay letters beside е and Е: З and О look like 3
    // and 0, ё and Э like е and Е, and д, е's neighbour one byte off.
    FaultCase{"1\u0417", FaultKind::NotANumber}, FaultCase{"\u041E", FaultKind::NotANumber},
    FaultCase{"1\u04353\u041E", FaultKind::NotANumber}, FaultCase{"1\u04513", FaultKind::NotANumber},
    FaultCase{"1\u042D3", FaultKind::NotANumber}, FaultCase{"1\u04343", FaultKind::NotANumber},
    FaultCase{"1\u0435", FaultKind::NotANumber}, FaultCase{"\u04155", FaultKind::NotANumber},
    FaultCase{"1\u0435\u04353", FaultKind::NotANumber}, FaultCase{"1e\u04353", FaultKind::NotANumber},
    FaultCase{"1\xD0", FaultKind::NotANumber}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(TooLarge, RejectsText, ::testing::Values(
    FaultCase{"3.40282357e38", FaultKind::Overflow}, FaultCase{"-3.40282357e38", FaultKind::Overflow},
    FaultCase{kTopMidpoint, FaultKind::Overflow}, FaultCase{"1e39", FaultKind::Overflow},
    FaultCase{"1e99", FaultKind::Overflow}, FaultCase{"1e999999999999", FaultKind::Overflow},
    FaultCase{"0,001e999999999999999999999999", FaultKind::Overflow},
    FaultCase{std::string(100'000, '1'), FaultKind::Overflow}));
// clang-format on

struct WriteCase {
    std::uint32_t bits;
    std::string text;
};

void PrintTo(const WriteCase& row, std::ostream* out)
{
    *out << describe(singleFromBits(row.bits)) << " is written " << quotedText(row.text);
}

class WritesSingle : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesSingle, AsShortestCommaText)
{
    const auto& [bits, text] = GetParam();
    EXPECT_EQ(singleToText(singleFromBits(bits)), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, WritesSingle, ::testing::Values(
    WriteCase{0x40000000, "2"}, WriteCase{0xbf000000, "-0,5"}, WriteCase{0x3fb504f3, "1,4142135"},
    WriteCase{0x60ad78ec, "1e+20"}, WriteCase{0x00000000, "0"}, WriteCase{0x80000000, "0"},
    WriteCase{0x00000001, "1e-45"}, WriteCase{0x7f7fffff, "3,402823e+38"},
    WriteCase{0xff7fffff, "-3,402823e+38"}, WriteCase{0x00800000, "1,175494e-38"},
    WriteCase{0x3a83126f, "0,001"}, WriteCase{0x4cbebc20, "1e+08"}, WriteCase{0x4ceb79a3, "123456792"},
    WriteCase{0x3f1e377a, "0,618034"}, WriteCase{0x3dcccccd, "0,1"}));
// clang-format on

// Fixed or exponent form, whichever is shorter; fixed on a tie.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, WritesSingle, ::testing::Values(
    WriteCase{0x461c4000, "10000"}, WriteCase{0x47c35000, "1e+05"}, WriteCase{0x4c000000, "33554432"},
    WriteCase{0x38d1b717, "1e-04"}, WriteCase{0x3c23d70a, "0,01"}, WriteCase{0x3727c5ac, "1e-05"}));
// clang-format on

// Where the shortest text has more digits than a root label holds, the most
// significant digits that fit, rounded from the exact binary value.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Fitted, WritesSingle, ::testing::Values(
    WriteCase{0xe14a6268, "-2,333333e+20"},  // x2 of 3e-20, 7, 1: shortest -2,3333333e+20
    WriteCase{0x3d90c52c, "0,07068858"},     // shortest 0,070688576: fixed keeps 7 digits, as exponent would
    WriteCase{0x3dd40000, "0,10351562"},     // 53/512 = 0,103515625 exactly: the tie goes to even, down...
    WriteCase{0x3c600000, "0,01367188"},     // ...and 7/512 = 0,013671875 up
    WriteCase{0x3aa1d139, "1,234568e-03"},   // below 0,01 exponent form keeps more
    WriteCase{0x4e932c06, "1,234568e+09"},   // shortest 1234567936, in fixed form
    WriteCase{0x4e800000, "1,073742e+09"},   // 2^30
    WriteCase{0x0a4fb11e, "1,000000e-32"},   // 9,9999995e-33 rounds up to the next power of ten
    WriteCase{0x007fffff, "1,175494e-38"},   // the largest subnormal
    WriteCase{0x3f7fffff, "0,99999994"}, WriteCase{0xbf7fffff, "-0,99999994"}));  // nine digits still fit
// clang-format on

// Never shown, since no calculation gives them; what the header promises.
// clang-format off
INSTANTIATE_TEST_SUITE_P(NotFinite, WritesSingle, ::testing::Values(
    WriteCase{0x7f800000, "inf"}, WriteCase{0xff800000, "-inf"},
    WriteCase{0x7fc00000, "nan"}, WriteCase{0xffc00000, "-nan"}, WriteCase{0xff800001, "-nan"}));
// clang-format on

// The writer against a model built from its definition on exact rationals,
// which calls no number-to-text conversion of the library or the standard
// library.
TEST(SingleText, MatchesTheTextModel)
{
    std::vector<float> values;
    // A prime stride visits every exponent and many mantissas of both signs...
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 65'521)
        values.push_back(singleFromBits(static_cast<std::uint32_t>(bits)));
    // ...and three steps either side of each power of two and of ten, where
    // the digits needed and the shorter form change.
    std::vector<float> centres;
    for (int exponent = -149; exponent <= 127; ++exponent)
        centres.push_back(std::ldexp(1.0f, exponent));
    for (int exponent = -45; exponent <= 38; ++exponent)
        centres.push_back(static_cast<float>(std::pow(10.0, exponent)));
    for (const float centre : centres) {
        float below = centre, above = centre;
        values.insert(values.end(), {centre, -centre});
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, HUGE_VALF);
            values.insert(values.end(), {below, above, -below, -above});
        }
    }
    for (const float value : values)
        ASSERT_EQ(singleToText(value), calc::testing::modelRootText(value, calc::kRootTextDigits)) << describe(value);
}

// Every text the window shows names its single exactly, or, where that
// would not fit, a value within half a unit of its last digit.
TEST(SingleText, ReadsBackAsPromisedAcrossTheRange)
{
    int shortened = 0;
    // A prime stride visits every exponent and many mantissas of both signs.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 65'521) {
        const float value = singleFromBits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value))
            continue;
        const std::string text = singleToText(value);
        const auto verdict = calc::testing::checkRootText(value, text);
        ASSERT_EQ(verdict.fault, "") << quotedText(text) << " for " << describe(value);
        shortened += verdict.kind == calc::testing::RootTextKind::Shortened;
    }
    EXPECT_GT(shortened, 0);  // the stride reaches both kinds
}

TEST(CalcFault, NamesItsKind)
{
    EXPECT_STREQ(CalcFault(FaultKind::NotANumber).what(), "NotANumber");
    EXPECT_STREQ(CalcFault(FaultKind::Overflow).what(), "Overflow");
    EXPECT_STREQ(CalcFault(FaultKind::DivisionByZero).what(), "DivisionByZero");
    EXPECT_STREQ(CalcFault(FaultKind::InvalidOperation).what(), "InvalidOperation");
}

}  // namespace
