// The catalogue of mistakes on every school's paper. Each row's mistaken working, turned at every
// ask (or at each ask in turn, for a row turned once), is a whole paper and gives what the
// mistake's own model gives: plain arithmetic written here apart from the written method, one
// model per method where the methods differ. Every answer a model gives is named for a row that
// gives it, a wrong procedure before a slip of one fact, at the first step whose marks differ and
// in the words of the working's method. And on each school's paper every row of its methods is
// named for an answer it gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "practice/practice.h"
#include "places.h"
#include "practice/school.h"

using namespace practice;

namespace {

using u64 = std::uint64_t;

// ---- Plain arithmetic ----------------------------------------------------------------------------

// What a learner writes column by column, the ones first, read off as one number: each column's
// text as it stands, a 0 in front not written.
std::string Written(const std::vector<std::string> &columns)
{
    std::string out;
    for (auto c = columns.rbegin(); c != columns.rend(); ++c)
        out += *c;
    const std::size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? "0" : out.substr(first);
}

// What a mistaken learner writes: the result (and, in division, the remainder).
struct TAnswer {
    std::string result;
    std::string remainder;
    bool operator==(const TAnswer &) const = default;
};
std::ostream &operator<<(std::ostream &out, const TAnswer &a)
{
    return a.remainder.empty() ? out << a.result : out << a.result << " r " << a.remainder;
}

// A model's answers for a row's way: one for a row turned at every ask; for a row turned once,
// one for each ask in the order the method meets them (none when the method never asks).
using TAnswers = std::vector<TAnswer>;

TAnswer Of(u64 result) { return {std::to_string(result), {}}; }

// ---- Addition --------------------------------------------------------------------------------------
// Two numbers added column by column from the ones. Two one-digit numbers are a fact: one sum,
// nothing carried inside it.
TAnswers AdditionModel(u64 a, u64 b, std::string_view id, int way)
{
    const std::vector<int> A = Places(a), B = Places(b);
    const int n = static_cast<int>(std::max(A.size(), B.size()));
    const bool fact = n == 1;
    const u64 sum = a + b;
    // The carry into column c: what the columns right of it add up to, over 10^c.
    const auto carryInto = [&](int c) { return (a % Power(c) + b % Power(c)) / Power(c); };
    TAnswers out;
    if (id == "add.last-carry-dropped") {
        out.push_back(Of(sum >= Power(n) ? sum - Power(n) : sum));
    } else if (id == "add.carry-forgotten" || id == "add.carry-added-twice") {
        // One carry of 1 not added, or added twice: 10^c less or more.
        for (int c = 1; c < n; ++c)
            if (carryInto(c) > 0)
                out.push_back(Of(id == "add.carry-forgotten" ? sum - Power(c) : sum + Power(c)));
    } else if (id == "add.no-carry") {
        u64 ones = 0;
        for (int c = 0; c < n; ++c)
            ones += static_cast<u64>((Place(A, c) + Place(B, c)) % 10) * Power(c);
        out.push_back(Of(fact ? sum : ones));
    } else if (id == "add.column-sums") {
        std::vector<std::string> sums;
        for (int c = 0; c < n; ++c)
            sums.push_back(std::to_string(Place(A, c) + Place(B, c)));
        out.push_back(fact ? Of(sum) : TAnswer{Written(sums), {}});
    } else if (id == "add.fact-slip") {
        // Each column's sum (with its carry) one less, where it is not 0, or one more.
        for (int c = 0; c < n; ++c) {
            const u64 column = static_cast<u64>(Place(A, c) + Place(B, c)) + carryInto(c);
            out.push_back(Of(way == 0 ? (column > 0 ? sum - Power(c) : sum) : sum + Power(c)));
        }
    } else {
        ADD_FAILURE() << "no model of " << id;
    }
    return out;
}

// ---- Subtraction -----------------------------------------------------------------------------------
// top - bottom with top >= bottom, column by column from the ones.

// Where a decomposing learner borrows for a column past 0s, what is lowered.
enum class TBorrow {
    Right,             // the 0s become 9, the lender one less
    NineOverFirstZero, // the first 0 becomes 9, nothing else lowered
    ZerosKept,         // the lender one less, the 0s stay 0
    NothingLowered,    // nothing lowered at all
    LenderKept,        // the 0s become 9, the lender keeps its digit
};

// Decomposition (crossing out or dots alike): a column whose value is less than the digit under
// it gets 10 from the first digit left of it that is not 0. `zeroGivesUnder`: a top 0 (as it
// stands then) gives the digit under it, nothing borrowed. Where nothing is left to lend, the
// column gets its 10 all the same.
std::string Decomposed(u64 top, u64 bottom, TBorrow pastZero, bool zeroGivesUnder)
{
    std::vector<int> value = Places(top);
    const std::vector<int> B = Places(bottom);
    const std::size_t width = value.size();
    std::vector<std::string> columns;
    for (std::size_t c = 0; c < width; ++c) {
        const int under = Place(B, static_cast<int>(c));
        if (value[c] < under) {
            if (zeroGivesUnder && value[c] == 0) {
                columns.push_back(std::to_string(under));
                continue;
            }
            std::size_t lender = c + 1;
            while (lender < width && value[lender] == 0)
                ++lender;
            if (lender < width) {
                const TBorrow way = lender > c + 1 ? pastZero : TBorrow::Right;
                if (way == TBorrow::NineOverFirstZero)
                    value[c + 1] = 9;
                if (way == TBorrow::Right || way == TBorrow::ZerosKept)
                    --value[lender];
                if (way == TBorrow::Right || way == TBorrow::LenderKept)
                    for (std::size_t zero = c + 1; zero < lender; ++zero)
                        value[zero] = 9;
            }
            value[c] += 10;
        }
        columns.push_back(std::to_string(value[c] - under));
    }
    return Written(columns);
}

// Equal additions (said as taking away or counting up alike), where a top 0 smaller than what is
// under it (the bottom digit and any 1 written by it) gives what is under it, nothing carried on;
// a 9 with its 1 is 10, not a digit, and gets its 10 the right way.
std::string EqualAdditionsZeroGivesUnder(u64 top, u64 bottom)
{
    const std::vector<int> A = Places(top), B = Places(bottom);
    std::vector<std::string> columns;
    int carried = 0;
    for (int c = 0; c < static_cast<int>(A.size()); ++c) {
        const int under = Place(B, c) + carried;
        carried = 0;
        int digit = A[static_cast<std::size_t>(c)] - under;
        if (digit < 0 && A[static_cast<std::size_t>(c)] == 0 && under <= 9) {
            digit = under;
        } else if (digit < 0) {
            digit += 10;
            carried = 1;
        }
        columns.push_back(std::to_string(digit));
    }
    return Written(columns);
}

// A column-wise answer: f(top digit, bottom digit) in each column, nothing carried or lent.
template <typename Column>
TAnswer EachColumn(u64 top, u64 bottom, Column column)
{
    const std::vector<int> A = Places(top), B = Places(bottom);
    std::vector<std::string> columns;
    for (int c = 0; c < static_cast<int>(A.size()); ++c)
        columns.push_back(std::to_string(column(A[static_cast<std::size_t>(c)], Place(B, c))));
    return {Written(columns), {}};
}

TAnswers SubtractionModel(u64 top, u64 bottom, TMethod method, std::string_view id, int way)
{
    const bool equalAdditions = method == TMethod::EqualAdditions || method == TMethod::CountUp;
    const u64 difference = top - bottom;
    const auto decomposed = [&](TBorrow borrow) { return TAnswers{{Decomposed(top, bottom, borrow, false), {}}}; };
    if (id == "sub.zero-minus-n-is-n")
        return {{equalAdditions ? EqualAdditionsZeroGivesUnder(top, bottom) : Decomposed(top, bottom, TBorrow::Right, true),
                 {}}};
    if (id == "sub.borrow-from-zero")
        return decomposed(TBorrow::NineOverFirstZero);
    if (id == "sub.borrow-across-zero")
        return decomposed(TBorrow::ZerosKept);
    if (id == "sub.stops-borrow-at-zero")
        return decomposed(TBorrow::NothingLowered);
    if (id == "sub.lender-not-lowered")
        return decomposed(TBorrow::LenderKept);
    if (id == "sub.smaller-from-larger")
        return {EachColumn(top, bottom, [](int t, int u) { return std::abs(t - u); })};
    // Decomposition never lowering the lender, and equal additions never writing the 1 by the
    // next bottom digit, write the same: each column on its own, with 10 where it needs it.
    if (id == "sub.borrow-no-decrement")
        return {EachColumn(top, bottom, [](int t, int u) { return (t - u + 10) % 10; })};
    if (id == "sub.one-in-same-column")
        return {EachColumn(top, bottom, [](int t, int u) { return t < u ? t + 10 - u - 1 : t - u; })};
    if (id == "sub.fact-slip") {
        // Each column's difference one less, where it is not 0, or one more, where it is not 9.
        const std::vector<int> R = Places(difference);
        TAnswers out;
        for (int c = 0; c < static_cast<int>(Places(top).size()); ++c) {
            const int digit = Place(R, c);
            if (way == 0)
                out.push_back(Of(digit > 0 ? difference - Power(c) : difference));
            else
                out.push_back(Of(digit < 9 ? difference + Power(c) : difference));
        }
        return out;
    }
    ADD_FAILURE() << "no model of " << id;
    return {};
}

// ---- Multiplication --------------------------------------------------------------------------------
// a x b: a row a x m for each digit m of b that is not 0, written at the place of m (stacked,
// from the ones digit; on one line, from the highest); the rows added. Two one-digit factors are
// a fact: one product, nothing carried inside it.

struct TFactorDigit {
    int place;
    int digit;
};

// A row a x m worked digit by digit from the ones: `product(d, carry, over)` gives what the
// learner makes of a digit d of a with the carry from the digit before and the carry `over` an
// earlier row left over d; its ones digit is written and the rest carried, and the carry left
// after the last digit is written in front. Gives the row's value and the carries it leaves over
// each digit of a (for the next row).
template <typename Product>
std::pair<u64, std::vector<int>> Row(u64 a, const std::vector<int> &old, Product product)
{
    const std::vector<int> A = Places(a);
    std::vector<int> carries(A.size() + 1, 0);
    u64 value = 0;
    int carry = 0;
    for (std::size_t i = 0; i < A.size(); ++i) {
        const int p = product(A[i], carry, i < old.size() ? old[i] : 0);
        value += static_cast<u64>(p % 10) * Power(static_cast<int>(i));
        carry = p / 10;
        carries[i + 1] = carry;
    }
    value += static_cast<u64>(carry) * Power(static_cast<int>(A.size()));
    return {value, carries};
}

TAnswers MultiplicationModel(u64 a, u64 b, const TSchool &school, std::string_view id, int way)
{
    const u64 product = a * b;
    const bool oneLine = school.multiplication == TMultiplicationLayout::OneLine;
    const std::vector<int> A = Places(a), B = Places(b);
    const int length = static_cast<int>(B.size());
    std::vector<TFactorDigit> rows; // in the order worked
    for (int j = 0; j < length && a != 0; ++j)
        if (B[static_cast<std::size_t>(j)] != 0)
            rows.push_back({j, B[static_cast<std::size_t>(j)]});
    if (oneLine)
        std::reverse(rows.begin(), rows.end());
    const bool fact = a < 10 && b < 10;
    int trailing = 0;
    while (trailing < length - 1 && B[static_cast<std::size_t>(trailing)] == 0)
        ++trailing;
    // The rows' values at the places the learner writes them, added and read off: where every
    // row stops left of the right rows' last place, the places right of them stay empty.
    const auto read = [&](const std::vector<u64> &values, const std::vector<int> &places) {
        u64 sum = 0;
        int lowest = places.front();
        for (std::size_t k = 0; k < values.size(); ++k) {
            sum += values[k] * Power(places[k]);
            lowest = std::min(lowest, places[k]);
        }
        return Of(lowest > trailing ? sum / Power(lowest) : sum);
    };
    const auto eachRow = [&](auto product) {
        std::vector<u64> values;
        std::vector<int> places;
        std::vector<int> old;
        for (const TFactorDigit &row : rows) {
            auto [value, carries] = Row(a, old, [&](int d, int carry, int over) { return product(d, row.digit, carry, over); });
            values.push_back(value);
            places.push_back(row.place);
            old = std::move(carries);
        }
        return read(values, places);
    };
    const bool several = rows.size() >= 2;
    if (id == "mul.ones-digit-only")
        return {Of(!oneLine && several && B[0] != 0 ? a * static_cast<u64>(B[0]) : product)};
    if (id == "mul.zero-row-no-shift") {
        // Each row k places from the first row's side: nothing moved on past a 0.
        if (rows.empty() || b < 10 || (rows.size() == 1 && oneLine))
            return {Of(product)};
        std::vector<u64> values;
        std::vector<int> places;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            values.push_back(a * static_cast<u64>(rows[k].digit));
            places.push_back(oneLine ? length - 1 - static_cast<int>(k) : static_cast<int>(k));
        }
        return {read(values, places)};
    }
    if (id == "mul.no-shift") {
        if (!several)
            return {Of(product)};
        std::vector<u64> values;
        for (const TFactorDigit &row : rows)
            values.push_back(a * static_cast<u64>(row.digit));
        return {read(values, std::vector<int>(rows.size(), rows.front().place))};
    }
    if (id == "mul.carry-not-added")
        return {rows.empty() || fact ? Of(product) : eachRow([](int d, int m, int, int) { return d * m; })};
    if (id == "mul.carry-added-first")
        return {rows.empty() || fact ? Of(product) : eachRow([](int d, int m, int carry, int) { return (d + carry) * m; })};
    if (id == "mul.old-carries-added") {
        if (rows.empty() || fact || school.multiplicationCarries == TMultiplicationCarries::InMind)
            return {Of(product)};
        return {eachRow([](int d, int m, int carry, int over) { return d * m + carry + over; })};
    }
    TAnswers out;
    if (id == "mul.carry-forgotten") {
        // One carry inside a row not added: that carry at its place less.
        for (const TFactorDigit &row : rows)
            for (int i = 1; i < static_cast<int>(A.size()) && !fact; ++i)
                if (const u64 carry = a % Power(i) * static_cast<u64>(row.digit) / Power(i); carry > 0)
                    out.push_back(Of(product - carry * Power(i + row.place)));
        return out;
    }
    if (id == "mul.fact-slip") {
        // Each digit's product from its times-table neighbour: one of the row's digit less or
        // more, or one of the top digit less or more.
        for (const TFactorDigit &row : rows)
            for (int i = 0; i < static_cast<int>(A.size()); ++i) {
                const int d = A[static_cast<std::size_t>(i)], m = row.digit;
                const int change[] = {d > 0 ? -m : 0, m, -d, d};
                out.push_back(Of(static_cast<u64>(static_cast<std::int64_t>(product) +
                                                  change[way] * static_cast<std::int64_t>(Power(i + row.place)))));
            }
        return out;
    }
    ADD_FAILURE() << "no model of " << id;
    return out;
}

