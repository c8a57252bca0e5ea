#pragma once
// The learner who works the written method. At each named decision point the method asks the
// learner which way to go: the right learner always goes the right way; a mistake's learner goes
// one other way, at every ask of one decision or at one ask only. The method then writes what
// that learner writes, so a mistake's whole working, mark by mark, comes from the one procedure
// that writes the right working.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace practice {

// The decision points of the written methods. The comment of each names its other ways (TWay)
// and the arguments the method gives for a mistake's words there, in order (%1, %2, ...).
enum class TDecision : unsigned char {
    // Adding columns (addition)
    CarryOut,   // a column's sum is 10 or more. NotCarried: its ones digit written, nothing carried;
                // WholeSum: the whole sum written. Args: the terms ("7 + 5"), the sum, the digit
                // written, the carry.
    CarryIn,    // a carry goes into the column. Forgotten: not added; Twice: added twice. Args:
                // the carry, the column worked with it ("4 + 8 + 1 = 13").
    LastCarry,  // a carry is left after the last column. Dropped: not written. Args: the carry.
    SumFact,    // a column's sum. FactLess, FactMore: one off. Args: the sum written out with its
                // carry, its value, the digit to write, the carry (or "").
    // Subtracting columns
    TopZero,    // a top 0 with a digit under it. ZeroGivesUnder: that digit written. Args as
                // TopSmaller's.
    TopSmaller, // a top digit smaller than the one under it (with equal additions: under it and
                // the 1 written by it). SmallerFromLarger: the top one taken from it. Args: the top
                // digit, the digit under, the column worked the school's way ("12 - 7 = 5"), the
                // top digit with its 10, what is left.
    Lend,       // decomposition: a digit lends 1 (directly, or past 0s). NotLowered: it keeps its
                // value; NothingLowered: neither it nor the 0s it lends past are lowered. Args: the
                // digit, its lowered value.
    LendPastZero, // decomposition: the digit that lends stands past 0s (asked before Lend).
                // NineOverFirstZero: 9 over the first 0, nothing further lowered; ZerosKept: the
                // 0s left as they are, the lender lowered; NothingLowered: nothing lowered;
                // LenderKept: the 0s become 9, the lender keeps its value. Args: the lender's
                // digit, its lowered value.
    CarryOn,    // equal additions: the 1 written by the next bottom digit. NotWritten: left out;
                // SameColumn: taken away in the column that got 10. Args: the next bottom digit
                // (or 0 past its front), the column that got 10 worked ("12 - 7 = 5"), what is
                // taken away there, the top digit with its 10, what is left.
    DifferenceFact, // a column's difference. FactLess, FactMore: one off. Args: the difference
                // written out ("12 - 7"), its value, the digit taken away, the top digit, and the
                // column's kind: "carry" (counted up to the top digit and 10), "front" (a 0 in
                // front of the result), or "-".
    // Multiplying rows
    RowCarryIn, // a carry goes into a digit's product. Forgotten: not added (once); NotAdded:
                // never added, the last product written whole; AddedFirst: added to the digit
                // before multiplying. Args: the carry, the digit, the product worked with the
                // carry ("4 x 6 + 4 = 28").
    OldCarry,   // a carry of an earlier row stands over the digit. AddedAgain: added too. Args:
                // the old carry, the product worked with this row's carry ("5 x 5 + 4 = 29").
    MoreRows,   // a long multiplication goes on after its first row. Stop: the first row taken
                // as the result. Args: the top number, the digit multiplied, the second number.
    RowPlace,   // a further row's place. Unshifted: where the first row stands. Args: the row's
                // product, its digit, the second number.
    ZeroRow,    // a 0 digit's row is left out. NoExtraShift: the next row not moved the extra
                // place. Args: the next row's product, its digit.
    ProductFact, // a digit's product. FactLess, FactMore: the times-table neighbour on either
                // side by the second factor's digit; FactOtherLess, FactOtherMore: by the top
                // digit. Args: the product written out with its carry ("5 x 5 + 4"), its value,
                // the digit to write, the carry (or "").
    // Dividing
    ZeroDigit,  // a quotient digit 0 after the first. Omitted: not written. Args: the divisor,
                // what it does not go into.
    LastDigit,  // the last quotient digit. OneTooSmall: one too small. Args: the subtraction
                // with that digit ("47 - 40"), what it leaves, the divisor, the right digit.
    BringDown,  // the next digit is brought down beside what is left (not 0). Alone: the digit
                // divided alone, what was left dropped. Args: what was left, the number made by
                // bringing the digit down.
    TakeMore,   // the first digit is smaller than the divisor. Alone: divided alone. Args: the
                // divisor, the first digit, the first two digits.
    Remainder,  // what is left at the end. LeftOut: the remainder written as 0. Args: it.
    BiteCount,  // the bites: the count of the last bite. OneTooSmall: a bite one divisor too
                // small, the rest not less than the divisor. Args: the smaller count, the divisor,
                // what it leaves.
    CountsAdded, // the bites: the counts added. WithoutPlaces: their first digits added. Args:
                // the counts written out ("100 + 40 + 3"), their sum.
};
inline constexpr std::size_t kDecisions = static_cast<std::size_t>(TDecision::CountsAdded) + 1;

