// Column subtraction as each school writes it: by decomposition (the digit that lends crossed
// out and its new value written above it, or a dot over it), or by equal additions (10 added to
// the top digit and 1 to the next bottom digit, said as taking away or by counting up).

#include <algorithm>

#include "practice/method.h"
#include "practice/method/digits.h"
#include "practice/method/procedures.h"
#include "practice/method/words.h"

namespace practice {

namespace {

using namespace digits;

// Subtracting a column.
//: Show how, subtracting a column: %1 - %2 = %3, and %3 is written.
constexpr TTextSource kSubtract = PRACTICE_TEXT("ShowHowMethod", "%1 - %2 = %3. Write %3.");
//: Show how, subtracting a column whose top digit %1 is smaller than the digit %2 under it, when the next column to the left has something to lend.
constexpr TTextSource kNeedBorrow = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, so borrow 1 from the next column to the left.");
//: Show how, as above, when the next column to the left holds 0: the borrowing goes further left, one column at a time.
constexpr TTextSource kNeedBorrowFar = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, and the next column to the left holds 0, so borrow from the first column further left that is not 0.");
//: Show how, the column that lends: its digit %1 is crossed out and %2 (one less) written above it.
constexpr TTextSource kLend = PRACTICE_TEXT("ShowHowMethod", "Cross out %1 and write %2: 1 is lent to the next column to the right.");
//: Show how, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.
constexpr TTextSource kLendThroughZero = PRACTICE_TEXT("ShowHowMethod", "This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.");
//: Show how, the column that borrowed: %1 is crossed out and %2 (10 more) written above it; then %2 - %3 = %4, and %4 is written.
constexpr TTextSource kBorrowed = PRACTICE_TEXT("ShowHowMethod", "Cross out %1 and write %2. %2 - %3 = %4. Write %4.");
//: Show how, subtracting the leftmost columns: %1 - %2 = 0, which is not written because the result has no digits further left.
constexpr TTextSource kSubtractLeadingZero = PRACTICE_TEXT("ShowHowMethod", "%1 - %2 = 0. A 0 in front of a number is not written.");
//: Show how, a leftmost column of a subtraction left with 0 and nothing under it: nothing is written.
constexpr TTextSource kLeadingZero = PRACTICE_TEXT("ShowHowMethod", "Only 0 is left. A 0 in front of a number is not written.");
//: Show how, last step of a subtraction whose first number was the smaller: the minus sign is written in front of the result.
constexpr TTextSource kNegative = PRACTICE_TEXT("ShowHowMethod", "Write a minus sign in front: the result is negative.");

// Subtracting by decomposition with dots: the digit that lends gets a dot and keeps its digit.
//: Show how, subtraction with dots, the column that lends: a dot is put over its digit %1, which now counts %2 (one less).
constexpr TTextSource kLendDot = PRACTICE_TEXT("ShowHowMethod", "Put a dot over %1: it lends 1 to the next column to the right and now counts as %2.");
//: Show how, subtraction with dots, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.
constexpr TTextSource kLendThroughZeroDot = PRACTICE_TEXT("ShowHowMethod", "This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.");
//: Show how, subtraction with dots, the column that borrowed: its digit %1 and the 10 lent make %2; then %2 - %3 = %4, and %4 is written.
constexpr TTextSource kBorrowedDot = PRACTICE_TEXT("ShowHowMethod", "%1 and the 10 lent make %2. %2 - %3 = %4. Write %4.");
//: Show how, subtraction with dots, a dotted column: its digit %1 counts one less, %2; then %2 - %3 = %4, and %4 is written.
constexpr TTextSource kSubtractDotted = PRACTICE_TEXT("ShowHowMethod", "%1 has a dot, so it counts as %2. %2 - %3 = %4. Write %4.");

// Subtracting by equal additions: a too small top digit gets 10, and the next bottom digit 1.
//: Show how, equal additions: the 1 written by the bottom digit %1 of this column is added to it, making %2.
constexpr TTextSource kAddCarryOn = PRACTICE_TEXT("ShowHowMethod", "Add the 1 written by %1: that makes %2.");
//: Show how, equal additions: the bottom number has no digit in this column, only the 1 written small there, which is taken away.
constexpr TTextSource kCarryOnAlone = PRACTICE_TEXT("ShowHowMethod", "Only the 1 written at the bottom is to be taken away here.");
//: Show how, equal additions said as taking away: the top digit %1 is less than %2, so it gets 10, making %3; %3 - %2 = %4 is written, and 1 is written small by the next digit of the bottom number.
constexpr TTextSource kTenAdded = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, so add 10 to it: %3 - %2 = %4. Write %4, and write 1 by the next digit of the bottom number.");
//: Show how, equal additions said as taking away, a leftmost column: as above, but the difference %3 - %2 is 0, which is not written.
constexpr TTextSource kTenAddedLeadingZero = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, so add 10 to it: %3 - %2 = 0, and write 1 by the next digit of the bottom number. A 0 in front of a number is not written.");
//: Show how, equal additions said by counting up: from the bottom digit %1 up to the top digit %2 is %3, which is written.
constexpr TTextSource kCountUp = PRACTICE_TEXT("ShowHowMethod", "From %1 up to %2 is %3. Write %3.");
//: Show how, equal additions said by counting up, when the top digit is smaller: from %1 up to %2 (the top digit and 10) is %3; %3 is written and 1 carried to the next digit of the bottom number.
constexpr TTextSource kCountUpTen = PRACTICE_TEXT("ShowHowMethod", "From %1 up to %2 is %3. Write %3, carry 1.");
//: Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0, which is not written.
constexpr TTextSource kCountUpLeadingZero = PRACTICE_TEXT("ShowHowMethod", "From %1 up to %2 is 0. A 0 in front of a number is not written.");
//: Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0; 1 is carried on, and the 0 is not written.
constexpr TTextSource kCountUpTenLeadingZero = PRACTICE_TEXT("ShowHowMethod", "From %1 up to %2 is 0, carry 1. A 0 in front of a number is not written.");

// The summary.
//: Show how, the last sentence of a subtraction: the problem as it was set and its result (which may start with a minus sign).
constexpr TTextSource kSoSubtract = PRACTICE_TEXT("ShowHowMethod", "So %1 - %2 = %3.");
//: Show how, first step of subtraction, after "Write ... under ...".
constexpr TTextSource kPlanSubtract = PRACTICE_TEXT("ShowHowMethod", "Subtract column by column, starting with the ones.");
//: Show how, first step of subtraction when the first number is the smaller: %1 is the first number, %2 the second; the working that follows is %2 - %1.
constexpr TTextSource kSwapped = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, so work %2 - %1 instead: the result is negative.");
std::string Worked(int top, int under) { return Str(top) + " - " + Str(under) + " = " + Str(top - under); }

// The learner's digit of a column whose right difference is `top - under`: a fact one off where
// the learner slips.
// `kind` says what else the column does: "carry" (10 added to the top digit), "front" (a 0 in
// front of the result, not written), or "-".
int DifferenceOf(TLearner &learner, int column, int top, int under, const char *kind = "-")
{
    const int digit = top - under;
    const TWay way = learner.Ask(TDecision::DifferenceFact, column, [&] {
        return std::vector<std::string>{Str(top) + " - " + Str(under), Str(digit), Str(under), Str(top), kind};
    });
    if (way == TWay::FactLess && digit > 0)
        return digit - 1;
    if (way == TWay::FactMore && digit < 9)
        return digit + 1;
    return digit;
}

// A column whose top digit is too small, where the learner does not get 10 for it: a top 0 gives
// the digit under it, or the smaller digit is taken from the larger. Gives the digit written, or
// -1 where the learner gets the 10 as the method does; `from` is the top digit with its 10. With
// equal additions a 9 with the 1 written by it is 10, not a digit a top 0 could give.
int WithoutTen(TLearner &learner, int column, int top, int under, int from)
{
    const auto args = [&] {
        return std::vector<std::string>{Str(top), Str(under), Worked(from, under), Str(from), Str(from - under)};
    };
    if (top == 0 && under <= 9 && learner.Ask(TDecision::TopZero, column, args) == TWay::ZeroGivesUnder)
        return under;
    if (learner.Ask(TDecision::TopSmaller, column, args) == TWay::SmallerFromLarger)
        return under - top;
    return -1;
}

// Writes the problem of a subtraction: the top number in row 0, the second in row 1 with its
// sign, the rule under `ruleRow`; gives the marks of the top digits by column.
std::vector<std::size_t> WriteSubtraction(TWorking &w, TPaper &paper, int ruleRow)
{
    const int width = Length(w.top);
    std::vector<std::size_t> top(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c)
        top[static_cast<std::size_t>(c)] =
            paper.Mark(TMarkRole::First, 0, c, std::string(1, w.top[static_cast<std::size_t>(width - 1 - c)]));
    paper.Number(TMarkRole::Second, 1, 0, w.bottom);
    paper.Mark(TMarkRole::Sign, 1, width, "-");
    paper.Mark(TMarkRole::Rule, ruleRow, 0, "", width + 1);
    std::vector<TText> first;
    if (w.swapped)
        first.push_back(Say(kSwapped, {w.bottom, w.top}));
    first.push_back(Say(words::kWriteUnder, {w.top, w.bottom}));
    first.push_back(Say(kPlanSubtract));
    paper.Step(-1, std::move(first));
    return top;
}

// Rows: lowered values -1 and -2 (the later one higher), or the dots in -1; top 0, second 1,
// result 2.
void DecomposeColumns(TWorking &w, TPaper &paper, bool dots, std::string_view difference, TLearner &learner)
{
    const int width = Length(w.top);
    std::vector<int> value(static_cast<std::size_t>(width));
    std::vector<std::size_t> latest = WriteSubtraction(w, paper, 1); // the mark showing the value
    std::vector<int> levels(static_cast<std::size_t>(width), 0);
    std::vector<bool> dotted(static_cast<std::size_t>(width), false);
    for (int c = 0; c < width; ++c)
        value[static_cast<std::size_t>(c)] = DigitAt(w.top, c);

    // Lowers the value of column c to `now`: crosses out the value shown and writes `now` above
    // it, or (with dots) puts a dot over a digit that lends.
    const auto lower = [&](int c, int now) {
        const auto i = static_cast<std::size_t>(c);
        if (dots) {
            if (now < 10) { // a digit that lends; the column that borrows gets no mark
                paper.Mark(TMarkRole::Dot, -1, c, ".");
                dotted[i] = true;
            }
        } else {
            paper.CrossOut(latest[i]);
            latest[i] = paper.Mark(TMarkRole::Lowered, -++levels[i], c, Str(now));
        }
        value[i] = now;
    };
    const auto write = [&](int c, int digit) {
        // A 0 in front of the result is not written; a learner's other digit there is.
        if (!(c > 0 && c >= Length(difference)) || digit != 0)
            paper.Mark(TMarkRole::Result, 2, c, Str(digit));
    };
    for (int c = 0; c < width; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int under = DigitAt(w.bottom, c);
        if (under >= 0 && value[i] < under) {
            if (const int digit = WithoutTen(learner, c, value[i], under, value[i] + 10); digit >= 0) {
                write(c, digit);
                paper.Step(c, PlaceHeading(c), {Say(kSubtract, {Str(value[i]), Str(under), Str(digit)})});
                continue;
            }
            int lender = c + 1;
            while (lender < width && value[static_cast<std::size_t>(lender)] == 0)
                ++lender;
            const bool pastZero = lender > c + 1;
            paper.Step(c, PlaceHeading(c), {Say(pastZero ? kNeedBorrowFar : kNeedBorrow, {Str(value[i]), Str(under)})});
            if (lender < width) {
                const int had = value[static_cast<std::size_t>(lender)];
                const auto args = [&] { return std::vector<std::string>{Str(had), Str(had - 1)}; };
                TWay way = pastZero ? learner.Ask(TDecision::LendPastZero, lender, args) : TWay::Right;
                if (way == TWay::Right)
                    way = learner.Ask(TDecision::Lend, lender, args);
                const bool lowerLender = way == TWay::Right || way == TWay::ZerosKept;
                const bool nines = way == TWay::Right || way == TWay::LenderKept || way == TWay::NotLowered;
                if (way == TWay::NineOverFirstZero) {
                    lower(c + 1, 9);
                    paper.Step(c + 1, PlaceHeading(c + 1), {Say(dots ? kLendThroughZeroDot : kLendThroughZero)});
                }
                if (lowerLender) {
                    lower(lender, had - 1);
                    paper.Step(lender, PlaceHeading(lender), {Say(dots ? kLendDot : kLend, {Str(had), Str(had - 1)})});
                }
                for (int zero = lender - 1; nines && zero > c; --zero) {
                    lower(zero, 9);
                    paper.Step(zero, PlaceHeading(zero), {Say(dots ? kLendThroughZeroDot : kLendThroughZero)});
                }
            }
            const int was = value[i];
            lower(c, was + 10);
            const int digit = DifferenceOf(learner, c, was + 10, under);
            write(c, digit);
            paper.Step(c, PlaceHeading(c), {Say(dots ? kBorrowedDot : kBorrowed,
                                                {Str(was), Str(was + 10), Str(under), Str(digit)})});
        } else if (c > 0 && c >= Length(difference)) {
            const int digit = DifferenceOf(learner, c, value[i], std::max(under, 0), "front");
            write(c, digit);
            if (under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtractLeadingZero, {Str(value[i]), Str(under)})});
            else
                paper.Step(c, PlaceHeading(c), {Say(kLeadingZero)});
        } else {
            const int digit = DifferenceOf(learner, c, value[i], std::max(under, 0));
            write(c, digit);
            if (dotted[i] && under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtractDotted, {Str(DigitAt(w.top, c)), Str(value[i]), Str(under), Str(digit)})});
            else if (under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtract, {Str(value[i]), Str(under), Str(digit)})});
            else
                paper.Step(c, PlaceHeading(c), {Say(words::kOnlyDigit, {Str(digit)})});
        }
    }
}

