// The written method on the largest dealt problems: two six-digit numbers of each type (and a
// six-digit number divided by one digit, the longest dealt division), worked step by step and
// searched for a learner's wrong digit, beside the sheet's own judged result of the same block.
// The working of 18-digit factors, the longest the method takes, shows its bound.

#include <benchmark/benchmark.h>

#include <string>

#include "memory_sheet.h"
#include "practice/method.h"
#include "practice/practice.h"
#include "ratios.h"

namespace {

struct Problem {
    practice::TPracticeType type;
    const char *first;
    const char *second;
    const char *wrongAnswer; // wrong in its highest digit, so the search goes through them all
};

// Carries or borrows in most columns, so the working has all its kinds of steps.
constexpr Problem kProblems[] = {
    {practice::ptAddition, "987654", "456789", "2444443"},
    {practice::ptSubtraction, "900000", "123456", "676544"},
    {practice::ptMultiplication, "987654", "456789", "551149483006"},
    {practice::ptDivision, "987654", "456789", "3"},
    {practice::ptDivision, "987654", "7", "241093"},
};

void WorkWritten(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::WorkWritten(p.type, p.first, p.second));
}
BENCHMARK(WorkWritten)->DenseRange(0, 4);

void FindWrongDigit(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    const practice::TWorking working = practice::WorkWritten(p.type, p.first, p.second);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::FindWrongDigit(working, p.wrongAnswer, "1"));
}
BENCHMARK(FindWrongDigit)->DenseRange(0, 4);

// The judged result of the same block, which the window's working stands beside.
void JudgedResult(benchmark::State &state)
{
    const Problem &p = kProblems[state.range(0)];
    TMemorySheet sheet;
    sheet.type = p.type;
    sheet.SetBlock('A', p.first, p.second);
    for (auto _ : state) {
        if (p.type == practice::ptDivision)
            benchmark::DoNotOptimize(practice::DivisionQuotient(sheet.Block('A')));
        else
            benchmark::DoNotOptimize(practice::WorkedResult(sheet.Block('A')));
    }
}
BENCHMARK(JudgedResult)->DenseRange(0, 4);

void WorkWrittenEighteenDigits(benchmark::State &state)
{
    const std::string nines(18, '9');
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::WorkWritten(practice::ptMultiplication, nines, nines));
}
BENCHMARK(WorkWrittenEighteenDigits);

// The heaviest workings of the schools' own methods and layouts: a six-digit division in bites,
// a six-digit by six-digit multiplication on one line from the highest digit, and the other
// layouts and subtractions on six digits.
struct SchoolProblem {
    const char *school;
    practice::TPracticeType type;
    const char *first;
    const char *second;
};

constexpr SchoolProblem kSchoolProblems[] = {
    {"nl", practice::ptDivision, "987654", "7"},
    {"de", practice::ptMultiplication, "987654", "456789"},
    {"fr", practice::ptMultiplication, "987654", "456789"},
    {"fr", practice::ptDivision, "987654", "7"},
    {"pl", practice::ptDivision, "987654", "7"},
    {"fr", practice::ptSubtraction, "900000", "123456"},
    {"es", practice::ptSubtraction, "900000", "123456"},
    {"ru", practice::ptSubtraction, "900000", "123456"},
};

void WorkWrittenSchool(benchmark::State &state)
{
    const SchoolProblem &p = kSchoolProblems[state.range(0)];
    const practice::TSchool &school = *practice::FindSchool(p.school);
    state.SetLabel(std::string(p.school));
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::WorkWritten(p.type, p.first, p.second, school));
}
BENCHMARK(WorkWrittenSchool)->DenseRange(0, 7);

[[maybe_unused]] const bool kRatiosAdded =
    bench::AddRatio("WorkWritten/judged, addition", "WorkWritten/0", "JudgedResult/0") &&
    bench::AddRatio("WorkWritten/judged, subtraction", "WorkWritten/1", "JudgedResult/1") &&
    bench::AddRatio("WorkWritten/judged, multiplication", "WorkWritten/2", "JudgedResult/2") &&
    bench::AddRatio("WorkWritten/judged, division", "WorkWritten/3", "JudgedResult/3") &&
    bench::AddRatio("WorkWritten/judged, division by one digit", "WorkWritten/4", "JudgedResult/4");

} // namespace