// ---- Division --------------------------------------------------------------------------------------
// a divided by d, quotient and remainder.
TAnswers DivisionModel(u64 a, u64 d, std::string_view id)
{
    const u64 q = a / d, r = a % d;
    const std::string quotient = std::to_string(q);
    const auto answer = [](const std::string &result, u64 remainder) {
        return TAnswers{{result, std::to_string(remainder)}};
    };
    if (id == "div.remainder-left-out")
        return answer(quotient, 0);
    if (id == "div.zero-omitted") {
        std::string without = quotient.substr(0, 1);
        for (std::size_t k = 1; k < quotient.size(); ++k)
            if (quotient[k] != '0')
                without += quotient[k];
        return answer(without, r);
    }
    if (id == "div.last-digit-too-small")
        return q % 10 > 0 ? answer(std::to_string(q - 1), r + d) : answer(quotient, r);
    if (id == "div.digit-by-digit") {
        // Each digit divided on its own by a one-digit divisor, what it leaves dropped.
        const std::string dividend = std::to_string(a);
        if (d >= 10 || dividend.size() < 2)
            return answer(quotient, r);
        std::vector<std::string> columns;
        for (const char c : dividend)
            columns.insert(columns.begin(), std::to_string(static_cast<u64>(c - '0') / d));
        return answer(Written(columns), static_cast<u64>(dividend.back() - '0') % d);
    }
    if (id == "div.counts-without-places") {
        // Bites: each bite's count a digit of the quotient and its place; their first digits added.
        u64 firsts = 0;
        int counts = 0;
        for (const char c : quotient) {
            firsts += static_cast<u64>(c - '0');
            counts += c != '0';
        }
        return answer(counts > 1 ? std::to_string(firsts) : quotient, r);
    }
    ADD_FAILURE() << "no model of " << id;
    return {};
}

