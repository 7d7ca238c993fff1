// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Conversions between coefficient texts and single-precision numbers.
//
// Texts are UTF-8. Both conversions are independent of the C locale: the
// window toolkit sets the locale from the environment, and a Russian locale
// would otherwise change what is read and written.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Reads a coefficient text as an IEEE 754 binary32 value.
//
// Accepted, in this order:
//   blanks    any number of spaces or U+00A0 NO-BREAK SPACE
//   sign      optional: '-', '+', or U+2212 MINUS SIGN
//   mantissa  ASCII digits with at most one decimal separator, '.' or ',',
//             and at least one digit: "5", "5.", ".5", "0,25"
//   exponent  optional: 'e' or 'E', an optional sign as above, at least
//             one ASCII digit
//   blanks    as above
// Anything else throws CalcFault(NotANumber): the empty or all-blank text,
// "inf", "nan" and their kin, hexadecimal, digit grouping ("1 000"), other
// scripts' digits, a second separator, a sign or exponent without digits,
// trailing junk, invalid UTF-8. No text ever yields a default value.
//
// Rounding: the text's exact decimal value is rounded once, directly to
// binary32, to nearest with ties to even, for any number of digits (in
// linear time) and any exponent.
//   - Throws CalcFault(Overflow) exactly when the rounded magnitude exceeds
//     the largest finite single, 3.40282347e38: "3.40282356e38" reads as
//     that value, "3.40282357e38" overflows.
//   - Values too small become subnormals or zero, keeping their sign, and
//     never fault: "1e-45" is the smallest subnormal, "7e-46" is zero.
// The result is always finite. Nothing is allocated but a thrown fault.
float textToSingle(std::string_view text);

// Writes a single-precision value as the shortest digits that
// textToSingle reads back as the same value, with ',' as the decimal
// separator and an exponent where that is shorter: "2", "-0,5",
// "1,4142135", "1e+20", "1e-45". Negative zero is written "0".
// Non-finite values, which no calculation produces, are written "inf" and
// "-inf", and a NaN "nan", or "-nan" when its sign bit is set.
std::string singleToText(float value);

}  // namespace calc