// Rows: top 0 and second 1, the 1s of equal additions small in the corners of their squares
// (or, with the carries above the rule, in a small row 2 under the second number); result under
// the rule.
void EqualAdditions(TWorking &w, TPaper &paper, const TSchool &school, std::string_view difference, TLearner &learner)
{
    const bool countUp = school.subtraction == TSubtractionMethod::EqualAdditionsCountUp;
    // Does the right working give any column its 10 (so the 1s have a row of their own)?
    bool anyTen = false;
    for (int c = 0, carry = 0; c < Length(w.top); ++c) {
        const bool ten = DigitAt(w.top, c) < std::max(DigitAt(w.bottom, c), 0) + carry;
        anyTen = anyTen || ten;
        carry = ten;
    }
    const bool carryRow = school.carries == TCarryPlace::AboveRule && anyTen;
    const int resultRow = carryRow ? 3 : 2;
    WriteSubtraction(w, paper, carryRow ? 2 : 1);
    bool carriedOn = false; // the 1 written by this column's bottom digit
    for (int c = 0; c < Length(w.top); ++c) {
        const int top = DigitAt(w.top, c);
        const int bottom = DigitAt(w.bottom, c);
        const int under = std::max(bottom, 0) + (carriedOn ? 1 : 0);
        const bool leading = c > 0 && c >= Length(difference);
        std::vector<TText> words;
        if (carriedOn && bottom < 0)
            words.push_back(Say(kCarryOnAlone));
        else if (carriedOn)
            words.push_back(Say(kAddCarryOn, {Str(bottom), Str(under)}));
        carriedOn = false;
        bool ten = top < under;
        int digit = -1;
        if (ten)
            digit = WithoutTen(learner, c, top, under, top + 10);
        if (digit >= 0) {
            ten = false;
        } else if (ten) {
            const int next = std::max(DigitAt(w.bottom, c + 1), 0);
            const TWay way = learner.Ask(TDecision::CarryOn, c + 1, [&] {
                return std::vector<std::string>{Str(next), Worked(top + 10, under), Str(under), Str(top + 10),
                                                Str(top + 10 - under)};
            });
            if (!countUp)
                paper.Mark(TMarkRole::Added, 0, c, "1");
            if (way == TWay::Right) {
                carriedOn = true;
                if (carryRow)
                    paper.Mark(TMarkRole::Carry, 2, c + 1, "1");
                else
                    paper.Mark(TMarkRole::Added, 1, c + 1, "1");
            }
            // Taken away where the 10 was added, the 1 is written by this column's bottom digit.
            const int taken = way == TWay::SameColumn ? under + 1 : under;
            if (way == TWay::SameColumn)
                paper.Mark(TMarkRole::Added, 1, c, "1");
            digit = DifferenceOf(learner, c, top + 10, taken, leading ? "front" : "carry");
        } else {
            digit = DifferenceOf(learner, c, top, under, leading ? "front" : "-");
        }
        const int from = top + (ten ? 10 : 0);
        if (!leading || digit != 0)
            paper.Mark(TMarkRole::Result, resultRow, c, Str(digit));
        if (ten && countUp)
            words.push_back(Say(leading ? kCountUpTenLeadingZero : kCountUpTen, {Str(under), Str(from), Str(digit)}));
        else if (ten)
            words.push_back(Say(leading ? kTenAddedLeadingZero : kTenAdded, {Str(top), Str(under), Str(from), Str(digit)}));
        else if (leading && under == 0)
            words.push_back(Say(kLeadingZero));
        else if (leading)
            words.push_back(countUp ? Say(kCountUpLeadingZero, {Str(under), Str(from)})
                                    : Say(kSubtractLeadingZero, {Str(from), Str(under)}));
        else if (under == 0 && bottom < 0)
            words.push_back(Say(words::kOnlyDigit, {Str(digit)}));
        else
            words.push_back(countUp ? Say(kCountUp, {Str(under), Str(from), Str(digit)})
                                    : Say(kSubtract, {Str(from), Str(under), Str(digit)}));
        paper.Step(c, PlaceHeading(c), std::move(words));
    }
}

} // namespace

