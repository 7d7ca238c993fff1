// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "calc/roots.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/calc/support.h"

namespace {

using calc::calculateRoots;
using calc::Coefficient;
using calc::FaultKind;
using calc::testing::describe;
using calc::testing::outcomeOf;
using calc::testing::quotedText;

const std::string kEqual(calc::kEqualRootsMessage);
const std::string kNone(calc::kNoRealRootsMessage);

struct RootsCase {
    std::string a, b, c;
    std::string firstRoot, secondRoot, message;
};

std::string coefficients(const std::string& a, const std::string& b, const std::string& c)
{
    return quotedText(a) + ", " + quotedText(b) + ", " + quotedText(c);
}

void PrintTo(const RootsCase& row, std::ostream* out)
{
    *out << coefficients(row.a, row.b, row.c) << " show "
         << describe(calc::RootTexts{row.firstRoot, row.secondRoot, row.message});
}

class SolvesEquation : public ::testing::TestWithParam<RootsCase> {};

TEST_P(SolvesEquation, IntoLabelTexts)
{
    const RootsCase& p = GetParam();
    EXPECT_EQ(describe(outcomeOf([&] { return calculateRoots(p.a, p.b, p.c); })),
              describe(calc::RootTexts{p.firstRoot, p.secondRoot, p.message}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Results, SolvesEquation, ::testing::Values(
    RootsCase{"1", "-3", "2", "2", "1", " "},
    RootsCase{"-1", "0", "4", "-2", "2", " "},        // +sqrt(D) first, not the larger root
    RootsCase{"-1", "1", "0", "0", "1", " "},         // x1 = 0 / -2, a negative zero
    RootsCase{"1", "-1", "-1", "1,618034", "-0,618034", " "},
    RootsCase{"2,5", "0", "-0,1", "0,2", "-0,2", " "},
    RootsCase{"1", "2", "1", " ", " ", kEqual},
    RootsCase{"1", "0", "1", " ", " ", kNone},
    RootsCase{"1", "1e-23", "0", " ", " ", kEqual},   // D = 1e-46 > 0 rounds to zero
    RootsCase{"-2", "0", "0", " ", " ", kEqual}));
// clang-format on

struct FaultCase {
    std::string a, b, c;
    FaultKind kind;
    std::optional<Coefficient> coefficient = std::nullopt;  // whose text faulted; none for the arithmetic
};

// A fault as one line: its kind and the coefficient it names.
std::string describeFault(FaultKind kind, std::optional<Coefficient> coefficient)
{
    return describe(kind) + (coefficient ? std::string(" in ") + calc::coefficientLetter(*coefficient) : "");
}

void PrintTo(const FaultCase& row, std::ostream* out)
{
    *out << coefficients(row.a, row.b, row.c) << " give " << describeFault(row.kind, row.coefficient);
}

class FaultsOn : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultsOn, WithKindAndCoefficient)
{
    const FaultCase& p = GetParam();
    std::string thrown = "no fault";
    try {
        calculateRoots(p.a, p.b, p.c);
    } catch (const calc::CalcFault& fault) {
        thrown = describeFault(fault.kind(), fault.coefficient());
    }
    EXPECT_EQ(thrown, describeFault(p.kind, p.coefficient));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ZeroA, FaultsOn, ::testing::Values(
    FaultCase{"0", "0", "1", FaultKind::InvalidOperation},     // D = 0, then 0 / 0
    FaultCase{"0", "0", "-7", FaultKind::InvalidOperation},
    FaultCase{"-0", "-0", "0", FaultKind::InvalidOperation},
    FaultCase{"0", "5", "1", FaultKind::InvalidOperation},     // -5 + 5 = 0 over 0
    FaultCase{"0", "-5", "1", FaultKind::DivisionByZero},
    FaultCase{"0", "1e-30", "1", FaultKind::DivisionByZero},   // b^2 rounds to 0: -b / 0
    FaultCase{"0", "2,646978e-23", "0", FaultKind::DivisionByZero},
    FaultCase{"0", "18446744073709551616", "1", FaultKind::Overflow},      // 2^64: D overflows first
    FaultCase{"0", "-18446742974197923840", "1", FaultKind::DivisionByZero}));  // largest below 2^64

INSTANTIATE_TEST_SUITE_P(Range, FaultsOn, ::testing::Values(
    FaultCase{"1", "1e20", "1", FaultKind::Overflow},          // every coefficient fits, D does not
    FaultCase{"-1e20", "0", "1e20", FaultKind::Overflow},
    FaultCase{"1e-37", "256", "0", FaultKind::Overflow},       // x1 = 0 fits, x2 does not
    FaultCase{"-1e-37", "-256", "0", FaultKind::Overflow}));
// clang-format on

// The texts are read a, b, c; the first bad one decides.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Order, FaultsOn, ::testing::Values(
    FaultCase{"", "1", "1", FaultKind::NotANumber, Coefficient::A},
    FaultCase{"", "1e99", "1e99", FaultKind::NotANumber, Coefficient::A},
    FaultCase{"1e99", "", "", FaultKind::Overflow, Coefficient::A},
    FaultCase{"1", "abc", "1e99", FaultKind::NotANumber, Coefficient::B},
    FaultCase{"1", "1e99", "abc", FaultKind::Overflow, Coefficient::B},
    FaultCase{"0", "0", "x", FaultKind::NotANumber, Coefficient::C},           // c is read before any arithmetic
    FaultCase{"1", "1", "", FaultKind::NotANumber, Coefficient::C},
    FaultCase{"3.5e38", "1", "1", FaultKind::Overflow, Coefficient::A},   // beyond single range as read
    FaultCase{"1", "1", "-3,4028236e38", FaultKind::Overflow, Coefficient::C}));
// clang-format on

}  // namespace
