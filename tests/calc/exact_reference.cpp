// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "tests/calc/exact_reference.h"

#include <algorithm>

#include "tests/calc/shortest_text.h"

namespace calc::testing {
namespace {

mpq_class powerOfTwo(long exponent)
{
    mpq_class result = 1;
    if (exponent >= 0)
        mpz_mul_2exp(result.get_num_mpz_t(), result.get_num_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpz_mul_2exp(result.get_den_mpz_t(), result.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
    return result;
}

long bitLength(const mpz_class& n)
{
    return static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2));
}

// floor(log2(x)) for x > 0.
long floorLog2(const mpq_class& x)
{
    long e = bitLength(x.get_num()) - bitLength(x.get_den());  // x lies in (2^(e-1), 2^(e+1))
    if (x < powerOfTwo(e))
        --e;
    return e;
}

float toSingle(const mpq_class& representable)
{
    return static_cast<float>(representable.get_d());  // exact: the value is a single
}

}  // namespace

std::optional<mpq_class> roundTo(const mpq_class& x, BinaryFormat format)
{
    if (x == 0)
        return x;
    const mpq_class magnitude = abs(x);
    const long exponent = std::max(floorLog2(magnitude), static_cast<long>(format.minExponent));
    const mpq_class quantum = powerOfTwo(exponent - (format.precision - 1));
    const mpq_class scaled = magnitude / quantum;
    mpz_class units;
    mpz_fdiv_q(units.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const mpq_class remainder = scaled - units;
    if (remainder > mpq_class(1, 2) || (remainder == mpq_class(1, 2) && mpz_odd_p(units.get_mpz_t())))
        ++units;
    const mpq_class rounded = units * quantum;
    const mpq_class largest =
        (powerOfTwo(format.precision) - 1) * powerOfTwo(format.maxExponent - format.precision + 1);
    if (rounded > largest)
        return std::nullopt;
    return x < 0 ? mpq_class(-rounded) : rounded;
}

mpq_class sqrtToDouble(const mpq_class& x)
{
    // x = n / 2^j. sqrt(x) = sqrt(n * 2^(2s - j)) / 2^s, with s chosen so the
    // integer root r carries well over 53 bits; sqrt(m) lies in [r, r + 1).
    const mpz_class& n = x.get_num();
    const long j = static_cast<long>(mpz_scan1(x.get_den_mpz_t(), 0));
    const long s = (std::max(j, 128 - bitLength(n) + j) + 1) / 2;
    mpz_class m = n;
    mpz_mul_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(2 * s - j));
    mpz_class root, rest;
    mpz_sqrtrem(root.get_mpz_t(), rest.get_mpz_t(), m.get_mpz_t());

    const long dropped = bitLength(root) - kBinary64.precision;
    mpz_class kept = root >> static_cast<mp_bitcnt_t>(dropped);
    const mpz_class low = root - (kept << static_cast<mp_bitcnt_t>(dropped));
    const mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(dropped - 1);
    if (low > half || (low == half && (rest != 0 || mpz_odd_p(kept.get_mpz_t()))))
        ++kept;
    return kept * powerOfTwo(dropped - s);
}

Expected<float> modelCoefficient(const ExactCoefficient& exact)
{
    if (!exact)
        return FaultKind::NotANumber;
    const auto single = roundTo(exact->value, kBinary32);
    if (!single)
        return FaultKind::Overflow;
    if (*single == 0)
        return exact->negative ? -0.0f : 0.0f;  // a zero keeps the text's sign
    return toSingle(*single);
}

Expected<RootOutcome> modelSolve(float aSingle, float bSingle, float cSingle)
{
    const auto toDouble = [](const mpq_class& v) { return *roundTo(v, kBinary64); };
    const mpq_class a(aSingle), b(bSingle), c(cSingle);

    const mpq_class t = toDouble(toDouble(a * 4) * c);
    const auto d = roundTo(toDouble(b * b - t), kBinary32);
    if (!d)
        return FaultKind::Overflow;
    const mpq_class twoA = toDouble(a + a);

    if (*d > 0) {
        const mpq_class sqrtD = sqrtToDouble(*d);
        float roots[2];
        for (int i = 0; i < 2; ++i) {
            const mpq_class numerator = toDouble(i == 0 ? mpq_class(-b + sqrtD) : mpq_class(-b - sqrtD));
            if (twoA == 0)
                return numerator == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero;
            const auto root = roundTo(toDouble(numerator / twoA), kBinary32);
            if (!root)
                return FaultKind::Overflow;
            // Rationals have no signed zero. A zero numerator is +0 (x - x rounds
            // to +0), and a quotient's zero takes the sign of the operands.
            roots[i] = *root == 0 ? ((numerator < 0) != (twoA < 0) ? -0.0f : 0.0f) : toSingle(*root);
        }
        return TwoRoots{roots[0], roots[1]};
    }
    if (*d == 0) {
        if (twoA == 0)
            return b == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero;
        return EqualRoots{};
    }
    return NoRealRoots{};
}

Expected<RootTexts> modelCalculation(const ExactCoefficient& aText, const ExactCoefficient& bText,
                                     const ExactCoefficient& cText)
{
    float coefficient[3];
    const ExactCoefficient* texts[3] = {&aText, &bText, &cText};
    for (int i = 0; i < 3; ++i) {
        const auto single = modelCoefficient(*texts[i]);
        if (const auto* fault = std::get_if<FaultKind>(&single))
            return *fault;
        coefficient[i] = std::get<float>(single);
    }
    const auto outcome = modelSolve(coefficient[0], coefficient[1], coefficient[2]);
    if (const auto* fault = std::get_if<FaultKind>(&outcome))
        return *fault;
    const std::string blank(kClearedLabel);
    const RootOutcome& roots = std::get<RootOutcome>(outcome);
    if (const auto* two = std::get_if<TwoRoots>(&roots))
        return RootTexts{modelRootText(two->first, kRootTextDigits), modelRootText(two->second, kRootTextDigits), blank};
    if (std::holds_alternative<EqualRoots>(roots))
        return RootTexts{blank, blank, std::string(kEqualRootsMessage)};
    return RootTexts{blank, blank, std::string(kNoRealRootsMessage)};
}

}  // namespace calc::testing
