// Long multiplication as each school writes it: the second number under the first and its rows
// from its ones digit, each one place further left, or on one line with the rows from the
// highest digit, each ending under its digit; the rows then added as an addition is.

#include <algorithm>

#include "practice/method.h"
#include "practice/method/digits.h"
#include "practice/method/procedures.h"
#include "practice/method/words.h"

namespace practice {

namespace {

using namespace digits;

// Multiplying a row.
//: Show how, a product with a factor 0: %1 x %2 = 0.
constexpr TTextSource kTimesZero = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = 0, because a product with a factor 0 is 0.");
//: Show how, long multiplication, before the first row: %1 is the top number, %2 the ones digit of the second number.
constexpr TTextSource kRowFirst = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by %2, the ones digit of the second number.");
//: Show how, long multiplication, before each further row: %1 is the top number, %2 the next digit of the second number.
constexpr TTextSource kRowNext = PRACTICE_TEXT("ShowHowMethod", "Now multiply %1 by %2, the next digit of the second number. Its row starts under the %2.");
//: Show how, long multiplication, a digit 0 in the second number %1 when it is its ones digit; %2 is the top number. No row is written for it.
constexpr TTextSource kZeroRowFirst = PRACTICE_TEXT("ShowHowMethod", "The ones digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one place to the left.");
//: Show how, long multiplication, a digit 0 further left in the second number %1; %2 is the top number. No row is written for it.
constexpr TTextSource kZeroRowNext = PRACTICE_TEXT("ShowHowMethod", "The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one more place to the left.");
//: Show how, multiplying one digit: %1 x %2 = %3, written as it stands.
constexpr TTextSource kTimes = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3. Write %3.");
//: Show how, multiplying one digit: %1 x %2 = %3; %4 is written, %5 carried into the next digit's product.
constexpr TTextSource kTimesCarry = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3. Write %4, carry %5.");
//: Show how, multiplying one digit and adding the carry %3: the result %4 is written.
constexpr TTextSource kTimesPlus = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 + %3 = %4. Write %4.");
//: Show how, multiplying one digit and adding the carry %3: of the result %4, %5 is written and %6 carried.
constexpr TTextSource kTimesPlusCarry = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 + %3 = %4. Write %5, carry %6.");
//: Show how, first step of multiplication written on one line (German schools): %1 x %2, the sign as the school writes it.
constexpr TTextSource kWriteInLine = PRACTICE_TEXT("ShowHowMethod", "Write %1 x %2 on one line.");
//: Show how, first step of long multiplication on one line: %1 is the first factor, %2 the second, worked from its highest digit.
constexpr TTextSource kPlanMultiplyHighest = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by each digit of %2 in turn, starting with its highest digit, and then add the rows.");
//: Show how, long multiplication on one line, the first row: %1 is the first factor, %2 the highest digit of the second; the row's last digit stands under %2.
constexpr TTextSource kRowFirstHighest = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by %2, the first digit of the second number. Its row ends under the %2.");
//: Show how, long multiplication on one line, each further row: %1 is the first factor, %2 the next digit of the second; the row's last digit stands under %2.
constexpr TTextSource kRowNextHighest = PRACTICE_TEXT("ShowHowMethod", "Now multiply %1 by %2, the next digit of the second number. Its row ends under the %2.");
//: Show how, long multiplication on one line, a digit 0 in the second number %1; %2 is the first factor. No row is written for it.
constexpr TTextSource kZeroRowHighest = PRACTICE_TEXT("ShowHowMethod", "The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row ends one more place to the right.");
//: Show how, long multiplication with placeholder zeros, before each further row: %1 is the top number, %2 the next digit of the second number; a 0 is written first in each place right of %2.
constexpr TTextSource kRowNextPlaceholder = PRACTICE_TEXT("ShowHowMethod", "Now multiply %1 by %2, the next digit of the second number. First write 0 in each place to the right of the %2.");
//: Show how, long multiplication on one line whose only row ends under a digit with zeros to its right (such as the 6 of 60): a 0 is written under each of them.
constexpr TTextSource kZerosRight = PRACTICE_TEXT("ShowHowMethod", "First write 0 in each place to its right.");
//: Show how, long multiplication whose second number has one digit that is not 0: its one row is the result.
constexpr TTextSource kOneRow = PRACTICE_TEXT("ShowHowMethod", "Only one row is written, so it is the result.");
//: Show how, long multiplication, after the last row: the rows are added column by column.
constexpr TTextSource kAddRows = PRACTICE_TEXT("ShowHowMethod", "Now add the rows column by column, starting with the ones.");

//: Show how, first step of multiplication by a one-digit number %2; %1 is the top number.
constexpr TTextSource kPlanMultiplyOne = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by %2 digit by digit, starting with the ones.");
//: Show how, first step of long multiplication: %1 is the top number, %2 the number of several digits under it.
constexpr TTextSource kPlanMultiplyMany = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by each digit of %2 in turn, starting with its ones digit, and then add the rows.");
//: Show how, the last sentence of a multiplication: the problem and its result.
constexpr TTextSource kSoMultiply = PRACTICE_TEXT("ShowHowMethod", "So %1 x %2 = %3.");

// A written row of the product: the place of the second number's digit it multiplies by, and its
// digits as written (placeholder zeros too) by column.
struct TRow {
    int digitPlace;
    std::vector<std::pair<int, int>> digits; // column, digit
};

// The columns of the rows to add, by place, each column's terms from the row of the lowest digit.
std::vector<std::vector<int>> RowTerms(std::vector<TRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const TRow &a, const TRow &b) { return a.digitPlace < b.digitPlace; });
    std::vector<std::vector<int>> columns;
    for (const TRow &row : rows)
        for (const auto &[column, digit] : row.digits) {
            if (static_cast<std::size_t>(column) >= columns.size())
                columns.resize(static_cast<std::size_t>(column) + 1);
            columns[static_cast<std::size_t>(column)].push_back(digit);
        }
    return columns;
}