// A way a learner goes at a decision point.
enum class TWay : unsigned char {
    Right,
    NotCarried,
    WholeSum,
    Forgotten,
    Twice,
    Dropped,
    FactLess,
    FactMore,
    FactOtherLess,
    FactOtherMore,
    ZeroGivesUnder,
    SmallerFromLarger,
    NotLowered,
    NineOverFirstZero,
    ZerosKept,
    NothingLowered,
    LenderKept,
    NotWritten,
    SameColumn,
    NotAdded,
    AddedFirst,
    AddedAgain,
    Stop,
    Unshifted,
    NoExtraShift,
    Omitted,
    OneTooSmall,
    Alone,
    LeftOut,
    WithoutPlaces,
};

// Which way a learner goes other than the right one: at decision `decision`, way `way`, at
// every ask (`occurrence` < 0) or only at the ask numbered `occurrence` from 0.
struct TTurn {
    TDecision decision = TDecision::CarryOut;
    TWay way = TWay::Right;
    int occurrence = -1;
    bool alsoTurns = false;               // a second decision turned the same way at every ask
    TDecision also = TDecision::CarryOut;
};

// One ask of a decision point, as the right learner met it.
struct TAsk {
    TDecision decision;
    int column; // the place the ask is about (a column; in division the quotient digit's place
                // from the left), or -1
    int value;  // what the decision is about where it is a number: a carry's value; else 0
};

class TLearner {
public:
    TLearner() = default;
    explicit TLearner(TTurn turn) : turn_(turn) {}

    // The way the learner goes at this ask of `decision`, about `column`. `args` gives the
    // arguments of a mistake's words there; it is called at the first ask turned only.
    template <typename Args>
    TWay Ask(TDecision decision, int column, Args &&args, int value = 0)
    {
        const auto d = static_cast<std::size_t>(decision);
        const int number = counts_[d]++;
        asks_.push_back({decision, column, value});
        const bool second = turn_.alsoTurns && decision == turn_.also;
        if (turn_.way == TWay::Right || (!second && decision != turn_.decision)
            || (!second && turn_.occurrence >= 0 && number != turn_.occurrence))
            return TWay::Right;
        if (!turned_) {
            turned_ = true;
            turnedAt_ = decision;
            column_ = column;
            args_ = args();
        }
        return turn_.way;
    }
    TWay Ask(TDecision decision, int column)
    {
        return Ask(decision, column, [] { return std::vector<std::string>{}; });
    }

    // Did the learner go another way anywhere, and where first, with what arguments?
    bool Turned() const { return turned_; }
    TDecision TurnedDecision() const { return turnedAt_; }
    int TurnedColumn() const { return column_; }
    const std::vector<std::string> &TurnedArgs() const { return args_; }
    // Every ask in order, and how often each decision was asked.
    const std::vector<TAsk> &Asks() const { return asks_; }
    int Count(TDecision decision) const { return counts_[static_cast<std::size_t>(decision)]; }

private:
    TTurn turn_{};
    std::array<int, kDecisions> counts_{};
    std::vector<TAsk> asks_;
    bool turned_ = false;
    TDecision turnedAt_ = TDecision::CarryOut;
    int column_ = -1;
    std::vector<std::string> args_;
};

} // namespace practice
