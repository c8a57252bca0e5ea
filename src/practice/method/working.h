#pragma once
// The written method's paper: the marks a working writes in its squares, its steps and their
// words, and the working as a whole. Every method of every school writes into these; the window
// draws and speaks them, and a learner's own working is compared with the right one mark by mark.

#include <cstddef>
#include <string>
#include <vector>

#include "practice/method/learner.h"
#include "practice/school.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

// Which written method a working follows: each school's way of working an operation, and the
// words a mistake is told in. A school's row and the problem choose it (a short division for a
// one-digit divisor where the school writes one).
enum class TMethod : unsigned char {
    Adding,          // column addition
    Decomposition,   // subtraction, the lending digit crossed out and its new value written
    Dots,            // subtraction by decomposition with a dot over the digit that lends
    EqualAdditions,  // subtraction, 10 added to the top digit and 1 to the next bottom digit
    CountUp,         // equal additions said by counting up from the bottom digit
    Stacked,         // multiplication, the rows from the second number's ones digit, moving left
    OneLine,         // multiplication on one line, the rows from the highest digit, moving right
    LongDivision,    // products and differences written under the dividend, digits brought down
    ShortDivision,   // only the remainders written, small, before the next digit
    Bites,           // round multiples of the divisor taken away, their counts added
};

// The longest operand the written method works, in digits (leading zeros not counted).
inline constexpr int kMaxMethodDigits = 18;

// What a mark on the paper is; the window chooses size and colour from it.
enum class TMarkRole {
    First,       // a digit of the first number (the top number; the dividend in division)
    Second,      // a digit of the second number (the divisor in division)
    Sign,        // "+", "-" or "x" before the second number; "-" before a product in division
                 // and before a negative result. The window may draw its language's sign.
    Carry,       // small: a carry above the column it is carried into
    Lowered,     // small: a digit's new value written above it when it lends or borrows ("9", "12")
    Partial,     // a digit of a partial product in long multiplication
    Product,     // division: a digit of quotient digit x divisor, under the part it is taken from
    Difference,  // division: a digit of what is left after subtracting
    BroughtDown, // division: a digit of the dividend brought down beside the difference
    Quotient,    // division: a digit of the quotient
    Result,      // a digit of the result under the last rule (addition, subtraction, multiplication)
    Rule,        // a horizontal line along the bottom of `row`, over `width` columns
    Added,       // small, in the corner of a digit's square: with equal additions the 1 of the
                 // ten added to a top digit, or the 1 carried on to the next bottom digit; in
                 // short division what is left over, before the next digit of the dividend
    Dot,         // small, over a digit that lends (decomposition with dots)
    Count,       // the Dutch bites: a digit of a bite's count ("100") or its "x", beside it
    // The layout's own marks, placed by squares only (`row` and `column` repeat `y` and `x`):
    Stroke,      // a vertical line along the left edge of square `x`, over `height` rows
    Line,        // a horizontal line along the bottom of row `y`, over `width` squares: under
                 // the divisor in the potence, under the bites' counts
    Bracket,     // the English division bracket: a line over row `y` from `x` over `width`
                 // squares, curving down at its left
    Symbol,      // a sign of the layout: ":", "=", "/", "\"
    RemainderMark, // the school's word or letter before the remainder ("R", "Rest"), over `width`
    Remainder,   // a digit of the remainder written after that mark
};

