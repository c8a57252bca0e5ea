#include "practice/writing.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace practice {

namespace {

//: Write it on the paper, what the framed square is for (hint 1, and what a screen reader says of the square): a digit of the result in the column named by the heading above.
constexpr TTextSource kForResult = PRACTICE_TEXT("WriteIt", "This square is for the digit of the result.");
//: Write it on the paper, what the framed square is for: the small carry into the next column (the heading above names the column being worked).
constexpr TTextSource kForCarry = PRACTICE_TEXT("WriteIt", "This square is for the carry into the next column.");
//: Write it on the paper, what the framed square is for: subtraction, the new value of the digit under it, written small once it has lent or borrowed.
constexpr TTextSource kForLowered = PRACTICE_TEXT("WriteIt", "This square is for the new value of the digit under it.");
//: Write it on the paper, what the framed square is for: subtraction, a dot over a digit that lends 1. The learner types a full stop.
constexpr TTextSource kForDot = PRACTICE_TEXT("WriteIt", "This square is for a dot over the digit that lends: type a full stop.");
//: Write it on the paper, what the framed square is for: equal additions, the small 1 of the ten added to a top digit or carried on to the next bottom digit.
constexpr TTextSource kForAdded = PRACTICE_TEXT("WriteIt", "This square is for the small 1 of the ten added.");
//: Write it on the paper, what the framed square is for: short division, what is left over, written small before the next digit of the number divided.
constexpr TTextSource kForLeftOver = PRACTICE_TEXT("WriteIt", "This square is for what is left over, written small before the next digit.");
//: Write it on the paper, what the framed square is for: a digit of one row of a long multiplication (a 0 in an empty place too).
constexpr TTextSource kForPartial = PRACTICE_TEXT("WriteIt", "This square is for a digit of this row of the product.");
//: Write it on the paper, what the framed square is for: long division, %1 is which digit of the quotient (1 for the first).
constexpr TTextSource kForQuotient = PRACTICE_TEXT("WriteIt", "This square is for digit %1 of the quotient.");
//: Write it on the paper, what the framed square is for: long division, a digit of the quotient digit times the divisor, written under the part it is taken from.
constexpr TTextSource kForProduct = PRACTICE_TEXT("WriteIt", "This square is for a digit of the quotient digit times the divisor.");
//: Write it on the paper, what the framed square is for: long division, a digit of what is left after taking the product away.
constexpr TTextSource kForDifference = PRACTICE_TEXT("WriteIt", "This square is for a digit of what is left.");
//: Write it on the paper, what the framed square is for: long division, the next digit of the number divided, brought down beside what is left.
constexpr TTextSource kForBroughtDown = PRACTICE_TEXT("WriteIt", "This square is for the digit brought down.");
//: Write it on the paper, what the framed square is for: division, a digit of the remainder.
constexpr TTextSource kForRemainder = PRACTICE_TEXT("WriteIt", "This square is for the remainder.");
//: Write it on the paper, what the framed square is for: the Dutch bites, a digit of how many times the divisor is taken away in this bite.
constexpr TTextSource kForCount = PRACTICE_TEXT("WriteIt", "This square is for how many times the divisor is taken away.");

//: Write it on the paper, a short nudge after a wrong digit of an addition's result (no known mistake explains it).
constexpr TTextSource kCheckSum = PRACTICE_TEXT("WriteIt", "Add this column again, with its carry: write the ones digit of the sum.");
//: Write it on the paper, a short nudge after a wrong digit of a subtraction's result.
constexpr TTextSource kCheckDifference = PRACTICE_TEXT("WriteIt", "Take away in this column again.");
//: Write it on the paper, a short nudge after a wrong digit of a multiplication's product with one row, or of a row of a long multiplication.
constexpr TTextSource kCheckProduct = PRACTICE_TEXT("WriteIt", "Multiply this digit again and add the carry.");
//: Write it on the paper, a short nudge after a wrong digit of the sum of a long multiplication's rows.
constexpr TTextSource kCheckRows = PRACTICE_TEXT("WriteIt", "Add the rows in this column again, with the carry.");
//: Write it on the paper, a short nudge after a wrong carry.
constexpr TTextSource kCheckCarry = PRACTICE_TEXT("WriteIt", "Check the carry: it is the tens of the column before.");
//: Write it on the paper, a short nudge after a wrong new value over a digit that lends or borrows (subtraction).
constexpr TTextSource kCheckLowered = PRACTICE_TEXT("WriteIt", "Check the new value: a digit that lends is 1 less.");
//: Write it on the paper, a short nudge after something else than a dot (a full stop) over a digit that lends.
constexpr TTextSource kCheckDot = PRACTICE_TEXT("WriteIt", "A digit that lends gets a dot: type a full stop.");
//: Write it on the paper, a short nudge after a wrong small 1 of equal additions.
constexpr TTextSource kCheckAdded = PRACTICE_TEXT("WriteIt", "The ten added is written as a small 1.");
//: Write it on the paper, a short nudge after a wrong digit of what is left over in short division.
constexpr TTextSource kCheckLeftOver = PRACTICE_TEXT("WriteIt", "Take the quotient digit times the divisor away to find what is left over.");
//: Write it on the paper, a short nudge after a wrong quotient digit.
constexpr TTextSource kCheckQuotient = PRACTICE_TEXT("WriteIt", "How many times does the divisor go in? Check with the times table.");
//: Write it on the paper, a short nudge after a wrong digit of the quotient digit times the divisor.
constexpr TTextSource kCheckTimes = PRACTICE_TEXT("WriteIt", "Multiply the quotient digit by the divisor again.");
//: Write it on the paper, a short nudge after a wrong digit of what is left in long division.
constexpr TTextSource kCheckLeft = PRACTICE_TEXT("WriteIt", "Take the product away again.");
//: Write it on the paper, a short nudge after a wrong digit brought down.
constexpr TTextSource kCheckBroughtDown = PRACTICE_TEXT("WriteIt", "Bring down the next digit of the number divided.");
//: Write it on the paper, a short nudge after a wrong remainder.
constexpr TTextSource kCheckRemainder = PRACTICE_TEXT("WriteIt", "The remainder is what is left at the end.");
//: Write it on the paper, a short nudge after a wrong digit of a bite's count (Dutch bites).
constexpr TTextSource kCheckCount = PRACTICE_TEXT("WriteIt", "Check how many times the divisor is taken away in this bite.");

bool Writable(const TMark &mark)
{
    switch (mark.role) {
    case TMarkRole::Carry:
    case TMarkRole::Lowered:
    case TMarkRole::Partial:
    case TMarkRole::Product:
    case TMarkRole::Difference:
    case TMarkRole::BroughtDown:
    case TMarkRole::Quotient:
    case TMarkRole::Result:
    case TMarkRole::Added:
    case TMarkRole::Dot:
    case TMarkRole::Remainder: return !mark.text.empty();
    case TMarkRole::Count:
        return !mark.text.empty() && std::all_of(mark.text.begin(), mark.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    default: return false;
    }
}

// Division's numbers are written from the left; the other methods write as they work.
bool FromLeft(TMarkRole role)
{
    return role == TMarkRole::Product || role == TMarkRole::Difference || role == TMarkRole::BroughtDown ||
           role == TMarkRole::Quotient || role == TMarkRole::Remainder || role == TMarkRole::Count;
}

// Where a square is compared between two workings: its role, column and how many of the same
// come before it, which does not depend on the layout.
using TKey = std::tuple<int, int, int>;

// What a working (laid out or not) writes in the learner's squares, by key. The remainder is
// read from the working's own remainder, so a working that is not laid out has it too.
std::map<TKey, std::string> WrittenByKey(const TWorking &w, bool remainder)
{
    std::map<TKey, std::string> out;
    std::map<std::pair<int, int>, int> seen;
    for (const TMark &mark : w.marks)
        if (Writable(mark) && mark.role != TMarkRole::Remainder) {
            const int role = static_cast<int>(mark.role);
            out[{role, mark.column, seen[{role, mark.column}]++}] = mark.text;
        }
    if (remainder)
        for (std::size_t i = 0; i < w.remainder.size(); ++i)
            out[{static_cast<int>(TMarkRole::Remainder), static_cast<int>(i), 0}] = std::string(1, w.remainder[i]);
    return out;
}

TTextSource Nudge(const TWorking &w, TMarkRole role)
{
    const bool rows = std::any_of(w.marks.begin(), w.marks.end(), [](const TMark &m) { return m.role == TMarkRole::Partial; });
    switch (role) {
    case TMarkRole::Result:
        return w.type == ptAddition ? kCheckSum : w.type == ptSubtraction ? kCheckDifference : rows ? kCheckRows : kCheckProduct;
    case TMarkRole::Carry: return kCheckCarry;
    case TMarkRole::Lowered: return kCheckLowered;
    case TMarkRole::Dot: return kCheckDot;
    case TMarkRole::Added: return w.type == ptDivision ? kCheckLeftOver : kCheckAdded;
    case TMarkRole::Partial: return kCheckProduct;
    case TMarkRole::Quotient: return kCheckQuotient;
    case TMarkRole::Product: return kCheckTimes;
    case TMarkRole::Difference: return kCheckLeft;
    case TMarkRole::BroughtDown: return kCheckBroughtDown;
    case TMarkRole::Count: return kCheckCount;
    default: return kCheckRemainder;
    }
}

} // namespace

std::vector<TSquare> WritableSquares(const TWorking &working)
{
    std::vector<TSquare> squares;
    if (!working.Worked())
        return squares;
    std::map<std::pair<int, int>, int> seen;
    int remainderDigit = 0;
    for (std::size_t i = 0; i < working.marks.size(); ++i) {
        const TMark &m = working.marks[i];
        if (!Writable(m))
            continue;
        const int role = static_cast<int>(m.role);
        const int column = m.role == TMarkRole::Remainder ? remainderDigit++ : m.column;
        TSquare square{m.role, m.x, m.y, column, m.role == TMarkRole::Remainder ? 0 : seen[{role, column}]++,
                       m.written, i, m.text, false};
        square.result = m.role == TMarkRole::Result || m.role == TMarkRole::Quotient || m.role == TMarkRole::Remainder;
        squares.push_back(std::move(square));
    }
    // A division whose school writes no remainder after the quotient has it as its last row.
    const bool remainderMarks = std::any_of(squares.begin(), squares.end(), [](const TSquare &s) { return s.role == TMarkRole::Remainder; });
    if (working.type == ptDivision && !remainderMarks && working.remainder != "0") {
        int last = -1;
        for (const TSquare &s : squares)
            if (s.role == TMarkRole::Difference)
                last = std::max(last, s.y);
        for (TSquare &s : squares)
            s.result = s.result || (s.role == TMarkRole::Difference && s.y == last);
    }
    // The school's order: by step; within a step as the method writes, division's numbers
    // from the left.
    std::stable_sort(squares.begin(), squares.end(), [](const TSquare &a, const TSquare &b) {
        if (a.step != b.step)
            return a.step < b.step;
        if (a.role == b.role && a.y == b.y && FromLeft(a.role))
            return a.x < b.x;
        return false;
    });
    return squares;
}

TWritingPaper::TWritingPaper(TWorking right)
    : right_(std::move(right)), squares_(WritableSquares(right_)), entries_(squares_.size())
{
}

TText TWritingPaper::Purpose(const TWorking &working, const TSquare &square)
{
    switch (square.role) {
    case TMarkRole::Result: return {kForResult, {}};
    case TMarkRole::Carry: return {kForCarry, {}};
    case TMarkRole::Lowered: return {kForLowered, {}};
    case TMarkRole::Dot: return {kForDot, {}};
    case TMarkRole::Added: return {working.type == ptDivision ? kForLeftOver : kForAdded, {}};
    case TMarkRole::Partial: return {kForPartial, {}};
    case TMarkRole::Quotient: {
        int before = 0;
        for (const TMark &m : working.marks)
            before += m.role == TMarkRole::Quotient && m.column > square.column ? 1 : 0;
        return {kForQuotient, {std::to_string(before + 1)}};
    }
    case TMarkRole::Product: return {kForProduct, {}};
    case TMarkRole::Difference: return {kForDifference, {}};
    case TMarkRole::BroughtDown: return {kForBroughtDown, {}};
    case TMarkRole::Count: return {kForCount, {}};
    default: return {kForRemainder, {}};
    }
}

TJudgement TWritingPaper::Type(char key)
{
    TJudgement judgement;
    judgement.square = current_;
    if (current_ >= squares_.size() || !((key >= '0' && key <= '9') || key == '.'))
        return judgement;
    TEntry &entry = entries_[current_];
    // A second digit goes with the first where it is right so far; otherwise it starts afresh.
    if (entry.verdict == TVerdict::Partly)
        entry.text += key;
    else
        entry.text = std::string(1, key);
    judgement = Judge(current_);
    if (judgement.verdict == TVerdict::Right)
        Advance();
    return judgement;
}

TJudgement TWritingPaper::Judge(std::size_t i)
{
    TJudgement judgement;
    judgement.square = i;
    TEntry &entry = entries_[i];
    const std::string &right = squares_[i].right;
    if (entry.text.empty())
        entry.verdict = TVerdict::Empty;
    else if (entry.text == right)
        entry.verdict = TVerdict::Right;
    else if (entry.text.size() < right.size() && right.compare(0, entry.text.size(), entry.text) == 0)
        entry.verdict = TVerdict::Partly;
    else
        entry.verdict = TVerdict::Wrong;
    judgement.verdict = entry.verdict;
    if (entry.verdict != TVerdict::Wrong)
        return judgement;
    ++entry.wrongs;
    entry.firstTry = false;
    NameMistake(judgement);
    if (judgement.mistake.empty()) {
        const TSquare &square = squares_[i];
        if (square.step < right_.steps.size())
            judgement.heading = right_.steps[square.step].heading;
        judgement.words = {{Nudge(right_, square.role), {}}};
    }
    return judgement;
}

void TWritingPaper::NameMistake(TJudgement &judgement) const
{
    const bool remainder = std::any_of(squares_.begin(), squares_.end(), [](const TSquare &s) { return s.role == TMarkRole::Remainder; });
    // The rows in the order of naming, a slip of one fact after all others.
    for (const bool slips : {false, true})
        for (const TMistakeRow &row : Mistakes()) {
            if (row.factSlip != slips || !BelongsTo(row, right_))
                continue;
            int asks = 0;
            for (const TAsk &ask : right_.asks)
                asks += ask.decision == row.decision ? 1 : 0;
            const int occurrences = row.once ? asks : 1;
            for (int way = 0; way < row.ways; ++way)
                for (int k = 0; k < occurrences; ++k) {
                    TLearner learner(TTurn{row.decision, static_cast<TWay>(static_cast<int>(row.way) + way),
                                           row.once ? k : -1, row.alsoTurns, row.also});
                    const TWorking mistaken = WorkAgain(right_, learner, false);
                    if (!learner.Turned())
                        continue;
                    const auto written = WrittenByKey(mistaken, remainder);
                    bool same = true;
                    for (std::size_t j = 0; same && j < squares_.size(); ++j) {
                        const TEntry &e = entries_[j];
                        if (e.text.empty() || (e.verdict == TVerdict::Partly && j != judgement.square))
                            continue;
                        const TSquare &s = squares_[j];
                        const auto found = written.find({static_cast<int>(s.role), s.column, s.occurrence});
                        // The square just written may hold the first of the mistake's two digits.
                        same = found != written.end() &&
                               (j == judgement.square ? found->second.compare(0, e.text.size(), e.text) == 0
                                                      : found->second == e.text);
                    }
                    if (!same)
                        continue;
                    const TMistake named = TurnedMistake(right_, row, way, k);
                    judgement.mistake = named.id;
                    judgement.heading = named.heading;
                    judgement.words = named.words;
                    return;
                }
        }
}

void TWritingPaper::Advance()
{
    for (std::size_t d = 1; d <= squares_.size(); ++d) {
        const std::size_t i = (current_ + d) % squares_.size();
        if (entries_[i].verdict != TVerdict::Right && entries_[i].verdict != TVerdict::Shown) {
            current_ = i;
            return;
        }
    }
    current_ = squares_.size();
}

void TWritingPaper::Clear()
{
    if (current_ < squares_.size())
        entries_[current_].text.clear(), entries_[current_].verdict = TVerdict::Empty;
}

void TWritingPaper::Back()
{
    if (squares_.empty())
        return;
    current_ = current_ == 0 ? 0 : current_ - 1;
    Clear();
}

void TWritingPaper::MoveTo(std::size_t i)
{
    if (i < squares_.size())
        current_ = i;
}

void TWritingPaper::Move(int dx, int dy)
{
    if (squares_.empty() || (dx == 0 && dy == 0))
        return;
    const std::size_t from = std::min(current_, squares_.size() - 1);
    const TSquare &here = squares_[from];
    std::size_t best = squares_.size();
    long bestScore = 0;
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const long ax = squares_[i].x - here.x, ay = squares_[i].y - here.y;
        const long along = dx != 0 ? ax * dx : ay * dy;
        const long across = std::labs(dx != 0 ? ay : ax);
        if (i == from || along <= 0)
            continue;
        const long score = along + 4 * across;
        if (best == squares_.size() || score < bestScore)
            best = i, bestScore = score;
    }
    if (best < squares_.size())
        current_ = best;
}

