// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Every one of the 2^32 single bit patterns through singleToText and back
// through textToSingle, on all cores. Finite values must come back bit for
// bit, subnormals included; negative zero is written "0" and reads back as
// +0. Opt-in (KORNEMER_FULL_SWEEP): about 450 CPU-seconds, 35.5 s on 15
// threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "calc/number_text.h"
#include "tests/calc/support.h"

namespace {

using calc::testing::bitsOf;
using calc::testing::singleFromBits;

struct SweepCounts {
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> mismatched{0};
    std::atomic<std::uint32_t> firstMismatch{0};
};

void sweep(std::uint64_t begin, std::uint64_t end, SweepCounts& counts)
{
    std::uint64_t checked = 0;
    for (std::uint64_t pattern = begin; pattern < end; ++pattern) {
        const auto bits = static_cast<std::uint32_t>(pattern);
        const float value = singleFromBits(bits);
        if (!std::isfinite(value))
            continue;
        ++checked;
        if (bitsOf(calc::textToSingle(calc::singleToText(value))) != calc::testing::roundTripBits(bits)) {
            if (counts.mismatched++ == 0)
                counts.firstMismatch = bits;
        }
    }
    counts.checked += checked;
}

TEST(SingleSweep, EveryFiniteSingleReadsBackBitForBit)
{
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
    SweepCounts counts;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(sweep, kPatterns * i / threads, kPatterns * (i + 1) / threads, std::ref(counts));
    workers.clear();  // joins

    EXPECT_EQ(counts.checked, kPatterns - 2 * (std::uint64_t{1} << 23));  // all but infinities and NaNs
    EXPECT_EQ(counts.mismatched, 0u) << "first at bits 0x" << std::hex << counts.firstMismatch.load() << ": "
                                     << calc::singleToText(singleFromBits(counts.firstMismatch));
    std::cout << "checked " << counts.checked << " finite singles on " << threads << " threads\n";
}

}  // namespace
