// The catalogue of mistakes: each row a wrong procedure as a turn of one decision point of the
// written method, with its words in each method it belongs to. The order of naming is its own
// column; the rows stand grouped by operation.

#include <algorithm>
#include <array>

#include "practice/mistakes.h"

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
//: Show how, the learner's mistake (subtraction by crossing out), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out after borrowing (such as "10 - 3 = 7").
constexpr TTextSource kZeroMinusN = PRACTICE_TEXT("ShowHowMistake", "The top digit here is 0, and you wrote %1. 0 is less than %1, so borrow 1 from the next column to the left first: %2.");
//: Show how, the learner's mistake (subtraction by equal additions), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out with the 10 added (such as "10 - 3 = 7").
constexpr TTextSource kZeroMinusNEqual = PRACTICE_TEXT("ShowHowMistake", "The top digit here is 0, and you wrote %1. 0 is less than %1, so add 10 to the top digit and 1 to the digit below in the next column to the left: %2.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of the column that lends: the learner wrote 9 over the 0 on the right, but did not lower %1 here; %2 is one less.
constexpr TTextSource kBorrowFromZero = PRACTICE_TEXT("ShowHowMistake", "You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out %1 and write %2.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of a column holding 0: the learner skipped this 0 when borrowing across it.
constexpr TTextSource kBorrowAcrossZero = PRACTICE_TEXT("ShowHowMistake", "You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of the column that lends: the learner did not lower its digit %1; %2 is one less.
constexpr TTextSource kLenderNotLowered = PRACTICE_TEXT("ShowHowMistake", "This column lent 1, but you did not lower %1. Cross out %1 and write %2.");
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
//: Show how, the learner's mistake: the last quotient digit is one too small. %1 is the subtraction with the learner's digit (such as "47 - 40"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kLastTooSmall = PRACTICE_TEXT("ShowHowMistake", "%1 leaves %2, and %3 still goes into %2 once more: the digit is %4. A remainder is always less than the divisor.");
//: Show how, the learner's mistake: the learner divided each digit on its own. %1 is what this digit left over, %2 the number made by bringing the next digit down beside it.
constexpr TTextSource kDigitByDigit = PRACTICE_TEXT("ShowHowMistake", "You divided each digit on its own and left %1 behind. Bring the next digit down beside it: that makes %2.");
//: Show how, the learner's mistake: the learner divided each digit on its own. The divisor %1 does not go into %2, the first digit, so the next digit is taken too, making %3.
constexpr TTextSource kDigitByDigitTakeMore = PRACTICE_TEXT("ShowHowMistake", "You divided each digit on its own. %1 does not go into %2, so take the next digit too: %3.");

// A slip of one fact: the fact pointed at as a check.
//: Show how, the learner's answer is explained by one basic fact one off: %1 is the sum or product worked in this column, written out with its carry (such as "5 x 5 + 4"), %2 its value; %3 is written and %4 carried. Say it as a check ("look again"), never as what the learner thought.
constexpr TTextSource kLookAgainCarry = PRACTICE_TEXT("ShowHowMistake", "Look again at %1: it is %2, so write %3 and carry %4.");
//: Show how, as above when nothing is carried: %1 is the sum, difference or product worked in this column, written out (such as "12 - 7"), %2 its value, which is written.
constexpr TTextSource kLookAgain = PRACTICE_TEXT("ShowHowMistake", "Look again at %1: it is %2, so write %2.");
//: Show how, subtraction by counting up, the learner's answer is explained by one difference one off: from the bottom digit %1 up to the top digit %2 is %3, which is written. Say it as a check.
constexpr TTextSource kCountAgain = PRACTICE_TEXT("ShowHowMistake", "Count again from %1 up to %2: it is %3, so write %3.");
//: Show how, as above in a column that counted up to the top digit and 10: from %1 up to %2 is %3, which is written, and 1 is carried to the next digit of the bottom number. Say it as a check.
constexpr TTextSource kCountAgainCarry = PRACTICE_TEXT("ShowHowMistake", "Count again from %1 up to %2: it is %3, so write %3 and carry 1.");
//: Show how, a difference one off in the leftmost column, where the right difference is 0 and is not written: %1 is the difference written out (such as "1 - 1"). Say it as a check.
constexpr TTextSource kLookAgainFront = PRACTICE_TEXT("ShowHowMistake", "Look again at %1: it is 0, and a 0 in front of a number is not written.");
//: Show how, subtraction by counting up, a difference one off in the leftmost column, where the right difference is 0 and is not written: from %1 up to %2 is 0. Say it as a check.
constexpr TTextSource kCountAgainFront = PRACTICE_TEXT("ShowHowMistake", "Count again from %1 up to %2: it is 0, and a 0 in front of a number is not written.");

// Subtraction with dots over the digits that lend.
//: Show how, the learner's mistake (subtraction with dots), after the heading of the column that lends: the learner put a dot over the 0 on the right but not over %1 here; %1 then counts as %2.
constexpr TTextSource kBorrowFromZeroDot = PRACTICE_TEXT("ShowHowMistake", "You put a dot over the 0, but a 0 has nothing to lend: it first borrows from here. Put a dot over %1: it now counts as %2.");
//: Show how, the learner's mistake (subtraction with dots), after the heading of a column holding 0: the learner borrowed past this 0 and put no dot over it.
constexpr TTextSource kBorrowAcrossZeroDot = PRACTICE_TEXT("ShowHowMistake", "You borrowed past this 0 without a dot over it. It gets 10 from the left and lends 1 to the right, so put a dot over it: it now counts as 9.");
//: Show how, the learner's mistake (subtraction by crossing out), after the heading of the column that lends: the learner added 10 in a column further right, but lowered nothing, as the 0 next to it has nothing to lend; %1 is this column's digit, %2 one less.
constexpr TTextSource kStopsAtZeroLend = PRACTICE_TEXT("ShowHowMistake", "You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: cross out %1 and write %2, and each 0 on the way becomes 9.");
//: Show how, the learner's mistake (subtraction with dots), after the heading of the column that lends: as above, with dots; %1 is this column's digit.
constexpr TTextSource kStopsAtZeroDot = PRACTICE_TEXT("ShowHowMistake", "You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: put a dot over %1 and over each 0 on the way.");
//: Show how, the learner's mistake (subtraction with dots), after the heading of the column that lends: the learner put no dot over its digit %1, which then counts as %2.
constexpr TTextSource kLenderNotDotted = PRACTICE_TEXT("ShowHowMistake", "This column lent 1, but you put no dot over %1. Put a dot over it: it now counts as %2.");

// Subtraction by equal additions, taking away and counting up.
//: Show how, the learner's mistake (subtraction by counting up), after the heading of a column whose top digit is 0: the learner wrote the digit %1 under it (with any 1 carried on); counting up from %1 to %2 (the top digit and 10) gives %3, which is written, and 1 is carried.
constexpr TTextSource kZeroMinusNCountUp = PRACTICE_TEXT("ShowHowMistake", "The top digit here is 0, and you wrote %1. Count up from %1 to %2 instead: that is %3. Write %3 and carry 1.");
//: Show how, the learner's mistake (subtraction by counting up), after a column heading: the learner counted up from the top digit %1 to the bottom digit %2; counting up from %2 to %3 (the top digit and 10) gives %4.
constexpr TTextSource kSmallerFromLargerCountUp = PRACTICE_TEXT("ShowHowMistake", "You counted up from %1 to %2. Count up from the bottom digit: from %2 up to %3 is %4. Write %4 and carry 1.");
//: Show how, the learner's mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner did not write the 1 by the next digit of the bottom number, one column to the left.
constexpr TTextSource kOneNotWritten = PRACTICE_TEXT("ShowHowMistake", "You added 10 to the top digit here, but did not write 1 by the next digit of the bottom number. Write it there, and take it away in that column too.");
//: Show how, the learner's mistake (subtraction by counting up), after the heading of a column that counted up to %1 (the top digit and 10): the learner did not carry 1 to the next digit of the bottom number.
constexpr TTextSource kOneNotCarriedCountUp = PRACTICE_TEXT("ShowHowMistake", "You counted up to %1, but did not carry 1 to the next digit of the bottom number. Carry it, and count up from that digit and 1 in the next column.");
//: Show how, the learner's mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner took the 1 away in this column instead of by the next bottom digit; %1 is this column worked out right (such as "12 - 7 = 5").
constexpr TTextSource kOneInSameColumn = PRACTICE_TEXT("ShowHowMistake", "You took the 1 away here, in the column that got 10. It belongs by the next digit of the bottom number, one column to the left. Here: %1.");
//: Show how, the learner's mistake (subtraction by counting up), after the heading of a column that counted up to the top digit and 10: the learner counted up from the bottom digit %1 and 1 here; the 1 is carried to the next column. From %1 up to %2 is %3.
constexpr TTextSource kOneInSameColumnCountUp = PRACTICE_TEXT("ShowHowMistake", "You counted up from %1 and 1 here. The 1 is carried to the next digit of the bottom number; here, from %1 up to %2 is %3.");

// Multiplication on one line, the rows ending under their digits.
//: Show how, the learner's mistake (multiplication on one line): the learner left out the row of a digit 0 but did not move the next row, %1, one more place to the right; it belongs with its last digit under its digit %2.
constexpr TTextSource kZeroRowNoShiftOneLine = PRACTICE_TEXT("ShowHowMistake", "You left out the row of the 0 but did not move the next row one more place to the right. %1 ends under the %2.");
//: Show how, the learner's mistake (multiplication on one line): the learner wrote the rows without moving them. %1 is this row, which comes from the digit %2 of %3.
constexpr TTextSource kNoShiftOneLine = PRACTICE_TEXT("ShowHowMistake", "You wrote the rows without moving them to the right. %1 comes from the %2 of %3, so it ends under the %2.");
//: Show how, the learner's mistake: the learner added the carry %1, left over the top number from the row before, to this product too; %2 is the product worked out with this row's own carry (such as "5 x 5 + 4 = 29").
constexpr TTextSource kOldCarryAdded = PRACTICE_TEXT("ShowHowMistake", "You added the carry %1 of the row before here too. Each row has its own carries: %2.");

// Division.
//: Show how, the learner's mistake (short division, where nothing is brought down): the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).
constexpr TTextSource kZeroLeftOutShort = PRACTICE_TEXT("ShowHowMistake", "You left out this 0. Every digit of the number divided gives a digit of the quotient, even when %1 does not go in.");
//: Show how, the learner's mistake: the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).
constexpr TTextSource kZeroLeftOut = PRACTICE_TEXT("ShowHowMistake", "You left out this 0. Every digit brought down gives a digit of the quotient, even when %1 does not go in.");
//: Show how, the learner's mistake (division by bites): the learner's last bite was one %2 too small, so %3 is left, and %2 still goes into it.
constexpr TTextSource kLastBiteTooSmall = PRACTICE_TEXT("ShowHowMistake", "%3 is left, and %2 still goes into %3: take one more bite. A remainder is always less than the divisor.");
//: Show how, the learner's mistake (division by bites): the learner added only the first digits of the counts; %1 is the counts' sum written out (such as "100 + 40 + 3"), %2 its value.
constexpr TTextSource kCountsWithoutPlaces = PRACTICE_TEXT("ShowHowMistake", "You added only the first digits of the counts. Add the counts as they stand: %1 = %2.");

using M = TMethod;
using D = TDecision;
using W = TWay;

// The words of each row, by method.
constexpr std::array kAddFact = {
    TMistakeWords{M::Adding, kLookAgainCarry, "", kLookAgain},
};
constexpr std::array kLastCarry = {TMistakeWords{M::Adding, kLastCarryDropped}};
constexpr std::array kCarryIn = {TMistakeWords{M::Adding, kCarryForgotten}};
constexpr std::array kCarryTwiceWords = {TMistakeWords{M::Adding, kCarryTwice}};
constexpr std::array kNoCarryWords = {TMistakeWords{M::Adding, kNoCarry}};
constexpr std::array kColumnSumsWords = {TMistakeWords{M::Adding, kColumnSums}};

constexpr std::array kZeroTop = {
    TMistakeWords{M::Decomposition, kZeroMinusN, "23"},
    TMistakeWords{M::Dots, kZeroMinusN, "23"},
    TMistakeWords{M::EqualAdditions, kZeroMinusNEqual, "23"},
    TMistakeWords{M::CountUp, kZeroMinusNCountUp, "245"},
};
constexpr std::array kFromZero = {
    TMistakeWords{M::Decomposition, kBorrowFromZero},
    TMistakeWords{M::Dots, kBorrowFromZeroDot},
};
constexpr std::array kAcrossZero = {
    TMistakeWords{M::Decomposition, kBorrowAcrossZero},
    TMistakeWords{M::Dots, kBorrowAcrossZeroDot},
};
constexpr std::array kStopsAtZero = {
    TMistakeWords{M::Decomposition, kStopsAtZeroLend},
    TMistakeWords{M::Dots, kStopsAtZeroDot},
};
constexpr std::array kLenderKept = {
    TMistakeWords{M::Decomposition, kLenderNotLowered},
    TMistakeWords{M::Dots, kLenderNotDotted},
};
constexpr std::array kSmaller = {
    TMistakeWords{M::Decomposition, kSmallerFromLarger, "123"},
    TMistakeWords{M::Dots, kSmallerFromLarger, "123"},
    TMistakeWords{M::EqualAdditions, kSmallerFromLargerEqual, "123"},
    TMistakeWords{M::CountUp, kSmallerFromLargerCountUp, "1245"},
};
constexpr std::array kNothingLowered = {
    TMistakeWords{M::Decomposition, kLenderNotLowered},
    TMistakeWords{M::Dots, kLenderNotDotted},
};
constexpr std::array kOneNotWrittenWords = {
    TMistakeWords{M::EqualAdditions, kOneNotWritten},
    TMistakeWords{M::CountUp, kOneNotCarriedCountUp, "4"},
};
constexpr std::array kOneInSameColumnWords = {
    TMistakeWords{M::EqualAdditions, kOneInSameColumn, "2"},
    TMistakeWords{M::CountUp, kOneInSameColumnCountUp, "345"},
};
constexpr std::array kSubFact = {
    TMistakeWords{M::Decomposition, kLookAgain, "", {}, false, {}, kLookAgainFront},
    TMistakeWords{M::Dots, kLookAgain, "", {}, false, {}, kLookAgainFront},
    TMistakeWords{M::EqualAdditions, kLookAgain, "", {}, false, {}, kLookAgainFront},
    TMistakeWords{M::CountUp, kCountAgain, "342", {}, false, kCountAgainCarry, kCountAgainFront},
};

constexpr std::array kOnesOnly = {TMistakeWords{M::Stacked, kOnesDigitOnly}};
constexpr std::array kZeroRow = {
    TMistakeWords{M::Stacked, kZeroRowNoShift},
    TMistakeWords{M::OneLine, kZeroRowNoShiftOneLine},
};
constexpr std::array kUnshifted = {
    TMistakeWords{M::Stacked, kNoShift},
    TMistakeWords{M::OneLine, kNoShiftOneLine},
};
constexpr std::array kRowCarryForgotten = {
    TMistakeWords{M::Stacked, kCarryForgotten, "13"},
    TMistakeWords{M::OneLine, kCarryForgotten, "13"},
};
constexpr std::array kRowCarryNotAdded = {
    TMistakeWords{M::Stacked, kCarryNotAdded, "13"},
    TMistakeWords{M::OneLine, kCarryNotAdded, "13"},
};
constexpr std::array kRowCarryFirst = {
    TMistakeWords{M::Stacked, kCarryAddedFirst},
    TMistakeWords{M::OneLine, kCarryAddedFirst},
};
constexpr std::array kOldCarries = {
    TMistakeWords{M::Stacked, kOldCarryAdded},
    TMistakeWords{M::OneLine, kOldCarryAdded},
};
constexpr std::array kMulFact = {
    TMistakeWords{M::Stacked, kLookAgainCarry, "", kLookAgain},
    TMistakeWords{M::OneLine, kLookAgainCarry, "", kLookAgain},
};

constexpr std::array kRemainderLeft = {
    TMistakeWords{M::LongDivision, kRemainderLeftOut},
    TMistakeWords{M::ShortDivision, kRemainderLeftOut},
    TMistakeWords{M::Bites, kRemainderLeftOut},
};
constexpr std::array kZeroDigit = {
    TMistakeWords{M::LongDivision, kZeroLeftOut, "1"},
    TMistakeWords{M::ShortDivision, kZeroLeftOutShort, "1"},
};
constexpr std::array kLastDigit = {
    TMistakeWords{M::LongDivision, kLastTooSmall},
    TMistakeWords{M::ShortDivision, kLastTooSmall},
};
constexpr std::array kLastBite = {TMistakeWords{M::Bites, kLastBiteTooSmall}};
constexpr std::array kDigitAlone = {
    TMistakeWords{M::LongDivision, kDigitByDigit},
    TMistakeWords{M::LongDivision, kDigitByDigitTakeMore, "", {}, true},
    TMistakeWords{M::ShortDivision, kDigitByDigit},
    TMistakeWords{M::ShortDivision, kDigitByDigitTakeMore, "", {}, true},
};
constexpr std::array kCounts = {TMistakeWords{M::Bites, kCountsWithoutPlaces}};

// The catalogue, grouped by operation; `order` is the order of naming within an operation.
constexpr std::array kRows = {
    // Addition
    TMistakeRow{"add.last-carry-dropped", ptAddition, 10, D::LastCarry, W::Dropped, false, false, 1, false, {}, kLastCarry},
    TMistakeRow{"add.carry-forgotten", ptAddition, 20, D::CarryIn, W::Forgotten, true, false, 1, false, {}, kCarryIn},
    TMistakeRow{"add.carry-added-twice", ptAddition, 30, D::CarryIn, W::Twice, true, false, 1, false, {}, kCarryTwiceWords},
    TMistakeRow{"add.no-carry", ptAddition, 40, D::CarryOut, W::NotCarried, false, false, 1, false, {}, kNoCarryWords},
    TMistakeRow{"add.column-sums", ptAddition, 50, D::CarryOut, W::WholeSum, false, false, 1, false, {}, kColumnSumsWords},
    TMistakeRow{"add.fact-slip", ptAddition, 90, D::SumFact, W::FactLess, true, true, 2, false, {}, kAddFact},
    // Subtraction
    TMistakeRow{"sub.zero-minus-n-is-n", ptSubtraction, 10, D::TopZero, W::ZeroGivesUnder, false, false, 1, false, {}, kZeroTop},
    TMistakeRow{"sub.borrow-from-zero", ptSubtraction, 20, D::LendPastZero, W::NineOverFirstZero, false, false, 1, false, {}, kFromZero},
    TMistakeRow{"sub.borrow-across-zero", ptSubtraction, 30, D::LendPastZero, W::ZerosKept, false, false, 1, false, {}, kAcrossZero},
    TMistakeRow{"sub.stops-borrow-at-zero", ptSubtraction, 40, D::LendPastZero, W::NothingLowered, false, false, 1, false, {}, kStopsAtZero},
    TMistakeRow{"sub.lender-not-lowered", ptSubtraction, 50, D::LendPastZero, W::LenderKept, false, false, 1, false, {}, kLenderKept},
    TMistakeRow{"sub.smaller-from-larger", ptSubtraction, 60, D::TopSmaller, W::SmallerFromLarger, false, false, 1, false, {}, kSmaller},
    TMistakeRow{"sub.borrow-no-decrement", ptSubtraction, 70, D::Lend, W::NothingLowered, false, false, 1, false, {}, kNothingLowered},
    TMistakeRow{"sub.borrow-no-decrement", ptSubtraction, 70, D::CarryOn, W::NotWritten, false, false, 1, false, {}, kOneNotWrittenWords},
    TMistakeRow{"sub.one-in-same-column", ptSubtraction, 80, D::CarryOn, W::SameColumn, false, false, 1, false, {}, kOneInSameColumnWords},
    TMistakeRow{"sub.fact-slip", ptSubtraction, 90, D::DifferenceFact, W::FactLess, true, true, 2, false, {}, kSubFact},
    // Multiplication
    TMistakeRow{"mul.ones-digit-only", ptMultiplication, 10, D::MoreRows, W::Stop, false, false, 1, false, {}, kOnesOnly},
    TMistakeRow{"mul.zero-row-no-shift", ptMultiplication, 20, D::ZeroRow, W::NoExtraShift, false, false, 1, false, {}, kZeroRow},
    TMistakeRow{"mul.no-shift", ptMultiplication, 30, D::RowPlace, W::Unshifted, false, false, 1, false, {}, kUnshifted},
    TMistakeRow{"mul.carry-forgotten", ptMultiplication, 40, D::RowCarryIn, W::Forgotten, true, false, 1, false, {}, kRowCarryForgotten},
    TMistakeRow{"mul.carry-not-added", ptMultiplication, 50, D::RowCarryIn, W::NotAdded, false, false, 1, false, {}, kRowCarryNotAdded},
    TMistakeRow{"mul.carry-added-first", ptMultiplication, 60, D::RowCarryIn, W::AddedFirst, false, false, 1, false, {}, kRowCarryFirst},
    TMistakeRow{"mul.old-carries-added", ptMultiplication, 70, D::OldCarry, W::AddedAgain, false, false, 1, false, {}, kOldCarries},
    TMistakeRow{"mul.fact-slip", ptMultiplication, 90, D::ProductFact, W::FactLess, true, true, 4, false, {}, kMulFact},
    // Division
    TMistakeRow{"div.remainder-left-out", ptDivision, 10, D::Remainder, W::LeftOut, false, false, 1, false, {}, kRemainderLeft},
    TMistakeRow{"div.zero-omitted", ptDivision, 20, D::ZeroDigit, W::Omitted, false, false, 1, false, {}, kZeroDigit},
    TMistakeRow{"div.last-digit-too-small", ptDivision, 30, D::LastDigit, W::OneTooSmall, false, false, 1, false, {}, kLastDigit},
    TMistakeRow{"div.last-digit-too-small", ptDivision, 30, D::BiteCount, W::OneTooSmall, false, false, 1, false, {}, kLastBite},
    TMistakeRow{"div.digit-by-digit", ptDivision, 40, D::BringDown, W::Alone, false, false, 1, true, D::TakeMore, kDigitAlone},
    TMistakeRow{"div.counts-without-places", ptDivision, 50, D::CountsAdded, W::WithoutPlaces, false, false, 1, false, {}, kCounts},
};

// The rows in the order of naming: by operation, by `order` within one.
constexpr std::array<TMistakeRow, kRows.size()> Ordered()
{
    std::array<TMistakeRow, kRows.size()> rows = kRows;
    std::sort(rows.begin(), rows.end(), [](const TMistakeRow &a, const TMistakeRow &b) {
        return a.type != b.type ? a.type < b.type : a.order < b.order;
    });
    return rows;
}

constexpr std::array<TMistakeRow, kRows.size()> kOrdered = Ordered();

} // namespace

std::span<const TMistakeRow> Mistakes() { return kOrdered; }

} // namespace practice
