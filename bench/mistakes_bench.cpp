// The learner's mistake named on the largest dealt problems, two six-digit numbers of each type
// (and a six-digit number divided by one digit): the whole catalogue worked for an answer no
// mistake gives, and for one a mistake explains, beside the written method's working
// of the same problem, which the window works anyway.

#include <benchmark/benchmark.h>

#include "practice/practice.h"
#include "ratios.h"

namespace {

struct Problem {
    practice::TPracticeType type;
    const char *first;
    const char *second;
    const char *unexplained; // wrong, and no mistake gives it: every procedure is worked
    const char *unexplainedRemainder;
    const char *named;       // explained: a slip in the highest column, or a remainder left out,
    const char *namedRemainder; // or zeros left out of the quotient
};

constexpr Problem kProblems[] = {
    {practice::ptAddition, "987654", "456789", "1444449", "", "1544443", ""},
    {practice::ptSubtraction, "900000", "123456", "776551", "", "876544", ""},
    {practice::ptMultiplication, "987654", "456789", "451149483013", "", "361149483006", ""},
    {practice::ptDivision, "987654", "456789", "3", "1", "2", "0"},
    {practice::ptDivision, "987654", "7", "241093", "1", "14193", "3"},
};

void NameMistakeUnexplained(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    const practice::TWorking working = practice::WorkWritten(p.type, p.first, p.second);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::NameMistake(working, p.unexplained, p.unexplainedRemainder));
}
BENCHMARK(NameMistakeUnexplained)->DenseRange(0, 4);

void NameMistakeNamed(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    const practice::TWorking working = practice::WorkWritten(p.type, p.first, p.second);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::NameMistake(working, p.named, p.namedRemainder));
}
BENCHMARK(NameMistakeNamed)->DenseRange(0, 4);

// From the block's texts: the working and the naming together.
void MistakeId(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::MistakeId(p.type, p.first, p.second, p.unexplained, p.unexplainedRemainder));
}
BENCHMARK(MistakeId)->DenseRange(0, 4);

[[maybe_unused]] const bool kRatiosAdded =
    bench::AddRatio("NameMistake/WorkWritten, addition", "NameMistakeUnexplained/0", "WorkWritten/0") &&
    bench::AddRatio("NameMistake/WorkWritten, subtraction", "NameMistakeUnexplained/1", "WorkWritten/1") &&
    bench::AddRatio("NameMistake/WorkWritten, multiplication", "NameMistakeUnexplained/2", "WorkWritten/2") &&
    bench::AddRatio("NameMistake/WorkWritten, division", "NameMistakeUnexplained/3", "WorkWritten/3") &&
    bench::AddRatio("NameMistake/WorkWritten, division by one digit", "NameMistakeUnexplained/4", "WorkWritten/4");

} // namespace
