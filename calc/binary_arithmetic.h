// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What every exact conversion and calculation of this library relies on:
// each float and double operation is an IEEE 754 binary32 or binary64
// operation, rounded to nearest on its own. An x87-style extended
// intermediate would round twice, and a fused multiply-add not at all
// (the library is built with -ffp-contract=off for that reason).
#pragma once

#include <cfloat>
#include <limits>

static_assert(FLT_EVAL_METHOD == 0, "intermediates must be evaluated in their own type");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "singles and doubles must be IEEE 754 binary32 and binary64");
