#pragma once
// The written methods, one procedure per operation, each writing its working through the paper
// builder and asking the learner at its decision points. Used by WorkWritten only.

#include <vector>

#include "practice/method/learner.h"
#include "practice/method/paper.h"
#include "practice/method/working.h"
#include "practice/school.h"

namespace practice {

// Each gets a working with type, top and bottom set (the operands' digits without leading
// zeros; for subtraction top >= bottom) and writes its marks and steps; the result is what the
// learner writes.
void WorkAddition(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner);
void WorkSubtraction(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner);
void WorkMultiplication(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner);
void WorkDivision(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner);

// Adds columns given as their terms, from the ones, one step each: result digits in
// `resultRow`, carries in `carryRow`, the carry left at the end written in full; `lead` opens
// the first step. The learner decides the carries and the sums' facts. Columns before `start`
// are left empty: no row of the learner's reaches them.
void AddColumns(TPaper &paper, const std::vector<std::vector<int>> &columns, int carryRow, int resultRow,
                std::vector<TText> lead, TLearner &learner, std::size_t start = 0);

// Does any carry arise in adding these columns?
bool AnyCarry(const std::vector<std::vector<int>> &columns);

// The digits of the result row as written, from the highest column: the number a learner reads
// off the paper (a 0 in front not written, "0" when nothing is).
std::string WrittenNumber(const std::vector<TMark> &marks, TMarkRole role);

} // namespace practice