// ---- The catalogue on the paper ---------------------------------------------------------------------

bool Belongs(const TMistakeRow &row, const TWorking &working)
{
    return row.type == working.type && std::any_of(row.words.begin(), row.words.end(), [&](const TMistakeWords &w) {
               return w.method == working.method;
           });
}

int AskCount(const TWorking &working, TDecision decision)
{
    return static_cast<int>(std::count_if(working.asks.begin(), working.asks.end(),
                                          [decision](const TAsk &ask) { return ask.decision == decision; }));
}

// The row turned the way numbered `way` among its ways.
TMistakeRow TurnedWay(const TMistakeRow &row, int way)
{
    TMistakeRow turned = row;
    turned.way = static_cast<TWay>(static_cast<int>(row.way) + way);
    return turned;
}

// Does the mark stand for one digit of a number written on the paper?
bool DigitMark(TMarkRole role)
{
    switch (role) {
    case TMarkRole::First:
    case TMarkRole::Second:
    case TMarkRole::Partial:
    case TMarkRole::Product:
    case TMarkRole::Difference:
    case TMarkRole::BroughtDown:
    case TMarkRole::Quotient:
    case TMarkRole::Result:
    case TMarkRole::Remainder: return true;
    default: return false;
    }
}

// What is wrong with a working as the learner's paper, or "": worked, every step with words,
// every mark written by a step and in the squares of the school's layout, one digit a square
// (but where the learner writes each column's whole sum, `wholeSums`).
std::string PaperFault(const TWorking &w, bool wholeSums = false)
{
    if (!w.Worked())
        return "not worked";
    if (w.steps.empty() || w.result.empty() || (w.type == ptDivision && w.remainder.empty()))
        return "no steps, result or remainder";
    for (const TStep &step : w.steps)
        if (step.words.empty())
            return "a step without words";
    for (const TMark &m : w.marks) {
        if (DigitMark(m.role) && (m.text.size() != 1 || m.text[0] < '0' || m.text[0] > '9') &&
            !(wholeSums && m.role == TMarkRole::Result))
            return "a square of role " + std::to_string(static_cast<int>(m.role)) + " holding \"" + m.text + "\"";
        if (m.written >= w.steps.size() || (m.crossedOut != TMark::kNever && m.crossedOut >= w.steps.size()))
            return "a mark written or crossed out by no step";
        if (m.x < 0 || m.y < 0 || m.x + m.width > w.paperColumns || m.y + m.height > w.paperRows)
            return "a mark \"" + m.text + "\" of role " + std::to_string(static_cast<int>(m.role)) + " off the paper, at (" +
                   std::to_string(m.x) + ", " + std::to_string(m.y) + ") on " + std::to_string(w.paperColumns) + " x " +
                   std::to_string(w.paperRows);
    }
    return {};
}

