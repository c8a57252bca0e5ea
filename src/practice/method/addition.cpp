// Column addition: the columns added from the ones, each carry written small over (or, where the
// school writes them so, under) the column it goes into.

#include <algorithm>

#include "practice/method.h"
#include "practice/method/digits.h"
#include "practice/method/procedures.h"
#include "practice/method/words.h"

namespace practice {

namespace {

using namespace digits;

//: Show how, first step of addition, after "Write ... under ...".
constexpr TTextSource kPlanAdd = PRACTICE_TEXT("ShowHowMethod", "Add column by column, starting with the ones.");
//: Show how, the last sentence of an addition: the problem and its result.
constexpr TTextSource kSoAdd = PRACTICE_TEXT("ShowHowMethod", "So %1 + %2 = %3.");

// What is said of adding a column's terms (the carry last) into `sum`.
TText ColumnSentence(const std::vector<int> &terms, int sum, bool onlyCarry)
{
    // The checks run in this order because a carry written alone into a column is also a single
    // term: onlyCarry must win over kOnlyDigit. A carry alone that reaches 10 or more falls
    // through to kSumCarry.
    if (terms.empty())
        return Say(words::kEmptyColumn);
    if (onlyCarry && sum < 10)
        return Say(words::kWriteCarry, {Str(sum)});
    if (terms.size() == 1 && sum < 10)
        return Say(words::kOnlyDigit, {Str(sum)});
    if (sum < 10)
        return Say(words::kSumWrite, {Terms(terms), Str(sum)});
    return Say(words::kSumCarry, {Terms(terms), Str(sum), Str(sum % 10), Str(sum / 10)});
}

int Total(const std::vector<int> &terms)
{
    int sum = 0;
    for (const int t : terms)
        sum += t;
    return sum;
}

// The learner's sum of a column whose right sum is `sum`: a fact one off where the learner slips.
int FactOf(TLearner &learner, TDecision decision, int column, const std::vector<int> &terms, int sum)
{
    // The lambda gives the sentence's arguments only if the learner needs them: the terms, the
    // sum, its ones digit and the carry. The carry is "" when the sum is under 10.
    const TWay way = learner.Ask(decision, column, [&] {
        return std::vector<std::string>{Terms(terms), Str(sum), Str(sum % 10), sum >= 10 ? Str(sum / 10) : ""};
    });
    // A slip changes the fact by one, as in 3 + 4 giving 6 or 8. A sum of 0 is never lowered, so
    // the value stays non-negative.
    if (way == TWay::FactLess && sum > 0)
        return sum - 1;
    if (way == TWay::FactMore)
        return sum + 1;
    return sum;
}

// The columns of top + bottom, by place.
std::vector<std::vector<int>> AdditionTerms(const TWorking &w)
{
    // There is one column per place of the longer number. Each column holds top's digit, then
    // bottom's, but only where that number reaches (DigitAt is -1 past its front): 907 + 45 gives
    // [7,5], [0,4], [9].
    std::vector<std::vector<int>> columns(static_cast<std::size_t>(std::max(Length(w.top), Length(w.bottom))));
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (const std::string *number : {&w.top, &w.bottom})
            if (DigitAt(*number, static_cast<int>(c)) >= 0)
                columns[c].push_back(DigitAt(*number, static_cast<int>(c)));
    return columns;
}

} // namespace

// The function returns at the first carry, so carry is 0 whenever a column is added. The result is
// simply whether any column's digits total 10 or more, as in 45 + 38 (5 + 8 = 13).
bool AnyCarry(const std::vector<std::vector<int>> &columns)
{
    int carry = 0;
    for (const std::vector<int> &terms : columns) {
        carry = (Total(terms) + carry) / 10;
        if (carry > 0)
            return true;
    }
    return false;
}

std::string WrittenNumber(const std::vector<TMark> &marks, TMarkRole role)
{
    std::vector<const TMark *> digits;
    for (const TMark &mark : marks)
        if (mark.role == role)
            digits.push_back(&mark);
    // Marks are ordered from the highest place down. The sort is stable, so marks in one column
    // keep the order they were written in.
    std::stable_sort(digits.begin(), digits.end(), [](const TMark *a, const TMark *b) { return a->column > b->column; });
    std::string out;
    for (const TMark *mark : digits)
        out += mark->text;
    // With no marks of that role, this gives "0". A whole-sum mark such as "13" is joined as
    // written, so column 1 "1" and column 0 "13" read as 113.
    return std::string(WithoutLeadingZeros(out));
}

// The carry starts at 0 at column `start`. The `lead` sentences go into the first step only.
void AddColumns(TPaper &paper, const std::vector<std::vector<int>> &columns, int carryRow, int resultRow,
                std::vector<TText> lead, TLearner &learner, std::size_t start)
{
    int carry = 0;
    for (std::size_t c = start; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        std::vector<int> terms = columns[c];
        // This is decided before the carry is pushed onto the terms. Afterwards the carry counts
        // as a term of its own.
        const bool onlyCarry = terms.empty() && carry > 0;
        const int own = Total(terms);
        int carried = carry;
        if (carry > 0) {
            terms.push_back(carry);
            const TWay way = learner.Ask(TDecision::CarryIn, column, [&] {
                return std::vector<std::string>{Str(carry), Terms(terms) + " = " + Str(own + carry)};
            }, carry);
            // The terms still show the right carry. The sum uses what the learner carried: 0 when
            // forgotten, double when carried twice.
            carried = way == TWay::Forgotten ? 0 : way == TWay::Twice ? 2 * carry : carry;
        }
        const int sum = FactOf(learner, TDecision::SumFact, column, terms, own + carried);
        std::string written = Str(sum % 10);
        // For 7 + 8 + 1 = 16, 6 is written and 1 is carried.
        carry = sum / 10;
        if (sum >= 10) {
            const TWay way = learner.Ask(TDecision::CarryOut, column, [&] {
                return std::vector<std::string>{Terms(terms), Str(sum), Str(sum % 10), Str(sum / 10)};
            });
            // WholeSum writes "16" in one column. Both WholeSum and NotCarried drop the carry.
            if (way == TWay::WholeSum)
                written = Str(sum);
            if (way == TWay::NotCarried || way == TWay::WholeSum)
                carry = 0;
        }
        paper.Mark(TMarkRole::Result, resultRow, column, written);
        // The carry goes into the carry row over the next column to the left (column + 1).
        if (carry > 0)
            paper.Mark(TMarkRole::Carry, carryRow, column + 1, Str(carry));
        // Moving `lead` and then clearing it leaves it empty. Later steps then start with no lead
        // sentences.
        std::vector<TText> words = std::move(lead);
        lead.clear();
        words.push_back(ColumnSentence(terms, sum, onlyCarry));
        paper.Step(column, PlaceHeading(column), std::move(words));
    }
    const int column = static_cast<int>(columns.size());
    // A carry left after the last column becomes a new leading digit, under the next place's
    // heading. This happens only when the learner writes it; otherwise it is lost from the result.
    if (carry > 0
        && learner.Ask(TDecision::LastCarry, column, [&] { return std::vector<std::string>{Str(carry)}; })
               == TWay::Right) {
        paper.Number(TMarkRole::Result, resultRow, column, Str(carry));
        paper.Step(column, PlaceHeading(column), {Say(words::kWriteCarry, {Str(carry)})});
    }
}

// Rows: carries -1 (or, with carries above the rule, 2 under the second number), top 0,
// second 1, result under the rule. A fact is written in one step.
void WorkAddition(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner)
{
    const int width = std::max(Length(w.top), Length(w.bottom));
    const std::vector<std::vector<int>> columns = AdditionTerms(w);
    const bool fact = Length(w.top) == 1 && Length(w.bottom) == 1;
    // Carries move below the second number only when there is one to write. A fact, or a sum
    // without carries, keeps the rule at row 1.
    const bool below = school.carries == TCarryPlace::AboveRule && AnyCarry(columns) && !fact;
    paper.Number(TMarkRole::First, 0, 0, w.top);
    paper.Number(TMarkRole::Second, 1, 0, w.bottom);
    paper.Mark(TMarkRole::Sign, 1, width, "+");
    // The rule is one wider than the numbers so that it also covers the sign's column.
    paper.Mark(TMarkRole::Rule, below ? 2 : 1, 0, "", width + 1);
    if (fact) {
        paper.Step(-1, {Say(words::kWriteUnder, {w.top, w.bottom})});
        int sum = FactOf(learner, TDecision::SumFact, 0, columns[0], Total(columns[0]));
        // For 7 + 8 = 15, a learner who does not write the carry leaves only 5.
        if (sum >= 10 && learner.Ask(TDecision::LastCarry, 1, [&] { return std::vector<std::string>{Str(sum / 10)}; })
                             != TWay::Right)
            sum %= 10;
        paper.Number(TMarkRole::Result, 2, 0, Str(sum));
        paper.Step(0, {Say(words::kSumWrite, {Terms(columns[0]), Str(sum)}),
                       Say(kSoAdd, {w.top, w.bottom, Str(sum)})});
        w.result = Str(sum);
        return;
    }
    paper.Step(-1, {Say(words::kWriteUnder, {w.top, w.bottom}), Say(kPlanAdd)});
    AddColumns(paper, columns, below ? 2 : -1, below ? 3 : 2, {}, learner);
    // The result is read back from the Result marks rather than worked out, so it carries the
    // learner's mistakes.
    w.result = WrittenNumber(paper.Marks(), TMarkRole::Result);
    paper.Append(Say(kSoAdd, {w.top, w.bottom, w.result}));
}

} // namespace practice
