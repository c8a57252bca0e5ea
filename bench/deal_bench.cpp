// One deal and ten checks on a sheet held in memory: the work behind one sheet of answers,
// without the window.

#include <benchmark/benchmark.h>

#include "memory_sheet.h"
#include "practice/practice.h"

namespace {

void BM_DealAndTenChecks(benchmark::State &state)
{
    practice::RandSeed(1);
    TMemorySheet sheet;
    sheet.type = static_cast<int>(state.range(0));
    sheet.firstDigits = "6";
    sheet.secondDigits = "3";
    practice::TScoreTally tally;
    for (auto _ : state) {
        practice::GenerateSheet(sheet);
        for (const char letter : practice::BlockLetters) {
            sheet.fields[{letter, practice::TBlockField::Answer}] = "123";
            if (sheet.type == practice::ptDivision)
                practice::CheckDivision(sheet.Block(letter), tally);
            else
                practice::CheckAnswer(sheet.Block(letter), tally);
        }
    }
    benchmark::DoNotOptimize(tally);
}

} // namespace

BENCHMARK(BM_DealAndTenChecks)->DenseRange(practice::ptAddition, practice::ptDivision)->ArgName("type");