// A mark as two workings of one problem are compared: role, column, width, text, and whether the
// step crosses it out rather than writes it.
using TMarkInStep = std::tuple<int, int, int, std::string, bool>;

// The first step whose marks differ between the right working and a mistaken one (what each step
// writes and crosses out, the layout's own marks aside), or the last step where none do.
std::size_t FirstDifferingStep(const TWorking &right, const TWorking &mistaken)
{
    const auto inStep = [](const TWorking &w, std::size_t step) {
        std::vector<TMarkInStep> marks;
        for (const TMark &m : w.marks)
            if (m.role < TMarkRole::Stroke) {
                if (m.written == step)
                    marks.emplace_back(static_cast<int>(m.role), m.column, m.width, m.text, false);
                if (m.crossedOut == step)
                    marks.emplace_back(static_cast<int>(m.role), m.column, m.width, m.text, true);
            }
        std::sort(marks.begin(), marks.end());
        return marks;
    };
    for (std::size_t step = 0; step < right.steps.size(); ++step)
        if (step >= mistaken.steps.size() || inStep(right, step) != inStep(mistaken, step))
            return step;
    return right.steps.size() - 1;
}

// Does `text` read as `pattern` with each of its places %1 ... %9 filled by some text that is not
// empty, a place that comes again by the same text?
bool Fills(std::string_view pattern, std::string_view text, std::map<char, std::string> &places)
{
    if (pattern.empty())
        return text.empty();
    if (pattern.size() > 1 && pattern[0] == '%' && pattern[1] >= '1' && pattern[1] <= '9') {
        const char place = pattern[1];
        pattern.remove_prefix(2);
        if (const auto found = places.find(place); found != places.end())
            return text.starts_with(found->second) && Fills(pattern, text.substr(found->second.size()), places);
        for (std::size_t length = 1; length <= text.size(); ++length) {
            places[place] = std::string(text.substr(0, length));
            if (Fills(pattern, text.substr(length), places))
                return true;
        }
        places.erase(place);
        return false;
    }
    return !text.empty() && text[0] == pattern[0] && Fills(pattern.substr(1), text.substr(1), places);
}