// One mark on the squared paper.
//
// Columns count places from the right: column 0 is the ones, column 1 the tens, and so on; the
// window puts column c at (right edge - c). Rows count from the top from 0. A row holds either
// small marks (Carry, Lowered) or full-size ones, never both, so the window can make small rows
// lower. Layout, by type:
// - Addition, subtraction, multiplication: the rows as written, top to bottom; the operator's
//   Sign stands one column left of the longer operand, in the second number's row, and a Rule
//   spans columns column .. column + width - 1. The rows, [in brackets] when only some
//   workings have them:
//   - addition: [carries], first number, second number (rule under it), result;
//   - subtraction: [lowered values, a later one above an earlier one in its column], first
//     number, second number (rule under it), result, with a "-" Sign left of it when negative;
//   - multiplication: first number, second number (rule under it); a one-digit second number
//     then has [its carries] and the result; a longer one has, for each written partial product,
//     [its carries] and its digits (starting under its digit of the second number, without
//     placeholder zeros), then [the carries of adding them] with the rule under that row, and
//     the result.
// - Division (layout-neutral): column c is the dividend's place c. Row 0 holds the dividend;
//   the working (Product, Sign, Rule, Difference, BroughtDown) goes below it in the dividend's
//   columns, so both the bracket layout and the "a : b = q" layout draw it unchanged under the
//   dividend. Divisor (Second) marks carry the divisor's own places as columns and row 0: the
//   window puts the group left of the bracket, or after the ":" sign. Quotient marks carry row 0
//   and, as column, the dividend column they stand above in the bracket layout; read from the
//   highest column down they are the quotient's digits in order, for writing after "=". Each
//   subtraction adds two rows: the product (a "-" Sign left of it, a Rule under it, as wide as
//   the longer of the product and the part it is taken from) and the difference, beside which
//   the next digit is brought down. A quotient digit 0 adds no rows. The remainder is the last
//   row's number (or the dividend, when the divisor never goes in) and is given in `remainder`.
struct TMark {
    TMarkRole role;
    int row;
    int column;
    int width;               // columns covered: 1, or the length of a Rule
    std::string text;        // one or two ASCII digits, a sign, or "" for a Rule
    std::size_t written;     // the step that writes it
    std::size_t crossedOut;  // the step that crosses it out, or kNever
    // Where the school's layout puts it on the squared paper: the square from the left (x) and
    // from the top (y), and the rows it covers (a Stroke's length). Every mark of a working has
    // them; the window draws each mark in its square and places nothing itself.
    int x = 0;
    int y = 0;
    int height = 1;
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
};

// Is the mark on the paper after `step`, written in that very step, crossed out by then, or
// crossed out in that very step? A mark written or crossed out in `step` is new in it.
inline bool OnPaper(const TMark &mark, std::size_t step) { return mark.written <= step; }
inline bool WrittenIn(const TMark &mark, std::size_t step) { return mark.written == step; }
inline bool CrossedOutBy(const TMark &mark, std::size_t step)
{
    return mark.crossedOut != TMark::kNever && mark.crossedOut <= step;
}
inline bool CrossedOutIn(const TMark &mark, std::size_t step) { return mark.crossedOut == step; }

// One step of the working: its words, one or more whole sentences in order. The window shows
// them joined with a space. A step about one column has that column's heading (PlaceHeading,
// "Tens:") apart from its sentences, shown on a line of its own above them, so no sentence ever
// names a place inside itself, a place name never has to be inflected, and each sentence begins
// as its language begins a sentence.
struct TStep {
    TText heading{};              // no source: the step has no heading
    std::vector<TText> words;
    int column = -1; // the column the step writes in or works on (for a digit 0 of the second
                     // factor, that digit's column), or -1: the first step, which writes the
                     // problem down, and the steps about the whole problem
};

// A problem worked on paper, or the reason it cannot be.
struct TWorking {
    TPracticeType type = ptAddition;
    // Empty when worked; otherwise the reason, and steps and marks are empty.
    std::vector<TText> reason;
    std::vector<TStep> steps;
    std::vector<TMark> marks;
    int rows = 0;    // rows used: every mark's row is below this
    int columns = 0; // columns used: every mark's column + width is at most this (division:
                     // the dividend's working only; see the divisor and quotient below)
    std::string top;       // the number written on top, digits without leading zeros
    std::string bottom;    // the second number written (the divisor in division), likewise
    bool swapped = false;  // subtraction only: First < Second, so Second - First is worked
    std::string result;    // the result's digits, "-" in front when negative; the quotient
    std::string remainder; // division only: the remainder's digits

    int paperRows = 0;     // the squares the school's layout uses: every mark's y + height and
    int paperColumns = 0;  // x + width are at most these
    TSubtractionMethod subtraction = TSubtractionMethod::Decomposition; // as the school works it
    bool placeholderZeros = false; // multiplication: a 0 written in each empty place of a shifted row
    bool fromHighest = false;      // multiplication: the rows worked from the second number's highest
                                   // digit (on one line), so the top row is the highest digit's
    TMethod method = TMethod::Adding;  // the written method the school works this problem by
    TSchool school;                    // the school's row it is written as
    std::vector<std::string> parts;    // division: what the divisor goes into, one a quotient digit
    std::vector<TAsk> asks;            // the decision points the working met, in order

    bool Worked() const { return reason.empty(); }
};

// Has a step (or a wrong digit) a heading?
inline bool Headed(const TText &heading) { return heading.source.source != nullptr; }

} // namespace practice
