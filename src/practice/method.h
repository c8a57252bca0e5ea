#pragma once
// The written method: a judged problem worked the way it is written on squared paper, as a list
// of steps, and the first digit of a learner's answer that the method shows to be wrong.
//
// Addition and subtraction go column by column from the ones (subtraction by decomposition:
// a digit that lends is crossed out and its lowered value written small above it); long
// multiplication writes one partial product per non-zero digit of the second number and adds
// them column by column; long division goes from the left (bring down, how many times, multiply
// and subtract) and ends with the remainder.
//
// The working is drawn from the block's two operand texts only. Every word is a TText (an
// English source with numbered places and its arguments); the window words it in the learner's
// language. Numbers are arguments in digits; the sentences' signs are the sheet's ASCII ones
// ("+", "-", "x"), and no sentence needs a division sign. A column is never named inside a
// sentence (its name would have to be inflected in many languages): a step about a column
// starts with the column's heading, a text of its own ("Tens:"), followed by whole sentences.
// Operands have at most 18 digits, so a working has at most a few hundred steps and marks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "practice/school.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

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
    Added,       // small, in the corner of a digit's square (equal additions): the 1 of the ten
                 // added to a top digit, or the 1 carried on to the next bottom digit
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

    bool Worked() const { return reason.empty(); }
};

// Has a step (or a wrong digit) a heading?
inline bool Headed(const TText &heading) { return heading.source.source != nullptr; }

// Works the problem of a block of practice type `type` from its operand texts exactly as they
// stand in the block (First, Second). Accepted operands: blanks (character 32) before and after,
// then decimal digits only; leading zeros are allowed and not written on paper. Never throws
// for any text and takes time linear in the texts' lengths.
// Gives no steps, but a reason, when an operand is empty, holds anything but blanks and digits
// (a sign, a decimal point, letters, a hexadecimal form), has more than kMaxMethodDigits digits,
// or is a divisor of 0. The first operand is examined before the second.
// - Addition: First + Second. - Subtraction: First - Second; when First < Second the paper
//   works Second - First (`swapped`), the first step says so and the result is negative.
// - Multiplication: First on top, a partial product for each digit of Second from its ones
//   digit; a digit 0 gives no row but a step saying its row is left out and the next row starts
//   one more place to the left; the rows carry no placeholder zeros. A one-digit Second (and a
//   factor 0) gives one row, the result. - Division: First by Second, quotient and remainder.
// The result agrees with the sheet's judged result wherever that does not wrap around (the
// sheet adds and subtracts in 32 bits). A block the sheet judges from an operand it reads but
// the method does not ("+7", " $1F", "7.5") gives the reason instead of a working.
// The marks' rows and columns are as above for every school; `x` and `y` set them out as the
// school writes them, and the school's method and words shape the steps.
TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second,
                     const TSchool &school);
// The same, as the first row of Schools() (English, United States) writes it.
TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second);

// Where the learner's answer goes wrong first, as the method meets it.
enum class TWrongAt {
    Nothing,    // the answer (and remainder) agree with the result
    Unreadable, // the answer is not a number the sheet reads; nothing to compare
    Digit,      // a digit of the answer (the quotient in division) differs, is missing or extra
    Sign,       // all digits are right, but the answer has a minus sign and the result not,
                // or (subtraction) the result is negative and the answer has no minus sign
    Remainder,  // division: the quotient is right, the remainder is not
};

struct TWrongDigit {
    TWrongAt at = TWrongAt::Nothing;
    // Digit: addition, subtraction, multiplication: the place of the digit (0 = ones), counted
    // as the working's columns; division: the quotient digit's position from the left (0 =
    // first). Sign, Remainder: 0.
    int position = 0;
    std::string given; // the learner's digit there ("" when the answer has none), or the sign
                       // ("-" or ""), or the learner's whole remainder
    std::string right; // the result's digit there ("" when the result has none), or the sign,
                       // or the whole remainder
    std::size_t step = 0;      // the step of the working that produces it: the one writing that
                               // digit (or working its column); for a digit past the result, a
                               // sign, a remainder or an unreadable answer, the last step
    TText heading{};           // a digit of a column: its PlaceHeading; otherwise none
    std::vector<TText> words;  // what the window says about it, whole sentences in order;
                               // Unreadable
                               // quotes the answer in `given`, cut short after 24 characters
};

// Compares the learner's answer (and, for division, remainder) texts with `working`. The
// answer is read as the sheet reads it (leading blanks, a sign, leading zeros, and the
// hexadecimal forms of the integer conversion, 64-bit in multiplication, read by value; decimal
// digits of any length).
// Addition, subtraction and multiplication: the first place, counted from the ones, where the
// answer's digits differ from the result's, then the sign. Division: the first quotient digit
// from the left, then the remainder, read as the sheet judges it (a remainder of 0 must be
// typed "0"; another is read by value, an unreadable one as 0; an empty one is not compared,
// as the sheet does not judge it). So a block the sheet marks wrong always has a wrong digit,
// sign or remainder here, and a block it marks right has none. Gives at = Nothing for a
// working that was not worked. Never throws; linear in the texts' lengths.
TWrongDigit FindWrongDigit(const TWorking &working, std::string_view answer,
                           std::string_view remainder = {});

// The heading of a step about place `place` (0 = ones): "Ones:", "Tens:", ... "Hundred
// billions:"; past those, "Column 13:", counting from 1 at the ones.
TText PlaceHeading(int place);

// A step's words (or a reason) in English, joined with a space: for tests and messages.
std::string English(const std::vector<TText> &words);
// A heading and its words in English, the heading first: for tests and messages.
std::string English(const TText &heading, const std::vector<TText> &words);

} // namespace practice