bool Reads(const TTextSource &source, const std::string &text)
{
    std::map<char, std::string> places;
    return source.source != nullptr && Fills(English(TText{source, {}}), text, places);
}

// The words the row says in the working's method: where it has two there (a second decision
// turned too), those for the decision the working asks first.
const TMistakeWords *WordsOf(const TMistakeRow &row, const TWorking &working)
{
    bool alsoFirst = false;
    if (row.alsoTurns)
        for (const TAsk &ask : working.asks)
            if (ask.decision == row.decision || ask.decision == row.also) {
                alsoFirst = ask.decision == row.also;
                break;
            }
    const TMistakeWords *found = nullptr;
    for (const TMistakeWords &words : row.words)
        if (words.method == working.method && (!found || words.firstAtAlso == alsoFirst))
            found = &words;
    return found;
}

// Can the school's paper meet the row's decision at all? The carries of an earlier row are only
// there to be added again where they are written.
bool CanArise(const TMistakeRow &row, const TSchool &school)
{
    return !(row.decision == TDecision::OldCarry && school.multiplicationCarries == TMultiplicationCarries::InMind);
}

// What is wrong with how a mistake named for `working` is told, or "": its own working is a
// whole paper, it opens on the first step whose marks differ from the right working's, under
// that step's heading, in the words its row has for the working's method.
std::string ToldFault(const TWorking &working, const TMistake &mistake)
{
    const auto row = std::find_if(Mistakes().begin(), Mistakes().end(), [&](const TMistakeRow &r) {
        return r.id == mistake.id && Belongs(r, working);
    });
    if (row == Mistakes().end())
        return "named, but no row of the method has the id";
    if (const std::string paper = PaperFault(mistake.mistaken, row->id == "add.column-sums"); !paper.empty())
        return "its working: " + paper;
    if (mistake.step >= working.steps.size())
        return "opens on no step";
    if (const std::size_t differs = FirstDifferingStep(working, mistake.mistaken); mistake.step != differs)
        return "opens on step " + std::to_string(mistake.step) + ", the marks differ first in step " +
               std::to_string(differs);
    if (mistake.heading.source.source != working.steps[mistake.step].heading.source.source)
        return "told under another heading than its step's";
    const TMistakeWords *words = WordsOf(*row, working);
    const std::string told = English(mistake.words);
    if (!words || !(Reads(words->text, told) || Reads(words->short_, told) || Reads(words->carry_, told) ||
                    Reads(words->front_, told)))
        return "told \"" + told + "\", not in the words of the method" +
               (words ? ": \"" + English(TText{words->text, {}}) + "\"" : std::string());
    return {};
}

