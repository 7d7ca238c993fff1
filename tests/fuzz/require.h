// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// How a fuzzer reports a broken property: libFuzzer keeps the input that
// aborts, and an abort survives a release build, which assert would not.
#pragma once

#include <cstdlib>

namespace fuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace fuzz