// The length of the sum of the columns.
int SumLength(const std::vector<std::vector<int>> &columns)
{
    int carry = 0;
    int length = static_cast<int>(columns.size());
    for (const std::vector<int> &terms : columns) {
        int sum = carry;
        for (const int t : terms)
            sum += t;
        carry = sum / 10;
    }
    for (; carry > 0; carry /= 10)
        ++length;
    return length;
}

// The learner's product of digit d by m, before the carry: a times-table neighbour where the
// learner slips. `carry` and `shown` say what the step works out.
int ProductOf(TLearner &learner, int column, int d, int m, int carry)
{
    const int product = d * m;
    const TWay way = learner.Ask(TDecision::ProductFact, column, [&] {
        const int value = product + carry;
        return std::vector<std::string>{Str(d) + " x " + Str(m) + (carry > 0 ? " + " + Str(carry) : std::string()),
                                        Str(value), Str(value % 10), value >= 10 ? Str(value / 10) : ""};
    });
    switch (way) {
    case TWay::FactLess: return product >= m ? product - m : product;
    case TWay::FactMore: return product + m;
    case TWay::FactOtherLess: return std::max(product - d, 0);
    case TWay::FactOtherMore: return product + d;
    default: return product;
    }
}

} // namespace

// Rows: top 0, second 1 (or both on row 0 in the one-line layout); then per written row an
// optional small carry row and the row; then, with more than one row, an optional small carry
// row of the sum and the result. A single written row is the result itself; a fact is written
// in one step.
void WorkMultiplication(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner)
{
    const std::string &a = w.top;
    const std::string &b = w.bottom;
    const bool oneLine = school.multiplication == TMultiplicationLayout::OneLine;
    const int width = std::max(Length(a), Length(b));
    const std::string times(school.timesSign);
    paper.Number(TMarkRole::First, 0, 0, a);
    paper.Number(TMarkRole::Second, oneLine ? 0 : 1, 0, b);
    paper.Mark(TMarkRole::Sign, oneLine ? 0 : 1, width, times);
    if (!oneLine)
        paper.Mark(TMarkRole::Rule, 1, 0, "", width + 1);
    const bool single = Length(b) == 1;
    const int rows = static_cast<int>(std::count_if(b.begin(), b.end(), [](char c) { return c != '0'; }));
    const bool alone = !single && rows == 1; // one row written: it is the result
    const bool fact = Length(a) == 1 && single;
    w.placeholderZeros = !single && (alone || (!oneLine && school.placeholderZero));
    w.fromHighest = oneLine;
    std::vector<TText> first = {Say(oneLine ? kWriteInLine : words::kWriteUnder, {a, b})};
    if (!fact)
        first.push_back(Say(single ? kPlanMultiplyOne : oneLine ? kPlanMultiplyHighest : kPlanMultiplyMany, {a, b}));
    paper.Step(-1, std::move(first));
    int row = oneLine ? 1 : 2;
    if (a == "0" || b == "0") {
        w.result = "0";
        paper.Mark(TMarkRole::Result, row, 0, "0");
        paper.Step(0, {Say(kTimesZero, {a, b}), Say(kSoMultiply, {a, b, w.result})});
        return;
    }
    if (fact) {
        w.result = Str(ProductOf(learner, 0, a[0] - '0', b[0] - '0', 0));
        paper.Number(TMarkRole::Result, row, 0, w.result);
        paper.Step(0, {Say(kTimes, {a, b, w.result}), Say(kSoMultiply, {a, b, w.result})});
        return;
    }
    const TMarkRole role = single || alone ? TMarkRole::Result : TMarkRole::Partial;
    int lastRow = row;
    std::vector<TRow> written;
    std::vector<int> oldCarries; // the carries of the row before, over the top number's digits
    std::vector<std::size_t> oldCarryMarks; // their marks, where they are written above it
    int lost = 0;                // places the learner's rows lost by not moving on past a 0 digit
    int firstPlace = -1;
    for (int k = 0; k < Length(b); ++k) {
        const int j = oneLine ? Length(b) - 1 - k : k; // the place of the digit worked
        const int m = DigitAt(b, j);
        const std::string digitText = Str(m);
        if (m == 0) {
            paper.Step(j, {Say(oneLine ? kZeroRowHighest : j == 0 ? kZeroRowFirst : kZeroRowNext, {b, a})});
            // The place lost counts only before a row that follows.
            if (learner.Ask(TDecision::ZeroRow, j, [&] {
                    int next = j;
                    while (DigitAt(b, next) == 0)
                        next += oneLine ? -1 : 1;
                    return std::vector<std::string>{Product(a, Str(DigitAt(b, next))), Str(DigitAt(b, next))};
                }) == TWay::NoExtraShift)
                ++lost;
            continue;
        }
        int place = oneLine ? j + lost : j - lost;
        if (firstPlace < 0) {
            firstPlace = place;
        } else {
            if (learner.Ask(TDecision::RowPlace, j, [&] {
                    return std::vector<std::string>{Product(a, digitText), digitText, b};
                }) == TWay::Unshifted)
                place = firstPlace;
        }
        std::vector<std::vector<int>> products;
        for (int i = 0; i < Length(a); ++i)
            products.push_back({DigitAt(a, i) * m});
        // Where this row's carries go: small above the top number, each row's above the last
        // row's, or in a small row of their own above the row; none kept in mind.
        const TMultiplicationCarries carriesAt = school.multiplicationCarries;
        int carryRow = -1;
        if (carriesAt == TMultiplicationCarries::AboveTop)
            carryRow = -1 - static_cast<int>(written.size());
        else if (carriesAt == TMultiplicationCarries::OwnRow && AnyCarry(products))
            carryRow = row++;
        const int digitRow = row++;
        std::vector<std::size_t> rowCarryMarks;
        lastRow = digitRow;
        const bool zeros = w.placeholderZeros && place > 0;
        TRow writtenRow{j, {}};
        std::vector<int> carries(static_cast<std::size_t>(Length(a)) + 1, 0);
        int carry = 0;
        for (int i = 0; i < Length(a); ++i) {
            const int d = DigitAt(a, i);
            int carried = carry;
            if (carry > 0) {
                const TWay way = learner.Ask(TDecision::RowCarryIn, place + i, [&] {
                    return std::vector<std::string>{Str(carry), Str(d),
                                                    Str(d) + " x " + digitText + " + " + Str(carry) + " = " + Str(d * m + carry)};
                }, carry);
                carried = way == TWay::Forgotten || way == TWay::NotAdded ? 0 : carry;
                if (way == TWay::AddedFirst)
                    carried = carry * m; // (d + carry) x m
            }
            const int old = static_cast<std::size_t>(i) < oldCarries.size() ? oldCarries[static_cast<std::size_t>(i)] : 0;
            if (old > 0 && school.multiplicationCarries != TMultiplicationCarries::InMind
                && learner.Ask(TDecision::OldCarry, place + i, [&] {
                       return std::vector<std::string>{Str(old), Str(d) + " x " + digitText +
                                                                     (carry > 0 ? " + " + Str(carry) : std::string()) +
                                                                     " = " + Str(d * m + carry)};
                   }) == TWay::AddedAgain)
                carried += old;
            const int p = ProductOf(learner, place + i, d, m, carry) + carried;
            const std::string ds = Str(d);
            const std::string ps = Str(p);
            const std::string writtenDigit = Str(p % 10);
            const std::string carriedText = Str(p / 10);
            std::vector<TText> words;
            if (i == 0 && oneLine) {
                words.push_back(Say(written.empty() ? kRowFirstHighest : kRowNextHighest, {a, digitText}));
                if (zeros)
                    words.push_back(Say(kZerosRight));
            } else if (i == 0 && zeros)
                words.push_back(Say(kRowNextPlaceholder, {a, digitText}));
            else if (i == 0)
                words.push_back(Say(j == 0 ? kRowFirst : kRowNext, {a, digitText}));
            // The carries of the row before are done with: crossed out as this row starts.
            if (i == 0)
                for (const std::size_t mark : oldCarryMarks)
                    paper.CrossOut(mark);
            if (i == 0 && zeros)
                for (int z = 0; z < place; ++z) {
                    paper.Mark(role, digitRow, z, "0");
                    writtenRow.digits.emplace_back(z, 0);
                }
            if (carry == 0 && p < 10)
                words.push_back(Say(kTimes, {ds, digitText, ps}));
            else if (carry == 0)
                words.push_back(Say(kTimesCarry, {ds, digitText, ps, writtenDigit, carriedText}));
            else if (p < 10)
                words.push_back(Say(kTimesPlus, {ds, digitText, Str(carry), ps}));
            else
                words.push_back(Say(kTimesPlusCarry, {ds, digitText, Str(carry), ps, writtenDigit, carriedText}));
            paper.Mark(role, digitRow, place + i, writtenDigit);
            writtenRow.digits.emplace_back(place + i, p % 10);
            carry = p / 10;
            carries[static_cast<std::size_t>(i) + 1] = carry;
            // Above the top number a carry stands over the digit it goes into; the last one is
            // written down in the row straight away.
            if (carry > 0 && carriesAt == TMultiplicationCarries::AboveTop && i + 1 < Length(a))
                rowCarryMarks.push_back(paper.Mark(TMarkRole::Carry, carryRow, i + 1, carriedText));
            else if (carry > 0 && carriesAt == TMultiplicationCarries::OwnRow)
                paper.Mark(TMarkRole::Carry, carryRow, place + i + 1, carriedText);
            paper.Step(place + i, std::move(words));
        }
        if (carry > 0) {
            // A learner's carry may have two digits (added before multiplying): one a square.
            const int column = place + Length(a);
            paper.Number(role, digitRow, column, Str(carry));
            for (int c = 0; c < Length(Str(carry)); ++c)
                writtenRow.digits.emplace_back(column + c, DigitAt(Str(carry), c));
            paper.Step(column, {Say(words::kWriteCarry, {Str(carry)})});
        }
        oldCarries = std::move(carries);
        oldCarryMarks = std::move(rowCarryMarks);
        written.push_back(std::move(writtenRow));
        // The learner who multiplies by the ones digit only stops after its row.
        if (!single && !alone && !oneLine && written.size() == 1 && j == 0
            && learner.Ask(TDecision::MoreRows, j, [&] { return std::vector<std::string>{a, digitText, b}; })
                   == TWay::Stop) {
            w.result = WrittenNumber(paper.Marks(), TMarkRole::Partial);
            paper.Append(Say(kSoMultiply, {a, b, w.result}));
            return;
        }
    }
    if (alone || single) {
        w.result = WrittenNumber(paper.Marks(), TMarkRole::Result);
        if (alone)
            paper.Append(Say(kOneRow));
    } else {
        const std::vector<std::vector<int>> columns = RowTerms(written);
        if (school.plusSign) {
            int left = 0;
            for (const TMark &mark : paper.Marks())
                if (mark.role == TMarkRole::Partial)
                    left = std::max(left, mark.column + 1);
            paper.Mark(TMarkRole::Sign, lastRow, left, "+");
        }
        // The sum's carries sit in a small row just above the rule, if there are any.
        const int carryRow = AnyCarry(columns) ? row++ : -1;
        paper.Mark(TMarkRole::Rule, row - 1, 0, "", SumLength(columns));
        // The columns right of every row: the right working writes a 0 in each under the second
        // number's last 0s; where the learner's rows stop further left, nothing is written there.
        std::size_t lowest = 0, trailing = 0;
        while (lowest < columns.size() && columns[lowest].empty())
            ++lowest;
        while (trailing < b.size() && b[b.size() - 1 - trailing] == '0')
            ++trailing;
        AddColumns(paper, columns, carryRow, row, {Say(kAddRows)}, learner, lowest > trailing ? lowest : 0);
        w.result = WrittenNumber(paper.Marks(), TMarkRole::Result);
    }
    paper.Append(Say(kSoMultiply, {a, b, w.result}));
}

} // namespace practice