// A mistake named for the answer of `mistaken`: its own working gives that answer, and it is
// told as ToldFault says.
void ExpectToldWhereItShows(const TWorking &working, const TMistake &mistake, const TWorking &mistaken)
{
    EXPECT_EQ(mistake.mistaken.result, mistaken.result);
    EXPECT_EQ(mistake.mistaken.remainder, mistaken.remainder);
    EXPECT_EQ(ToldFault(working, mistake), "");
}

TAnswers ModelAnswers(const TWorking &working, u64 a, u64 b, const TMistakeRow &row, int way)
{
    switch (working.type) {
    case ptAddition: return AdditionModel(a, b, row.id, way);
    case ptSubtraction: {
        TAnswers answers = SubtractionModel(std::max(a, b), std::min(a, b), working.method, row.id, way);
        if (working.swapped)
            for (TAnswer &answer : answers)
                answer.result = "-" + answer.result;
        return answers;
    }
    case ptMultiplication: return MultiplicationModel(a, b, working.school, row.id, way);
    case ptDivision: return DivisionModel(a, b, row.id);
    }
    return {};
}

const char *TypeName(TPracticeType type)
{
    switch (type) {
    case ptAddition: return "Addition";
    case ptSubtraction: return "Subtraction";
    case ptMultiplication: return "Multiplication";
    case ptDivision: return "Division";
    }
    return "";
}

std::string Problem(TPracticeType type, u64 a, u64 b)
{
    const char *sign[] = {" + ", " - ", " x ", " : "};
    return std::to_string(a) + sign[type] + std::to_string(b);
}

struct TSchoolAndType {
    std::size_t school;
    TPracticeType type;
};
void PrintTo(const TSchoolAndType &c, std::ostream *out) { *out << Schools()[c.school].code << " " << TypeName(c.type); }

std::vector<TSchoolAndType> EverySchoolAndType()
{
    std::vector<TSchoolAndType> out;
    for (std::size_t s = 0; s < Schools().size(); ++s)
        for (const TPracticeType type : {ptAddition, ptSubtraction, ptMultiplication, ptDivision})
            out.push_back({s, type});
    return out;
}

class CatalogueOverRandomProblems : public testing::TestWithParam<TSchoolAndType> {};

