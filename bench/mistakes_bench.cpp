// The learner's mistake named on the largest dealt problems, two six-digit numbers of each type
// (and a six-digit number divided by one digit): the whole catalogue worked for an answer no
// mistake gives, and for one a mistake explains, beside the written method's working
// of the same problem, which the window works anyway; and the working and the naming together
// on every school's paper.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The bound: 18-digit factors, the longest the method takes, and an answer wrong in the middle of
// the product, where the most digits' products meet in one column and each is tried as a slip.
void NameMistakeEighteenDigits(benchmark::State &state)
{
    const practice::TWorking working =
        practice::WorkWritten(practice::ptMultiplication, "999999999999999999", "999999999999999999");
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::NameMistake(working, "999999999999999993000000000000000001"));
}
BENCHMARK(NameMistakeEighteenDigits);

// Working plus naming on every school's paper, the window's whole cost of a wrong answer: the
// problem worked as the school writes it, then the answer no mistake gives (every row of the
// school's methods worked) or the one a mistake explains. Arguments: the school's row in
// Schools(), the problem; the label is the school's code.
void WorkAndName(benchmark::State &state, bool named)
{
    const practice::TSchool &school = practice::Schools()[static_cast<std::size_t>(state.range(0))];
    const Problem &p = kProblems[state.range(1)];
    const char *answer = named ? p.named : p.unexplained;
    const char *remainder = named ? p.namedRemainder : p.unexplainedRemainder;
    const practice::TWorking working = practice::WorkWritten(p.type, p.first, p.second, school);
    const std::string_view id = practice::NameMistake(working, answer, remainder).id;
    state.SetLabel(std::string(school.code) + (id.empty() ? "" : " " + std::string(id)));
    for (auto _ : state) {
        const practice::TWorking worked = practice::WorkWritten(p.type, p.first, p.second, school);
        benchmark::DoNotOptimize(practice::NameMistake(worked, answer, remainder));
    }
}
void WorkAndNameUnexplained(benchmark::State &state) { WorkAndName(state, false); }
void WorkAndNameNamed(benchmark::State &state) { WorkAndName(state, true); }
const std::vector<std::int64_t> kEverySchool =
    benchmark::CreateDenseRange(0, static_cast<int>(practice::Schools().size()) - 1, 1);
BENCHMARK(WorkAndNameUnexplained)->ArgsProduct({kEverySchool, {0, 1, 2, 3, 4}});
BENCHMARK(WorkAndNameNamed)->ArgsProduct({kEverySchool, {0, 1, 2, 3, 4}});

[[maybe_unused]] const bool kRatiosAdded =
    bench::AddRatio("NameMistake/WorkWritten, addition", "NameMistakeUnexplained/0", "WorkWritten/0") &&
    bench::AddRatio("NameMistake/WorkWritten, subtraction", "NameMistakeUnexplained/1", "WorkWritten/1") &&
    bench::AddRatio("NameMistake/WorkWritten, multiplication", "NameMistakeUnexplained/2", "WorkWritten/2") &&
    bench::AddRatio("NameMistake/WorkWritten, division", "NameMistakeUnexplained/3", "WorkWritten/3") &&
    bench::AddRatio("NameMistake/WorkWritten, division by one digit", "NameMistakeUnexplained/4", "WorkWritten/4");

} // namespace
