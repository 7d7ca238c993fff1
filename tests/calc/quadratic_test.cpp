// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The arithmetic alone, bit for bit: roots as bit patterns (signed zeros
// and last bits included), which their texts would round or hide.
#include "calc/quadratic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "tests/calc/support.h"

namespace {

using calc::FaultKind;
using calc::testing::describe;
using calc::testing::Expected;
using calc::testing::outcomeOf;
using calc::testing::singleFromBits;

Expected<calc::RootOutcome> two(std::uint32_t first, std::uint32_t second)
{
    return calc::TwoRoots{singleFromBits(first), singleFromBits(second)};
}

const Expected<calc::RootOutcome> kEqual = calc::EqualRoots{};
const Expected<calc::RootOutcome> kNone = calc::NoRealRoots{};

struct SolveCase {
    float a, b, c;
    Expected<calc::RootOutcome> outcome;
};

void PrintTo(const SolveCase& row, std::ostream* out)
{
    *out << describe(row.a) << ", " << describe(row.b) << ", " << describe(row.c) << " gives " << describe(row.outcome);
}

class SolvesQuadratic : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolvesQuadratic, BitForBit)
{
    const SolveCase& row = GetParam();
    EXPECT_EQ(describe(outcomeOf([&] { return calc::solveQuadratic(row.a, row.b, row.c); })), describe(row.outcome));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Outcomes, SolvesQuadratic, ::testing::Values(
    SolveCase{1, -3, 2, two(0x40000000, 0x3f800000)},
    SolveCase{-1, 1, 0, two(0x80000000, 0x3f800000)},          // x1 = +0 / -2: a negative zero
    SolveCase{-1, 0, 4, two(0xc0000000, 0x40000000)},          // +sqrt(D) first, not the larger root
    SolveCase{1, 2, 1, kEqual},
    SolveCase{1, 1e-23f, 0, kEqual},                           // D = 1e-46 > 0 rounds to zero
    SolveCase{1, 0, 1, kNone},
    SolveCase{0, 0, 1, FaultKind::InvalidOperation},
    SolveCase{0, -5, 1, FaultKind::DivisionByZero},
    SolveCase{1, 1e20f, 1, FaultKind::Overflow},               // D is stored
    SolveCase{1e-37f, 256, 0, FaultKind::Overflow}));          // x2 is stored
// clang-format on

// Each of these differs in its last bits, or in its outcome, when one
// double step of the calculation is done in single precision instead.
// clang-format off
INSTANTIATE_TEST_SUITE_P(DoublePrecision, SolvesQuadratic, ::testing::Values(
    // b^2 = 16785409 needs 25 bits: a single D would be 0, and the roots equal.
    SolveCase{1, 4097, 4196352, two(0xc5000000, 0xc5001000)},
    // -b - sqrt(D) cancels to the last digits of sqrt(D): sqrt of a single loses x2.
    SolveCase{1, -8000, 1, two(0x45fa0000, 0x3903126f)},
    // a + a is beyond the single range: in single precision both roots become zeros.
    SolveCase{2e38f, 1, -1e-38f, two(0x003671f7, 0x806ce3ee)}));
// clang-format on

}  // namespace