// For every digit count 1 to 6 of each number, a few random problems (the same on every school's
// paper); every row of the working's method, every way of it, at every ask or each ask in turn.
// The faults found are gathered by row, each with its first example, so a wrong row shows once.
TEST_P(CatalogueOverRandomProblems, EachMistakeGivesWhatItsModelGives)
{
    const TSchool &school = Schools()[GetParam().school];
    const TPracticeType type = GetParam().type;
    std::mt19937_64 random(20270127 + static_cast<u64>(type));
    const auto number = [&random](int digits) {
        std::uniform_int_distribution<u64> pick(digits == 1 ? 0 : Power(digits - 1), Power(digits) - 1);
        return pick(random);
    };
    std::map<std::string, std::pair<int, std::string>> faults; // by row: how many, the first
    const auto fault = [&faults](std::string_view id, const std::string &what) {
        auto &[count, first] = faults[std::string(id)];
        if (count++ == 0)
            first = what;
    };
    int checked = 0;
    for (int first = 1; first <= 6; ++first)
        for (int second = 1; second <= 6; ++second)
            for (int round = 0; round < 3; ++round) {
                const u64 a = number(first);
                u64 b = number(second);
                if (type == ptDivision && b == 0)
                    b = 7;
                const std::string problem = Problem(type, a, b);
                const TWorking working = WorkWritten(type, std::to_string(a), std::to_string(b), school);
                ASSERT_TRUE(working.Worked()) << problem;
                if (const std::string paper = PaperFault(working); !paper.empty())
                    fault("(the right working)", problem + ": " + paper);
                const TMistake right = NameMistake(working, working.result, working.remainder);
                if (!right.id.empty())
                    fault("(the right answer)", problem + ": named " + std::string(right.id));
                // Every answer a row's model gives, with the rows that give it, and whether a row
                // other than a slip of one fact gives it.
                std::map<std::pair<std::string, std::string>, std::pair<std::set<std::string_view>, bool>> given;
                for (const TMistakeRow &row : Mistakes()) {
                    if (!Belongs(row, working))
                        continue;
                    for (int way = 0; way < row.ways; ++way) {
                        const TMistakeRow turned = TurnedWay(row, way);
                        const TAnswers answers = ModelAnswers(working, a, b, row, way);
                        for (const TAnswer &answer : answers) {
                            auto &[ids, procedure] = given[{answer.result, answer.remainder}];
                            ids.insert(row.id);
                            procedure = procedure || !row.factSlip;
                        }
                        const std::string where = problem + ", way " + std::to_string(way);
                        if (!row.once && answers.size() != 1) {
                            fault(row.id, where + ": the model gives " + std::to_string(answers.size()) + " answers");
                            continue;
                        }
                        if (row.once && static_cast<int>(answers.size()) != AskCount(working, row.decision))
                            fault(row.id, where + ": asked " + std::to_string(AskCount(working, row.decision)) +
                                              " times, the model asks " + std::to_string(answers.size()));
                        for (std::size_t k = 0; k < answers.size(); ++k) {
                            const TWorking mistaken = MistakenWorking(working, turned, static_cast<int>(k));
                            const TAnswer got{mistaken.result, mistaken.remainder};
                            const std::string at = where + (row.once ? ", ask " + std::to_string(k) : std::string());
                            if (const std::string paper = PaperFault(mistaken, row.id == "add.column-sums"); !paper.empty())
                                fault(row.id, at + ": " + paper);
                            if (!(got == answers[k])) {
                                std::ostringstream text;
                                text << at << ": model " << answers[k] << ", working " << got;
                                fault(row.id, text.str());
                            }
                            ++checked;
                        }
                        // Past the last ask the learner goes the right way throughout.
                        if (row.once) {
                            const TWorking past = MistakenWorking(working, turned, static_cast<int>(answers.size()));
                            if (past.result != working.result || past.remainder != working.remainder)
                                fault(row.id, where + ": turned past the last ask, " + past.result);
                        }
                    }
                }
                // Each answer is named for a row that gives it: always where a wrong procedure
                // gives it, and a slip of one fact only where no procedure does (the slips' many
                // answers named on the first problem of each digit count only).
                for (const auto &[answer, by] : given) {
                    if ((answer.first == working.result && answer.second == working.remainder) ||
                        (round > 0 && !by.second))
                        continue;
                    const TMistake mistake = NameMistake(working, answer.first, answer.second);
                    const std::string text = problem + " answered " + answer.first + " " + answer.second;
                    if (!mistake.id.empty() && by.first.count(mistake.id) == 0)
                        fault(mistake.id, text + ": named, but its model does not give it");
                    if (!mistake.id.empty())
                        if (const std::string told = ToldFault(working, mistake); !told.empty())
                            fault(mistake.id, text + ": " + told);
                    if (by.second && (mistake.id.empty() || mistake.factSlip))
                        fault(*by.first.begin(), text + ": given by a wrong procedure, named " +
                                                     (mistake.id.empty() ? "none" : std::string(mistake.id)));
                }
            }
    for (const auto &[id, found] : faults)
        ADD_FAILURE() << school.code << ", " << id << ": " << found.second << " (and " << found.first - 1
                      << " more like it)";
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Schools, CatalogueOverRandomProblems, testing::ValuesIn(EverySchoolAndType()),
                         [](const testing::TestParamInfo<TSchoolAndType> &info) {
                             return std::string(Schools()[info.param.school].code) + "_" + TypeName(info.param.type);
                         });


