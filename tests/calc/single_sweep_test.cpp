// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Every one of the 2^32 single bit patterns through singleToText and back
// through textToSingle, on all cores (or KORNEMER_SWEEP_THREADS of them).
// Every finite value's text fits the root labels' digits; where it is the
// shortest text it comes back bit for bit, subnormals included (negative
// zero is written "0" and reads back as +0); where that would not fit, it
// names a value within half a unit of its last digit, checked on the
// single's exact decimal value (tests/calc/root_text_check.h). Opt-in
// (KORNEMER_FULL_SWEEP).
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "calc/number_text.h"
#include "tests/calc/root_text_check.h"
#include "tests/calc/support.h"

namespace {

using calc::testing::bitsOf;
using calc::testing::singleFromBits;

struct SweepCounts {
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> shortened{0};
    std::atomic<std::uint64_t> mismatched{0};
    std::atomic<std::uint32_t> firstMismatch{0};
};

void sweep(std::uint64_t begin, std::uint64_t end, SweepCounts& counts)
{
    std::uint64_t checked = 0, shortened = 0;
    for (std::uint64_t pattern = begin; pattern < end; ++pattern) {
        const auto bits = static_cast<std::uint32_t>(pattern);
        const float value = singleFromBits(bits);
        if (!std::isfinite(value))
            continue;
        ++checked;
        const auto verdict = calc::testing::checkRootText(value, calc::singleToText(value));
        shortened += verdict.kind == calc::testing::RootTextKind::Shortened;
        if (!verdict.fault.empty()) {
            if (counts.mismatched++ == 0)
                counts.firstMismatch = bits;
        }
    }
    counts.checked += checked;
    counts.shortened += shortened;
}

unsigned sweepThreads()
{
    if (const char* chosen = std::getenv("KORNEMER_SWEEP_THREADS"))
        return static_cast<unsigned>(std::max(1, std::atoi(chosen)));
    return std::max(1u, std::thread::hardware_concurrency());
}

TEST(SingleSweep, EveryFiniteSingleReadsBackAsPromised)
{
    const unsigned threads = sweepThreads();
    constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
    SweepCounts counts;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(sweep, kPatterns * i / threads, kPatterns * (i + 1) / threads, std::ref(counts));
    workers.clear();  // joins

    EXPECT_EQ(counts.checked, kPatterns - 2 * (std::uint64_t{1} << 23));  // all but infinities and NaNs
    const float first = singleFromBits(counts.firstMismatch);
    EXPECT_EQ(counts.mismatched, 0u) << "first at bits 0x" << std::hex << counts.firstMismatch.load() << ": "
                                     << calc::singleToText(first) << " "
                                     << calc::testing::checkRootText(first, calc::singleToText(first)).fault;
    std::cout << "checked " << counts.checked << " finite singles on " << threads << " threads, "
              << counts.shortened << " of them written shortened\n";
}

}  // namespace