void WorkSubtraction(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner)
{
    const std::string difference = Difference(w.top, w.bottom);
    int resultRow = 2;
    if (w.subtraction == TSubtractionMethod::Decomposition) {
        DecomposeColumns(w, paper, school.borrowMark == TBorrowMark::Dot, difference, learner);
    } else {
        EqualAdditions(w, paper, school, difference, learner);
        for (const TMark &mark : paper.Marks())
            if (mark.role == TMarkRole::Carry)
                resultRow = 3;
    }
    // A learner's digit in front of the result's last one makes the 0s between them digits,
    // written with it.
    int front = -1;
    std::size_t frontStep = 0;
    for (const TMark &mark : paper.Marks())
        if (mark.role == TMarkRole::Result && mark.column > front) {
            front = mark.column;
            frontStep = mark.written;
        }
    for (int c = 0; c < front; ++c)
        if (std::none_of(paper.Marks().begin(), paper.Marks().end(),
                         [c](const TMark &m) { return m.role == TMarkRole::Result && m.column == c; }))
            paper.MarkIn(frontStep, TMarkRole::Result, resultRow, c, "0");
    const std::string written = WrittenNumber(paper.Marks(), TMarkRole::Result);
    w.result = w.swapped ? "-" + written : written;
    if (w.swapped) {
        paper.Mark(TMarkRole::Sign, resultRow, Length(difference), "-");
        paper.Step(-1, {Say(kNegative)});
    }
    paper.Append(Say(kSoSubtract, {w.swapped ? w.bottom : w.top, w.swapped ? w.top : w.bottom, w.result}));
}

} // namespace practice