THint TWritingPaper::Hint()
{
    THint hint;
    if (current_ >= squares_.size())
        return hint;
    TEntry &entry = entries_[current_];
    const TSquare &square = squares_[current_];
    hint.level = entry.hintLevel = std::min(entry.hintLevel + 1, 3);
    ++hints_;
    if (square.step < right_.steps.size())
        hint.heading = right_.steps[square.step].heading;
    if (hint.level == 1)
        hint.words = {Purpose(right_, square)};
    else if (hint.level == 2 && square.step < right_.steps.size())
        hint.words = right_.steps[square.step].words;
    else if (hint.level == 3) {
        entry.text = square.right;
        entry.verdict = TVerdict::Shown;
        entry.firstTry = false;
        Advance();
    }
    return hint;
}

bool TWritingPaper::HintOffered() const
{
    return current_ < squares_.size() && entries_[current_].wrongs >= 2 && entries_[current_].hintLevel == 0;
}

bool TWritingPaper::Done() const
{
    bool any = false;
    for (std::size_t i = 0; i < squares_.size(); ++i)
        if (squares_[i].result) {
            any = true;
            if (entries_[i].text.empty() || entries_[i].verdict == TVerdict::Partly)
                return false;
        }
    return any;
}

std::string TWritingPaper::Answer() const
{
    std::vector<std::pair<int, std::string>> digits;
    for (std::size_t i = 0; i < squares_.size(); ++i)
        if (squares_[i].role == TMarkRole::Result || squares_[i].role == TMarkRole::Quotient)
            digits.emplace_back(squares_[i].column, entries_[i].text);
    std::stable_sort(digits.begin(), digits.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::string answer = !right_.result.empty() && right_.result[0] == '-' ? "-" : "";
    for (const auto &[column, text] : digits)
        answer += text;
    return answer;
}

std::string TWritingPaper::Remainder() const
{
    if (right_.type != ptDivision)
        return {};
    std::vector<std::pair<int, std::string>> digits;
    for (std::size_t i = 0; i < squares_.size(); ++i)
        if (squares_[i].result && squares_[i].role != TMarkRole::Quotient)
            digits.emplace_back(squares_[i].x, entries_[i].text);
    std::sort(digits.begin(), digits.end());
    std::string remainder;
    for (const auto &[x, text] : digits)
        remainder += text;
    // Where the learner writes no remainder, it is what the working leaves (0, or a dividend the
    // divisor never goes into).
    return remainder.empty() ? (right_.remainder.empty() ? std::string("0") : right_.remainder) : remainder;
}

int TWritingPaper::RightFirstTime() const
{
    int count = 0;
    for (const TEntry &entry : entries_)
        count += entry.verdict == TVerdict::Right && entry.firstTry ? 1 : 0;
    return count;
}

} // namespace practice