// ---- Every row on each school's paper ---------------------------------------------------------------

// The problems a row is looked for on: the catalogue's examples and the like, then two random
// problems of each digit count (the same for every school).
struct TProblem {
    TPracticeType type;
    std::string first, second;
};

std::vector<TProblem> Candidates(TPracticeType type)
{
    static const std::vector<TProblem> all = [] {
        std::vector<TProblem> out = {
            {ptAddition, "47", "85"},        {ptAddition, "36", "27"},         {ptAddition, "456", "789"},
            {ptAddition, "12", "34"},        {ptAddition, "509", "304"},       {ptSubtraction, "50", "23"},
            {ptSubtraction, "904", "237"},   {ptSubtraction, "404", "187"},    {ptSubtraction, "1000", "1"},
            {ptSubtraction, "52", "17"},     {ptSubtraction, "503", "278"},    {ptSubtraction, "709000", "436318"},
            {ptSubtraction, "8335", "8293"}, {ptSubtraction, "60", "24"},      {ptMultiplication, "123", "45"},
            {ptMultiplication, "347", "208"}, {ptMultiplication, "347", "6"},  {ptMultiplication, "581", "57"},
            {ptMultiplication, "123", "40"}, {ptMultiplication, "347", "26"},  {ptDivision, "47", "5"},
            {ptDivision, "618", "6"},        {ptDivision, "975", "4"},         {ptDivision, "645", "5"},
            {ptDivision, "1001", "7"},       {ptDivision, "6018", "6"},
        };
        std::mt19937_64 random(20270128);
        for (const TPracticeType type : {ptAddition, ptSubtraction, ptMultiplication, ptDivision})
            for (int round = 0; round < 2; ++round)
                for (int first = 1; first <= 6; ++first)
                    for (int second = 1; second <= 6; ++second) {
                        std::uniform_int_distribution<u64> a(first == 1 ? 0 : Power(first - 1), Power(first) - 1);
                        std::uniform_int_distribution<u64> b(second == 1 ? 1 : Power(second - 1), Power(second) - 1);
                        out.push_back({type, std::to_string(a(random)), std::to_string(b(random))});
                    }
        return out;
    }();
    std::vector<TProblem> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [type](const TProblem &p) { return p.type == type; });
    return out;
}

class CatalogueOnTheSchoolsPaper : public testing::TestWithParam<std::size_t> {};

// Every row of the methods this school works by is named, on one problem at least, for the
// answer its mistaken working gives: at the first step whose marks differ from the right
// working's, under that step's heading, in the words the row has for that method.
TEST_P(CatalogueOnTheSchoolsPaper, EveryRowNamedWhereItShowsInItsMethodsWords)
{
    const TSchool &school = Schools()[GetParam()];
    for (const TMistakeRow &row : Mistakes()) {
        bool belongs = false, named = false;
        for (const TProblem &problem : Candidates(row.type)) {
            const TWorking working = WorkWritten(problem.type, problem.first, problem.second, school);
            if (!Belongs(row, working))
                continue;
            belongs = true;
            const int asks = AskCount(working, row.decision) + (row.alsoTurns ? AskCount(working, row.also) : 0);
            for (int way = 0; way < row.ways && !named; ++way)
                for (int k = 0; k < (row.once ? asks : std::min(asks, 1)) && !named; ++k) {
                    const TWorking mistaken = MistakenWorking(working, TurnedWay(row, way), k);
                    if (mistaken.result == working.result && mistaken.remainder == working.remainder)
                        continue;
                    const std::string remainder = row.type == ptDivision ? mistaken.remainder : std::string();
                    const TMistake mistake = NameMistake(working, mistaken.result, remainder);
                    if (mistake.id != row.id)
                        continue;
                    named = true;
                    SCOPED_TRACE(std::string(school.code) + ", " + std::string(row.id) + ": " + problem.first + " " +
                                 TypeName(row.type) + " " + problem.second + " answered " + mistaken.result + " " +
                                 remainder);
                    ExpectToldWhereItShows(working, mistake, mistaken);
                }
            if (named)
                break;
        }
        if (belongs && CanArise(row, school)) {
            EXPECT_TRUE(named) << school.code << ": " << row.id << " is never named";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schools, CatalogueOnTheSchoolsPaper, testing::Range<std::size_t>(0, Schools().size()),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             return std::string(Schools()[info.param].code);
                         });

} // namespace
