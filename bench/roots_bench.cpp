// calculateRoots on typical texts, beside the work it cannot avoid: reading
// three numbers and writing two (std::from_chars, std::to_chars).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

#include "calc/roots.h"

namespace {

struct Triple {
    std::string_view a, b, c;     // as the user types them
    std::string_view pa, pb, pc;  // the same numbers in from_chars' notation
};

constexpr std::array<Triple, 4> kTriples{{
    {"1", "-3", "2", "1", "-3", "2"},
    {"2,5", "-7,25", "0,5", "2.5", "-7.25", "0.5"},
    {"-1", "1", "12", "-1", "1", "12"},
    {"0,001", "3,14159", "-2e3", "0.001", "3.14159", "-2e3"},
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

float read(std::string_view text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Three conversions in, two out: the floor under any implementation.
void ConversionFloor(benchmark::State& state)
{
    std::size_t i = 0;
    std::array<char, 32> first{}, second{};
    for (auto _ : state) {
        const Triple& t = kTriples[i++ % kTriples.size()];
        const float a = read(t.pa), b = read(t.pb), c = read(t.pc);
        benchmark::DoNotOptimize(std::to_chars(first.data(), first.data() + first.size(), a + b));
        benchmark::DoNotOptimize(std::to_chars(second.data(), second.data() + second.size(), b - c));
    }
}
BENCHMARK(ConversionFloor);

}  // namespace

BENCHMARK_MAIN();
