// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// calculateRoots on typical texts, beside the work it cannot avoid: reading
// three numbers and writing two (std::from_chars, std::to_chars). Of the
// eight roots, four are whole, which singleToText writes without
// std::to_chars, and one (0,070688576) has more digits than a root label
// holds, which it rounds to the nine that fit after the shortest text.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/roots.h"

namespace {

struct Triple {
    std::string_view a, b, c;     // as the user types them
    std::string_view pa, pb, pc;  // the same numbers in from_chars' notation
    float x1, x2;                 // the roots calculateRoots finds
};

constexpr std::array<Triple, 4> kTriples{{
    {"1", "-3", "2", "1", "-3", "2", 2.0f, 1.0f},
    {"2,5", "-7,25", "0,5", "2.5", "-7.25", "0.5", 2.8293114f, 0.070688576f},
    {"-1", "1", "12", "-1", "1", "12", -3.0f, 4.0f},
    {"0,001", "3,14159", "-2e3", "0.001", "3.14159", "-2e3", 542.8267f, -3684.4167f},
}};

void CalculateRoots(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Triple& t = kTriples[i++ % kTriples.size()];
        benchmark::DoNotOptimize(calc::calculateRoots(t.a, t.b, t.c));
    }
}
BENCHMARK(CalculateRoots);

// The roots above must be the ones calculateRoots shows, or the floor
// would convert other numbers.
void CheckRoots()
{
    for (const Triple& t : kTriples) {
        const calc::RootTexts texts = calc::calculateRoots(t.a, t.b, t.c);
        if (texts.firstRoot != calc::singleToText(t.x1) || texts.secondRoot != calc::singleToText(t.x2)) {
            std::fprintf(stderr, "roots of %s %s %s are %s and %s\n", t.pa.data(), t.pb.data(), t.pc.data(),
                         texts.firstRoot.c_str(), texts.secondRoot.c_str());
            std::exit(1);
        }
    }
}

float read(std::string_view text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Three conversions in, two out, of the same numbers and roots: the floor
// under any implementation.
void ConversionFloor(benchmark::State& state)
{
    std::size_t i = 0;
    std::array<char, 32> first{}, second{};
    for (auto _ : state) {
        const Triple& t = kTriples[i++ % kTriples.size()];
        benchmark::DoNotOptimize(read(t.pa));
        benchmark::DoNotOptimize(read(t.pb));
        benchmark::DoNotOptimize(read(t.pc));
        benchmark::DoNotOptimize(std::to_chars(first.data(), first.data() + first.size(), t.x1));
        benchmark::DoNotOptimize(std::to_chars(second.data(), second.data() + second.size(), t.x2));
    }
}
BENCHMARK(ConversionFloor);

}  // namespace

int main(int argc, char** argv)
{
    CheckRoots();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
