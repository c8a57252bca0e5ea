#include "practice/mistakes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace practice {

namespace {

// ---- The words ---------------------------------------------------------------------------------
// Each names what the learner did and what to do instead, with the learner's own digits. A sum
// worked out ("4 + 8 + 1 = 13") is an argument, never part of the text, so that the window can
// write its signs as the school does and a screen reader can speak them.

//: Show how, the learner's mistake, after the heading of the column past the last: %1 is the carry out of the last column, which the learner did not write.
constexpr TTextSource kLastCarryDropped = PRACTICE_TEXT("ShowHowMistake", "You did not write the carry %1 from the last column. Write it in front: the result has one more digit.");
//: Show how, the learner's mistake, after a column heading: the learner left out the carry %1 in this column; %2 is the column's sum worked out with the carry (such as "4 + 8 + 1 = 13").
constexpr TTextSource kCarryForgotten = PRACTICE_TEXT("ShowHowMistake", "You forgot the carry %1 here. Add it too: %2.");
//: Show how, the learner's mistake, after a column heading: the learner added the carry %1 twice; %2 is the column's sum worked out with the carry once (such as "3 + 2 + 1 = 6").
constexpr TTextSource kCarryTwice = PRACTICE_TEXT("ShowHowMistake", "You added the carry %1 twice. Add it only once: %2.");
//: Show how, the learner's mistake, after a column heading: the learner never carries. %1 is the column's sum written out (such as "7 + 5"), %2 its value; %3 is written and %4 carried.
constexpr TTextSource kNoCarry = PRACTICE_TEXT("ShowHowMistake", "%1 = %2, and you wrote %3 but did not carry %4. Write %3 and carry %4 into the next column to the left, every time.");
//: Show how, the learner's mistake, after a column heading: the learner wrote each column's whole sum. %1 is the column's sum written out (such as "7 + 5"), %2 its value; %3 is written and %4 carried.
constexpr TTextSource kColumnSums = PRACTICE_TEXT("ShowHowMistake", "%1 = %2, and you wrote all of %2 here. Write only %3 and carry %4 into the next column to the left.");
//: Show how, the learner's mistake: one basic fact a little wrong. %1 is the fact written out (such as "7 x 6" or "12 - 7"), %2 its right value, %3 the learner's.
constexpr TTextSource kFactSlip = PRACTICE_TEXT("ShowHowMistake", "%1 is %2, not %3.");

//: Show how, the learner's mistake (subtraction by crossing out), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out after borrowing (such as "10 - 3 = 7").
constexpr TTextSource kZeroMinusN = PRACTICE_TEXT("ShowHowMistake", "The top digit here is 0, and you wrote %1. 0 is less than %1, so borrow 1 from the next column to the left first: %2.");
//: Show how, the learner's mistake (subtraction by equal additions), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out with the 10 added (such as "10 - 3 = 7").
constexpr TTextSource kZeroMinusNEqual = PRACTICE_TEXT("ShowHowMistake", "The top digit here is 0, and you wrote %1. 0 is less than %1, so add 10 to the top digit and 1 to the digit below in the next column to the left: %2.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of the column that lends: the learner wrote 9 over the 0 on the right, but did not lower %1 here; %2 is one less.
constexpr TTextSource kBorrowFromZero = PRACTICE_TEXT("ShowHowMistake", "You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out %1 and write %2.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of a column holding 0: the learner skipped this 0 when borrowing across it.
constexpr TTextSource kBorrowAcrossZero = PRACTICE_TEXT("ShowHowMistake", "You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of a column holding 0: the learner added 10 on the right but lowered nothing.
constexpr TTextSource kStopsAtZero = PRACTICE_TEXT("ShowHowMistake", "You added 10 in the column on the right, but nothing lent it. This 0 has nothing to lend: it borrows from the left first, and then 9 is left here.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of the column that lends: the learner did not lower its digit %1; %2 is one less.
constexpr TTextSource kLenderNotLowered = PRACTICE_TEXT("ShowHowMistake", "This column lent 1, but you did not lower %1. Cross out %1 and write %2.");
//: Show how, the learner's mistake (subtraction by equal additions), after the heading of the column left of one that got 10: the learner did not add 1 to the digit below, %1; %2 is the column worked out with it (such as "5 - 3 = 2").
constexpr TTextSource kNoDecrementEqual = PRACTICE_TEXT("ShowHowMistake", "The column on the right got 10, but you did not add the 1 below here. Take away %1 and 1: %2.");
//: Show how, the learner's mistake (subtraction by equal additions), after the heading of a column holding 0 on the top: the learner borrowed across it. %1 is the column on the right worked out with the 10 added (such as "14 - 7 = 7").
constexpr TTextSource kZeroBorrowEqual = PRACTICE_TEXT("ShowHowMistake", "A 0 on top lends nothing. Add 10 to the top digit on the right and 1 to the digit below here: %1.");
//: Show how, the learner's mistake (subtraction by crossing out), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out after borrowing (such as "12 - 7 = 5").
constexpr TTextSource kSmallerFromLarger = PRACTICE_TEXT("ShowHowMistake", "You took %1 from %2. %1 is less than %2, so borrow 1 from the next column to the left first: %3.");
//: Show how, the learner's mistake (subtraction by equal additions), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out with the 10 added (such as "12 - 7 = 5").
constexpr TTextSource kSmallerFromLargerEqual = PRACTICE_TEXT("ShowHowMistake", "You took %1 from %2. %1 is less than %2, so add 10 to it, and 1 to the digit below in the next column to the left: %3.");

//: Show how, the learner's mistake: the learner multiplied %1 by %2, the ones digit of %3, only.
constexpr TTextSource kOnesDigitOnly = PRACTICE_TEXT("ShowHowMistake", "You multiplied %1 only by %2, the ones digit of %3. Multiply it by every digit of %3 and add the rows.");
//: Show how, the learner's mistake: the learner left out the row of a digit 0 but did not move the next row, %1, one more place; it belongs under its digit %2.
constexpr TTextSource kZeroRowNoShift = PRACTICE_TEXT("ShowHowMistake", "You left out the row of the 0 but did not move the next row one more place to the left. %1 starts under the %2.");
//: Show how, the learner's mistake: the learner added the rows without shifting them. %1 is this row, which comes from the digit %2 of %3.
constexpr TTextSource kNoShift = PRACTICE_TEXT("ShowHowMistake", "You added the rows without moving them to the left. %1 comes from the %2 of %3, so it starts under the %2.");
//: Show how, the learner's mistake: the learner never adds the carries in a row. %1 is the carry, %2 the product worked out with it (such as "4 x 6 + 4 = 28").
constexpr TTextSource kCarryNotAdded = PRACTICE_TEXT("ShowHowMistake", "You did not add the carry %1 here: %2. Add the carry to every product.");
//: Show how, the learner's mistake: the learner added the carry %1 to the digit %2 before multiplying. %3 is the product worked out the right way (such as "4 x 6 + 4 = 28").
constexpr TTextSource kCarryAddedFirst = PRACTICE_TEXT("ShowHowMistake", "You added the carry %1 to %2 before multiplying. Multiply first, then add the carry: %3.");

//: Show how, the learner's mistake: the learner's quotient is right but the remainder, %1, was left out.
constexpr TTextSource kRemainderLeftOut = PRACTICE_TEXT("ShowHowMistake", "Your quotient is right, but %1 is left over: write %1 as the remainder.");
//: Show how, the learner's mistake: the learner left a 0 out of the quotient. %1 (the divisor) does not go into %2.
constexpr TTextSource kZeroOmitted = PRACTICE_TEXT("ShowHowMistake", "You left out the 0. %1 does not go into %2, so write 0 in the quotient: every digit brought down gives a digit of the quotient.");
//: Show how, the learner's mistake: the last quotient digit is one too small. %1 is the subtraction with the learner's digit (such as "47 - 40"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kLastTooSmall = PRACTICE_TEXT("ShowHowMistake", "%1 leaves %2, and %3 still goes into %2 once more: the digit is %4. A remainder is always less than the divisor.");
//: Show how, the learner's mistake: the learner divided each digit on its own. %1 is what this digit left over, %2 the number made by bringing the next digit down beside it.
constexpr TTextSource kDigitByDigit = PRACTICE_TEXT("ShowHowMistake", "You divided each digit on its own and left %1 behind. Bring the next digit down beside it: that makes %2.");

//: Show how, the learner's mistake: the learner divided each digit on its own. The divisor %1 does not go into %2, the first digit, so the next digit is taken too, making %3.
constexpr TTextSource kDigitByDigitTakeMore = PRACTICE_TEXT("ShowHowMistake", "You divided each digit on its own. %1 does not go into %2, so take the next digit too: %3.");

TText Say(TTextSource source, std::vector<std::string> args = {}) { return {source, std::move(args)}; }

std::string Str(std::uint64_t value) { return std::to_string(value); }
std::string Str(int value) { return std::to_string(value); }

// ---- Numbers as the procedures work them ------------------------------------------------------

using TDigits = std::vector<int>; // one digit (or, in column sums, one column's value) a place, ones first

TDigits Digits(std::string_view number)
{
    TDigits out(number.size());
    for (std::size_t i = 0; i < number.size(); ++i)
        out[i] = number[number.size() - 1 - i] - '0';
    return out;
}

int At(const TDigits &digits, int place)
{
    return place >= 0 && static_cast<std::size_t>(place) < digits.size() ? digits[static_cast<std::size_t>(place)] : 0;
}

int Size(const TDigits &digits) { return static_cast<int>(digits.size()); }

// The digits written, most significant first, without leading zeros ("0" for none).
std::string Written(const TDigits &digits)
{
    std::string out;
    for (std::size_t i = digits.size(); i-- > 0;)
        if (!out.empty() || digits[i] != 0)
            out += static_cast<char>('0' + digits[i]);
    return out.empty() ? std::string(1, '0') : out;
}

// Adds `row` shifted `shift` places into `total`.
void AddInto(TDigits &total, const TDigits &row, int shift)
{
    const std::size_t size = std::max(total.size(), row.size() + static_cast<std::size_t>(shift)) + 1;
    total.resize(size, 0);
    int carry = 0;
    for (std::size_t i = static_cast<std::size_t>(shift); i < total.size(); ++i) {
        const std::size_t r = i - static_cast<std::size_t>(shift);
        const int sum = total[i] + (r < row.size() ? row[r] : 0) + carry;
        total[i] = sum % 10;
        carry = sum / 10;
    }
}

// "4 + 8 + 1", "12 - 7", "7 x 6": the terms spaced, with the sheet's signs.
std::string Worked(std::initializer_list<int> terms, const char *sign)
{
    std::string out;
    for (const int t : terms) {
        if (!out.empty())
            out += std::string(" ") + sign + " ";
        out += Str(t);
    }
    return out;
}

std::string Equals(const std::string &worked, int value) { return worked + " = " + Str(value); }

// ---- The learner's answer ---------------------------------------------------------------------

// Decimal digits with blanks before and an optional sign; the digits without leading zeros.
struct TRead {
    bool readable = false;
    bool negative = false;
    std::string digits;
};

TRead ReadDigits(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    text.remove_prefix(begin);
    TRead read;
    if (text[0] == '-' || text[0] == '+') {
        read.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    const std::size_t first = text.find_first_not_of('0');
    read.digits = first == std::string_view::npos ? std::string(1, '0') : std::string(text.substr(first));
    read.readable = true;
    return read;
}

// ---- Where a mistake shows in the working ----------------------------------------------------

class TSteps {
public:
    explicit TSteps(const TWorking &w) : w_(w), writes_(w.steps.size(), false)
    {
        for (const TMark &mark : w.marks)
            if (mark.written < writes_.size())
                writes_[mark.written] = true;
    }

    std::size_t Last() const { return w_.steps.size() - 1; }

    // The first step about column `column` (in subtraction the one that starts its borrowing or
    // its lending), else the last.
    std::size_t OfColumn(int column) const
    {
        for (std::size_t s = 1; s < w_.steps.size(); ++s)
            if (w_.steps[s].column == column)
                return s;
        return Last();
    }

    // The step writing the result's digit in column `column`, else the first about the column.
    std::size_t OfResult(int column) const
    {
        for (const TMark &mark : w_.marks)
            if (mark.role == TMarkRole::Result && mark.column == column)
                return mark.written;
        return OfColumn(column);
    }

    // Multiplication: the step writing digit `i` of the row of digit `j` of the second number.
    std::size_t OfRowDigit(int j, int i) const
    {
        const bool single = w_.bottom.size() == 1;
        std::vector<int> rows; // the rows of the written partial products, top to bottom
        for (const TMark &mark : w_.marks)
            if (mark.role == TMarkRole::Partial && std::find(rows.begin(), rows.end(), mark.row) == rows.end())
                rows.push_back(mark.row);
        std::sort(rows.begin(), rows.end());
        int k = 0; // the written rows before digit j's, in the order the rows are worked
        const int digits = static_cast<int>(w_.bottom.size());
        for (int d = 0; d < digits; ++d)
            if (w_.fromHighest ? d > j : d < j)
                k += w_.bottom[w_.bottom.size() - 1 - static_cast<std::size_t>(d)] != '0';
        for (const TMark &mark : w_.marks) {
            const bool inRow = single ? mark.role == TMarkRole::Result
                                      : mark.role == TMarkRole::Partial && static_cast<std::size_t>(k) < rows.size()
                                            && mark.row == rows[static_cast<std::size_t>(k)];
            if (inRow && mark.column == j + i)
                return mark.written;
        }
        return Last();
    }

    // Multiplication: the step that leaves out the row of a digit 0 at place `j`.
    std::size_t OfZeroDigit(int j) const
    {
        for (std::size_t s = 1; s < w_.steps.size(); ++s)
            if (w_.steps[s].column == j && !writes_[s])
                return s;
        return Last();
    }

    // Division: the step of quotient digit `p` from the left, and of the `k`th digit brought down.
    std::size_t OfQuotientDigit(std::size_t p) const { return Nth(TMarkRole::Quotient, p); }
    std::size_t OfBroughtDown(std::size_t k) const { return Nth(TMarkRole::BroughtDown, k); }

private:
    std::size_t Nth(TMarkRole role, std::size_t n) const
    {
        std::vector<const TMark *> found;
        for (const TMark &mark : w_.marks)
            if (mark.role == role)
                found.push_back(&mark);
        std::sort(found.begin(), found.end(), [](const TMark *x, const TMark *y) { return x->column > y->column; });
        return n < found.size() ? found[n]->written : Last();
    }

    const TWorking &w_;
    std::vector<bool> writes_; // does the step write a mark?
};

// ---- The problem and the learner's answer, as the procedures meet them --------------------------

struct TProblem {
    const TWorking &w;
    TSteps steps;
    TDigits a, b;          // the top and the second number
    TBorrowWords borrowing;
    std::string answer;    // the learner's digits
    bool hasRemainder;     // division: a remainder to compare
    std::string remainder; // its digits
};

// A candidate matched: fills the mistake.
struct TFound {
    TMistake &mistake;
    // A mistake that shows in a column: its heading first, then its sentence.
    bool Name(std::string_view id, std::size_t step, std::vector<TText> words)
    {
        mistake.id = id;
        mistake.step = step;
        mistake.words = std::move(words);
        return true;
    }
    bool Name(std::string_view id, std::size_t step, TText heading, std::vector<TText> words)
    {
        mistake.heading = std::move(heading);
        return Name(id, step, std::move(words));
    }
};

// ---- Addition ----------------------------------------------------------------------------------

// Adds column by column; `column(c, carryIn, sum)` may change a column's sum before it is written.
// Gives the digits written, the last carry written in front unless `dropLast`.
template <typename Change>
std::string AddWith(const TProblem &p, Change column, bool dropLast = false)
{
    const int n = std::max(Size(p.a), Size(p.b));
    TDigits out;
    int carry = 0;
    for (int c = 0; c < n; ++c) {
        const int sum = column(c, carry, At(p.a, c) + At(p.b, c) + carry);
        out.push_back(sum % 10);
        carry = sum / 10;
    }
    if (carry > 0 && !dropLast)
        out.push_back(carry);
    return Written(out);
}

// The column's sum written out, its carry last: "4 + 8 + 1".
std::string ColumnTerms(const TProblem &p, int c, int carry)
{
    std::string out;
    for (const TDigits *number : {&p.a, &p.b})
        if (c < Size(*number))
            out += (out.empty() ? "" : " + ") + Str(At(*number, c));
    if (carry > 0)
        out += " + " + Str(carry);
    return out;
}

// The right carry into each column, the last one past the operands.
std::vector<int> Carries(const TProblem &p)
{
    const int n = std::max(Size(p.a), Size(p.b));
    std::vector<int> carries(static_cast<std::size_t>(n) + 1, 0);
    for (int c = 0; c < n; ++c)
        carries[static_cast<std::size_t>(c) + 1] = (At(p.a, c) + At(p.b, c) + carries[static_cast<std::size_t>(c)]) / 10;
    return carries;
}

bool AdditionMistake(const TProblem &p, TFound found)
{
    const int n = std::max(Size(p.a), Size(p.b));
    const std::vector<int> carries = Carries(p);
    const auto none = [](int, int, int sum) { return sum; };
    const auto carryAt = [&](int c) { return carries[static_cast<std::size_t>(c)]; };

    if (carryAt(n) > 0 && AddWith(p, none, true) == p.answer)
        return found.Name("add.last-carry-dropped", p.steps.OfColumn(n),
                          PlaceHeading(n), {Say(kLastCarryDropped, {Str(carryAt(n))})});
    for (const int twice : {0, 1})
        for (int c = 1; c < n; ++c) {
            if (carryAt(c) == 0)
                continue;
            const auto change = [&](int at, int carry, int sum) { return at != c ? sum : twice ? sum + carry : sum - carry; };
            if (AddWith(p, change) != p.answer)
                continue;
            const int right = At(p.a, c) + At(p.b, c) + carryAt(c);
            return found.Name(twice ? "add.carry-added-twice" : "add.carry-forgotten", p.steps.OfColumn(c),
                              PlaceHeading(c), {Say(twice ? kCarryTwice : kCarryForgotten,
                                                    {Str(carryAt(c)), Equals(ColumnTerms(p, c, carryAt(c)), right)})});
        }
    // Never carrying: the first carry is where it shows.
    int first = 0;
    while (first < n && carryAt(first + 1) == 0)
        ++first;
    if (first < n) {
        const int sum = At(p.a, first) + At(p.b, first);
        const std::vector<std::string> args = {ColumnTerms(p, first, 0), Str(sum), Str(sum % 10), Str(sum / 10)};
        TDigits ones; // never carrying: each column's ones digit
        std::string sums; // each column's whole sum
        for (int c = n; c-- > 0;) {
            ones.insert(ones.begin(), (At(p.a, c) + At(p.b, c)) % 10);
            sums += Str(At(p.a, c) + At(p.b, c));
        }
        if (Written(ones) == p.answer)
            return found.Name("add.no-carry", p.steps.OfColumn(first), PlaceHeading(first), {Say(kNoCarry, args)});
        if (sums == p.answer)
            return found.Name("add.column-sums", p.steps.OfColumn(first), PlaceHeading(first), {Say(kColumnSums, args)});
    }
    for (int c = 0; c < n; ++c)
        for (const int delta : {-1, 1}) {
            const int right = At(p.a, c) + At(p.b, c) + carryAt(c);
            if (right + delta < 0)
                continue;
            const auto change = [&](int at, int, int sum) { return at == c ? sum + delta : sum; };
            if (AddWith(p, change) == p.answer)
                return found.Name("add.fact-slip", p.steps.OfColumn(c),
                                  PlaceHeading(c), {Say(kFactSlip, {ColumnTerms(p, c, carryAt(c)), Str(right), Str(right + delta)})});
        }
    return false;
}

// ---- Subtraction -------------------------------------------------------------------------------

enum class TBorrow {
    Right,
    ZeroMinusN,       // a top 0 with a digit under it gives that digit, without borrowing
    BorrowFromZero,   // a 0 that lends becomes 9, and the digit left of it is not lowered
    BorrowAcrossZero, // the 0s stay 0, and the first digit left of them that is not 0 is lowered
    StopsAtZero,      // borrowing from a 0 lowers nothing
    LenderNotLowered, // the 0s become 9, and the digit that lends is not lowered
    NoDecrement,      // nothing is ever lowered
    SmallerFromLarger // no borrowing: the smaller digit from the larger
};

struct TSubtracted {
    std::string digits;
    int shows = -1;  // the first column where the procedure leaves the right one
    int borrower = -1; // the column whose borrowing it leaves the right one in, if it does so there
    int lender = -1;   // the column that lends in the right working's first borrow
};

// Subtracts column by column from the ones with the borrowing `borrow`; a fact slip adds
// `slip` to the digit written in column `slipColumn`. Gives nothing when the borrowing runs out
// of digits to borrow from.
std::optional<TSubtracted> SubtractWith(const TProblem &p, TBorrow borrow, int slipColumn = -1, int slip = 0)
{
    TDigits value = p.a;
    TDigits out;
    TSubtracted result;
    int c = 0;
    const auto shows = [&result, &c](int column) {
        if (result.shows < 0) {
            result.shows = column;
            result.borrower = c;
        }
    };
    const int n = Size(p.a);
    for (; c < n; ++c) {
        const int under = At(p.b, c);
        int &top = value[static_cast<std::size_t>(c)];
        int digit;
        if (borrow == TBorrow::SmallerFromLarger && top < under) {
            shows(c);
            digit = under - top;
        } else if (borrow == TBorrow::ZeroMinusN && top == 0 && under > 0) {
            shows(c);
            digit = under;
        } else if (top < under) {
            int lender = c + 1;
            while (lender < n && value[static_cast<std::size_t>(lender)] == 0)
                ++lender;
            if (lender >= n)
                return std::nullopt;
            if (result.lender < 0)
                result.lender = lender;
            const bool zero = lender > c + 1;
            switch (borrow) {
            case TBorrow::BorrowFromZero:
                if (zero) {
                    shows(lender);
                    value[static_cast<std::size_t>(c) + 1] = 9;
                    break;
                }
                [[fallthrough]];
            default:
                for (int z = c + 1; z < lender; ++z)
                    value[static_cast<std::size_t>(z)] = 9;
                --value[static_cast<std::size_t>(lender)];
                break;
            case TBorrow::BorrowAcrossZero:
                if (zero)
                    shows(c + 1);
                --value[static_cast<std::size_t>(lender)];
                break;
            case TBorrow::StopsAtZero:
                if (zero)
                    shows(c + 1);
                else
                    --value[static_cast<std::size_t>(lender)];
                break;
            case TBorrow::LenderNotLowered:
                if (zero)
                    shows(lender);
                for (int z = c + 1; z < lender; ++z)
                    value[static_cast<std::size_t>(z)] = 9;
                break;
            case TBorrow::NoDecrement:
                shows(p.borrowing == TBorrowWords::EqualAdditions ? c + 1 : lender);
                break;
            }
            top += 10;
            digit = top - under;
        } else {
            digit = top - under;
        }
        if (c == slipColumn) {
            if (digit + slip < 0 || digit + slip > 9)
                return std::nullopt;
            digit += slip;
        }
        out.push_back(digit);
    }
    result.digits = Written(out);
    return result;
}

// The right working's column `c`: its top value after borrowing and what it leaves.
struct TColumn {
    int top;
    int under;
};

std::vector<TColumn> RightColumns(const TProblem &p)
{
    TDigits value = p.a;
    std::vector<TColumn> columns;
    for (int c = 0; c < Size(p.a); ++c) {
        const int under = At(p.b, c);
        if (value[static_cast<std::size_t>(c)] < under) {
            int lender = c + 1;
            while (value[static_cast<std::size_t>(lender)] == 0)
                ++lender;
            for (int z = c + 1; z < lender; ++z)
                value[static_cast<std::size_t>(z)] = 9;
            --value[static_cast<std::size_t>(lender)];
            value[static_cast<std::size_t>(c)] += 10;
        }
        columns.push_back({value[static_cast<std::size_t>(c)], under});
    }
    return columns;
}

bool SubtractionMistake(const TProblem &p, TFound found)
{
    const std::vector<TColumn> right = RightColumns(p);
    const auto worked = [&right](int c) {
        const TColumn &col = right[static_cast<std::size_t>(c)];
        return Equals(Worked({col.top, col.under}, "-"), col.top - col.under);
    };
    const bool equal = p.borrowing == TBorrowWords::EqualAdditions;
    static constexpr std::pair<TBorrow, const char *> kOrder[] = {
        {TBorrow::ZeroMinusN, "sub.zero-minus-n-is-n"},
        {TBorrow::BorrowFromZero, "sub.borrow-from-zero"},
        {TBorrow::BorrowAcrossZero, "sub.borrow-across-zero"},
        {TBorrow::StopsAtZero, "sub.stops-borrow-at-zero"},
        {TBorrow::LenderNotLowered, "sub.lender-not-lowered"},
        {TBorrow::SmallerFromLarger, "sub.smaller-from-larger"},
        {TBorrow::NoDecrement, "sub.borrow-no-decrement"},
    };
    for (const auto &[borrow, id] : kOrder) {
        const std::optional<TSubtracted> s = SubtractWith(p, borrow);
        if (!s || s->digits != p.answer || s->shows < 0)
            continue;
        const int c = s->shows;
        int at = c; // the column whose step it shows in
        std::vector<TText> words;
        const auto digitAt = [&p](int column) { return Str(At(p.a, column)); };
        const auto lowered = [&p](int column) { return Str(At(p.a, column) - 1); };
        switch (borrow) {
        case TBorrow::ZeroMinusN:
            words.push_back(Say(equal ? kZeroMinusNEqual : kZeroMinusN, {Str(At(p.b, c)), worked(c)}));
            break;
        case TBorrow::BorrowFromZero:
        case TBorrow::BorrowAcrossZero:
        case TBorrow::StopsAtZero:
        case TBorrow::LenderNotLowered:
            if (equal) {
                // Equal additions never borrows across a 0: the column right of it gets 10.
                at = s->borrower + 1;
                words.push_back(Say(kZeroBorrowEqual, {worked(s->borrower)}));
            } else if (borrow == TBorrow::BorrowFromZero) {
                words.push_back(Say(kBorrowFromZero, {digitAt(c), lowered(c)}));
            } else if (borrow == TBorrow::LenderNotLowered) {
                words.push_back(Say(kLenderNotLowered, {digitAt(c), lowered(c)}));
            } else {
                words.push_back(Say(borrow == TBorrow::BorrowAcrossZero ? kBorrowAcrossZero : kStopsAtZero));
            }
            break;
        case TBorrow::NoDecrement:
            if (equal) {
                // The column worked the equal-additions way, with the 1 below added.
                const int under = At(p.b, c) + 1;
                const int top = At(p.a, c) + (At(p.a, c) < under ? 10 : 0);
                words.push_back(Say(kNoDecrementEqual, {Str(At(p.b, c)), Equals(Worked({top, under}, "-"), top - under)}));
            } else {
                words.push_back(Say(kLenderNotLowered, {digitAt(c), lowered(c)}));
            }
            break;
        case TBorrow::SmallerFromLarger:
            words.push_back(Say(equal ? kSmallerFromLargerEqual : kSmallerFromLarger,
                                {Str(At(p.a, c)), Str(At(p.b, c)), worked(c)}));
            break;
        case TBorrow::Right: break;
        }
        return found.Name(id, p.steps.OfColumn(at), PlaceHeading(at), std::move(words));
    }
    for (int c = 0; c < Size(p.a); ++c)
        for (const int slip : {-1, 1}) {
            const std::optional<TSubtracted> s = SubtractWith(p, TBorrow::Right, c, slip);
            if (!s || s->digits != p.answer)
                continue;
            const TColumn &col = right[static_cast<std::size_t>(c)];
            const int value = col.top - col.under;
            return found.Name("sub.fact-slip", p.steps.OfResult(c),
                              PlaceHeading(c), {Say(kFactSlip, {Worked({col.top, col.under}, "-"), Str(value), Str(value + slip)})});
        }
    return false;
}

// ---- Multiplication ----------------------------------------------------------------------------

enum class TRowCarry {
    Right,
    NotAdded,   // each product's ones digit written, the last product whole
    AddedFirst, // the carry added to the next digit before multiplying it
};

// How far the answer is off the right result, both digits without leading zeros: whether it is
// more, and by how much.
struct TOff {
    bool more;
    std::string by;
};

TOff Off(std::string_view answer, std::string_view right)
{
    const bool more = answer.size() != right.size() ? answer.size() > right.size() : answer > right;
    const TDigits larger = Digits(more ? answer : right);
    const TDigits smaller = Digits(more ? right : answer);
    TDigits by;
    int borrow = 0;
    for (int i = 0; i < Size(larger); ++i) {
        int d = At(larger, i) - At(smaller, i) - borrow;
        borrow = d < 0;
        by.push_back(d + 10 * borrow);
    }
    return {more, Written(by)};
}

// One partial product, a x m, with its carries as `carrying` says.
TDigits Row(const TDigits &a, int m, TRowCarry carrying = TRowCarry::Right)
{
    TDigits out;
    int carry = 0;
    for (int i = 0; i < Size(a); ++i) {
        const int d = At(a, i);
        const int product = d * m;
        int value;
        switch (carrying) {
        case TRowCarry::NotAdded: value = product; break;
        case TRowCarry::AddedFirst: value = (d + carry) * m; break;
        default: value = product + carry; break;
        }
        const bool last = i + 1 == Size(a);
        if (carrying == TRowCarry::NotAdded && last) {
            out.push_back(value % 10);
            if (value >= 10)
                out.push_back(value / 10);
            return out;
        }
        out.push_back(value % 10);
        carry = value / 10;
    }
    if (carry > 0)
        out.push_back(carry);
    return out;
}

// The rows added; `shiftOf(j)` says where the row of digit j starts, `rowOf(j)` works it.
template <typename Shift, typename RowOf>
std::string Rows(const TProblem &p, Shift shiftOf, RowOf rowOf)
{
    TDigits total;
    for (int j = 0; j < Size(p.b); ++j)
        if (At(p.b, j) != 0)
            AddInto(total, rowOf(j), shiftOf(j));
    return Written(total);
}

// The right carry into digit `i` of the row of m.
int RowCarryInto(const TDigits &a, int m, int i)
{
    int carry = 0;
    for (int k = 0; k < i; ++k)
        carry = (At(a, k) * m + carry) / 10;
    return carry;
}

bool MultiplicationMistake(const TProblem &p, TFound found)
{
    if (Written(p.a) == "0" || Written(p.b) == "0")
        return false;
    const int nb = Size(p.b);
    const auto place = [](int j) { return j; };
    const auto right = [&p](int j) { return Row(p.a, At(p.b, j)); };
    const std::string top = Written(p.a);
    const std::string second = Written(p.b);
    // Where the row of the digit at place j (past the ones) starts: its own step, or its 0's.
    const auto rowStart = [&p](int j) { return At(p.b, j) == 0 ? p.steps.OfZeroDigit(j) : p.steps.OfRowDigit(j, 0); };

    if (nb > 1 && Written(Row(p.a, At(p.b, 0))) == p.answer)
        return found.Name("mul.ones-digit-only", rowStart(1), {Say(kOnesDigitOnly, {top, Str(At(p.b, 0)), second})});
    int firstZero = 0;
    while (firstZero < nb && At(p.b, firstZero) != 0)
        ++firstZero;
    if (firstZero < nb) {
        const auto written = [&p](int j) {
            int k = 0;
            for (int d = 0; d < j; ++d)
                k += At(p.b, d) != 0;
            return k;
        };
        if (Rows(p, written, right) == p.answer) {
            int next = firstZero;
            while (At(p.b, next) == 0)
                ++next;
            return found.Name("mul.zero-row-no-shift", p.steps.OfZeroDigit(firstZero),
                              {Say(kZeroRowNoShift, {Written(right(next)), Str(At(p.b, next))})});
        }
    }
    if (nb > 1 && Rows(p, [](int) { return 0; }, right) == p.answer) {
        int j = 1;
        while (At(p.b, j) == 0)
            ++j;
        return found.Name("mul.no-shift", p.steps.OfRowDigit(j, 0),
                          {Say(kNoShift, {Written(right(j)), Str(At(p.b, j)), second})});
    }
    // The product at digit i of the row of digit j, with its carry: "4 x 6 + 4 = 28".
    const auto product = [&p](int j, int i) {
        const int m = At(p.b, j);
        const int carry = RowCarryInto(p.a, m, i);
        return Equals(Worked({At(p.a, i), m}, "x") + " + " + Str(carry), At(p.a, i) * m + carry);
    };
    // A carry c left out of digit i of the row of digit j takes c x 10^(i + j) off the product;
    // a product p taken as q inside it adds (q - p) x 10^(i + j).
    const TOff off = Off(p.answer, p.w.result);
    const auto offBy = [&off](bool more, int by, int place) {
        return off.more == more && off.by.size() == Str(by).size() + static_cast<std::size_t>(place)
               && off.by == Str(by) + std::string(static_cast<std::size_t>(place), '0');
    };
    for (int j = 0; j < nb; ++j)
        for (int i = 1; i < Size(p.a); ++i) {
            const int m = At(p.b, j);
            const int carry = m ? RowCarryInto(p.a, m, i) : 0;
            if (carry > 0 && offBy(false, carry, i + j))
                return found.Name("mul.carry-forgotten", p.steps.OfRowDigit(j, i),
                                  {Say(kCarryForgotten, {Str(carry), product(j, i)})});
        }
    // The first digit that takes a carry, for the two ways of never adding it right.
    int carryRow = -1, carryDigit = -1;
    for (int j = 0; j < nb && carryRow < 0; ++j)
        for (int i = 1; i < Size(p.a) && At(p.b, j) != 0; ++i)
            if (RowCarryInto(p.a, At(p.b, j), i) > 0) {
                carryRow = j;
                carryDigit = i;
                break;
            }
    if (carryRow >= 0) {
        const std::string carry = Str(RowCarryInto(p.a, At(p.b, carryRow), carryDigit));
        const std::size_t step = p.steps.OfRowDigit(carryRow, carryDigit);
        if (Rows(p, place, [&p](int j) { return Row(p.a, At(p.b, j), TRowCarry::NotAdded); }) == p.answer)
            return found.Name("mul.carry-not-added", step, {Say(kCarryNotAdded, {carry, product(carryRow, carryDigit)})});
        if (Rows(p, place, [&p](int j) { return Row(p.a, At(p.b, j), TRowCarry::AddedFirst); }) == p.answer)
            return found.Name("mul.carry-added-first", step,
                              {Say(kCarryAddedFirst, {carry, Str(At(p.a, carryDigit)), product(carryRow, carryDigit)})});
    }
    for (int j = 0; j < nb; ++j)
        for (int i = 0; i < Size(p.a); ++i) {
            const int m = At(p.b, j);
            const int d = At(p.a, i);
            if (m == 0)
                continue;
            const int fact = d * m;
            for (const int neighbour : {fact - m, fact + m, fact - d, fact + d}) {
                if (neighbour < 0 || neighbour == fact)
                    continue;
                if (offBy(neighbour > fact, std::abs(neighbour - fact), i + j))
                    return found.Name("mul.fact-slip", p.steps.OfRowDigit(j, i),
                                      {Say(kFactSlip, {Worked({d, m}, "x"), Str(fact), Str(neighbour)})});
            }
        }
    return false;
}

// ---- Division ----------------------------------------------------------------------------------

struct TMove {
    std::uint64_t part;  // what the divisor goes into
    int digit;           // the quotient digit
};

// The moves of the right working (as the written method takes them) and the remainder.
std::vector<TMove> Moves(std::string_view dividend, std::uint64_t divisor, std::uint64_t &remainder)
{
    std::vector<TMove> moves;
    std::size_t i = 0;
    std::uint64_t part = static_cast<std::uint64_t>(dividend[0] - '0');
    while (part < divisor && i + 1 < dividend.size())
        part = part * 10 + static_cast<std::uint64_t>(dividend[++i] - '0');
    for (;;) {
        const auto digit = static_cast<int>(part / divisor);
        moves.push_back({part, digit});
        part -= static_cast<std::uint64_t>(digit) * divisor;
        if (++i >= dividend.size())
            break;
        part = part * 10 + static_cast<std::uint64_t>(dividend[i] - '0');
    }
    remainder = part;
    return moves;
}

bool DivisionMistake(const TProblem &p, TFound found)
{
    const std::string &dividend = p.w.top;
    std::uint64_t divisor = 0;
    for (const char c : p.w.bottom)
        divisor = divisor * 10 + static_cast<std::uint64_t>(c - '0');
    std::uint64_t remainder = 0;
    const std::vector<TMove> moves = Moves(dividend, divisor, remainder);
    std::string quotient;
    for (const TMove &move : moves)
        quotient += static_cast<char>('0' + move.digit);
    const auto remainderIs = [&p](std::uint64_t value) { return !p.hasRemainder || p.remainder == Str(value); };

    if (p.answer == quotient && p.hasRemainder && p.remainder == "0" && remainder != 0)
        return found.Name("div.remainder-left-out", p.steps.Last(), {Say(kRemainderLeftOut, {Str(remainder)})});
    std::string withoutZeros;
    std::size_t firstZero = quotient.size();
    for (std::size_t k = 0; k < quotient.size(); ++k) {
        if (quotient[k] != '0' || k == 0)
            withoutZeros += quotient[k];
        else if (firstZero == quotient.size())
            firstZero = k;
    }
    if (firstZero < quotient.size() && withoutZeros == p.answer && remainderIs(remainder))
        return found.Name("div.zero-omitted", p.steps.OfQuotientDigit(firstZero),
                          {Say(kZeroOmitted, {p.w.bottom, Str(moves[firstZero].part)})});
    const TMove &last = moves.back();
    if (last.digit > 0) {
        std::string smaller = quotient;
        smaller.back() = static_cast<char>(smaller.back() - 1);
        const std::size_t lead = std::min(smaller.find_first_not_of('0'), smaller.size() - 1);
        const std::uint64_t product = static_cast<std::uint64_t>(last.digit - 1) * divisor;
        if (smaller.substr(lead) == p.answer && remainderIs(remainder + divisor))
            return found.Name("div.last-digit-too-small", p.steps.OfQuotientDigit(moves.size() - 1),
                              {Say(kLastTooSmall, {Str(last.part) + " - " + Str(product), Str(last.part - product),
                                                   p.w.bottom, Str(last.digit)})});
    }
    if (divisor < 10 && dividend.size() > 1) {
        std::string alone;
        for (const char c : dividend)
            alone += static_cast<char>('0' + static_cast<std::uint64_t>(c - '0') / divisor);
        const std::size_t lead = std::min(alone.find_first_not_of('0'), alone.size() - 1);
        const std::uint64_t left = static_cast<std::uint64_t>(dividend.back() - '0') % divisor;
        if (alone.substr(lead) == p.answer && remainderIs(left)) {
            // It shows where a difference that is not 0 should have been brought down with.
            for (std::size_t k = 0; k + 1 < moves.size(); ++k) {
                const std::uint64_t difference = moves[k].part - static_cast<std::uint64_t>(moves[k].digit) * divisor;
                if (difference > 0)
                    return found.Name("div.digit-by-digit", p.steps.OfBroughtDown(k),
                                      {Say(kDigitByDigit, {Str(difference), Str(moves[k + 1].part)})});
            }
            // Every difference is 0, so it shows where the first digit alone is too small.
            const std::string two = dividend.substr(0, 2);
            return found.Name("div.digit-by-digit", p.steps.OfColumn(static_cast<int>(dividend.size()) - 2),
                              {Say(kDigitByDigitTakeMore, {p.w.bottom, dividend.substr(0, 1),
                                                           two[0] == '0' ? two.substr(1) : two})});
        }
    }
    return false;
}

} // namespace

TMistake NameMistake(const TWorking &working, std::string_view answer, std::string_view remainder,
                     TBorrowWords borrowing)
{
    TMistake mistake;
    if (!working.Worked() || working.steps.empty())
        return mistake;
    const TWrongDigit wrong = FindWrongDigit(working, answer, remainder);
    if (wrong.at == TWrongAt::Nothing || wrong.at == TWrongAt::Unreadable || wrong.at == TWrongAt::Sign)
        return mistake;
    const TRead read = ReadDigits(answer);
    const bool negative = !working.result.empty() && working.result[0] == '-';
    if (!read.readable || read.negative != negative || read.digits.size() > 4 * kMaxMethodDigits)
        return mistake;
    TRead rest;
    if (!remainder.empty()) {
        rest = ReadDigits(remainder);
        if (working.type == ptDivision && (!rest.readable || rest.negative))
            return mistake;
    }
    TProblem problem{working, TSteps(working), Digits(working.top), Digits(working.bottom), borrowing,
                     read.digits, !remainder.empty(), rest.digits};
    TFound found{mistake};
    switch (working.type) {
    case ptAddition: AdditionMistake(problem, found); break;
    case ptSubtraction: SubtractionMistake(problem, found); break;
    case ptMultiplication: MultiplicationMistake(problem, found); break;
    case ptDivision: DivisionMistake(problem, found); break;
    }
    return mistake;
}

std::string_view MistakeId(TPracticeType type, std::string_view first, std::string_view second,
                           std::string_view answer, std::string_view remainder)
{
    return NameMistake(WorkWritten(type, first, second), answer, remainder).id;
}

} // namespace practice
