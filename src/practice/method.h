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

#include "practice/method/learner.h"
#include "practice/method/working.h"
#include "practice/school.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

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

// The working that `learner` writes: the right one for a TLearner{}, a mistake's whole working for
// a learner turned at one decision point. The operands are read and refused as WorkWritten
// reads them; the result (and remainder) is what the learner's working gives. `layout`: set the
// marks out on the school's paper (x, y) and add the layout's own marks; without it, the marks
// have only their rows and columns, which is all a comparison with another working needs.
TWorking WorkAsLearner(TPracticeType type, std::string_view first, std::string_view second, const TSchool &school,
                       TLearner &learner, bool layout = true);
// The same problem as `working`, on the same school's paper, worked again by `learner`.
TWorking WorkAgain(const TWorking &working, TLearner &learner, bool layout = true);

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
