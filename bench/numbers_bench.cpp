// The number-text rules against their standard-library counterparts, on the same inputs:
// TextToInteger against std::from_chars, GeneralNumberText against shortest std::to_chars.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "practice/numbers.h"
#include "ratios.h"

namespace {

// Field texts as a learner types them: operands and answers of one to six digits, signed
// answers, the 32-bit limits and leading zeros.
const std::array<std::string, 10> kIntegerTexts = {
    "7", "12", "345", "6789", "-42", "123456", "999999", "2147483647", "-2147483648", "000123",
};

// Results as the last-answer line shows them: sums, differences, products, the floating
// subtraction branch, and both notations of the general format.
constexpr std::array<double, 10> kResults = {
    12.0, -5.0, 999998000001.0, 1.0 / 3.0, 2.5, 1234.5678, 1e15, 123456789012345678.0, 9e-5, -0.75,
};

void TextToIntegerTexts(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : kIntegerTexts)
            benchmark::DoNotOptimize(practice::TextToInteger(text));
    }
}
BENCHMARK(TextToIntegerTexts);

void FromCharsTexts(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : kIntegerTexts) {
            std::int32_t value = 0;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(FromCharsTexts);

void GeneralNumberTextResults(benchmark::State &state)
{
    for (auto _ : state) {
        for (const double value : kResults)
            benchmark::DoNotOptimize(practice::GeneralNumberText(value));
    }
}
BENCHMARK(GeneralNumberTextResults);

void ToCharsResults(benchmark::State &state)
{
    for (auto _ : state) {
        for (const double value : kResults) {
            std::array<char, 32> text{};
            benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(ToCharsResults);

[[maybe_unused]] const bool kRatiosAdded =
    bench::AddRatio("TextToInteger/from_chars", "TextToIntegerTexts", "FromCharsTexts") &&
    bench::AddRatio("GeneralNumberText/to_chars", "GeneralNumberTextResults", "ToCharsResults");

} // namespace
