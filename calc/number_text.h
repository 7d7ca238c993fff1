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
//   exponent  optional: 'e' or 'E', or the Cyrillic U+0435 or U+0415 that
//             a Russian keyboard types in their place; an optional sign as
//             above; at least one ASCII digit
//   blanks    as above
// Anything else throws CalcFault(NotANumber): the empty or all-blank text,
// "inf", "nan" and their kin, hexadecimal, digit grouping ("1 000"), other
// scripts' digits, letters that only look like digits (Cyrillic З, О), a
// second separator, a sign or exponent without digits,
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

// The most digits a finite single's text holds, an exponent's included.
// Beside them it holds at most a leading '-', one ',' and an exponent mark,
// 'e' with its sign '+' or '-' (always two exponent digits): the widest
// text is therefore "-" + "," + "e+" or "e-" and this many of the widest
// digit, which the root labels are measured to hold whole.
inline constexpr int kRootTextDigits = 9;

// Writes a single-precision value as the shortest digits that
// textToSingle reads back as the same value, with ',' as the decimal
// separator and an exponent where that is shorter: "2", "-0,5",
// "1,4142135", "1e+20", "1e-45". Negative zero is written "0".
//
// Where those digits are more than kRootTextDigits, the text keeps the
// most significant digits that fit instead, rounded from the value's exact
// binary value to nearest (ties to even), trailing zeros kept to show
// where it was cut: in fixed form with kRootTextDigits digits for values
// from 0,01 to below 10^8 ("0,07068858", "0,10351562"), otherwise in
// exponent form with two digits fewer ("-2,333333e+20", "1,175494e-38").
// Such a text names a value within half a unit of its last digit, not
// the single itself.
//
// Non-finite values, which no calculation produces, are written "inf" and
// "-inf", and a NaN "nan", or "-nan" when its sign bit is set.
std::string singleToText(float value);

}  // namespace calc
