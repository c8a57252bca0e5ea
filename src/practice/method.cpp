#include "practice/method.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "practice/layout.h"
#include "practice/numbers.h"

namespace practice {

namespace {

// ---- The words of the working ----------------------------------------------------------------
// Every sentence is whole; a step about one column starts with the column's heading. Numbers are
// arguments, written in digits; signs are ASCII, as on the sheet ("x" for times).

// The write-down step.
//: Show how, first step of addition, subtraction and multiplication: %1 is the top number, %2 the number written under it.
constexpr TTextSource kWriteUnder = PRACTICE_TEXT("ShowHowMethod", "Write %2 under %1, ones under ones.");
//: Show how, first step of addition, after "Write ... under ...".
constexpr TTextSource kPlanAdd = PRACTICE_TEXT("ShowHowMethod", "Add column by column, starting with the ones.");
//: Show how, first step of subtraction, after "Write ... under ...".
constexpr TTextSource kPlanSubtract = PRACTICE_TEXT("ShowHowMethod", "Subtract column by column, starting with the ones.");
//: Show how, first step of subtraction when the first number is the smaller: %1 is the first number, %2 the second; the working that follows is %2 - %1.
constexpr TTextSource kSwapped = PRACTICE_TEXT("ShowHowMethod", "%1 is less than %2, so work %2 - %1 instead: the result is negative.");
//: Show how, first step of multiplication by a one-digit number %2; %1 is the top number.
constexpr TTextSource kPlanMultiplyOne = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by %2 digit by digit, starting with the ones.");
//: Show how, first step of long multiplication: %1 is the top number, %2 the number of several digits under it.
constexpr TTextSource kPlanMultiplyMany = PRACTICE_TEXT("ShowHowMethod", "Multiply %1 by each digit of %2 in turn, starting with its ones digit, and then add the rows.");
//: Show how, first step of long division: %1 is the number divided, %2 the divisor.
constexpr TTextSource kPlanDivide = PRACTICE_TEXT("ShowHowMethod", "Divide %1 by %2 from the left, one digit at a time.");

// Adding a column (addition, and the rows of long multiplication).
//: Show how, a column with a single digit %1 (nothing under or over it to add or take away).
constexpr TTextSource kOnlyDigit = PRACTICE_TEXT("ShowHowMethod", "Only %1 here, so write %1.");
//: Show how, adding a column: %1 is the sum written out (such as "4 + 8 + 1", the carry last), %2 its value, a single digit.
constexpr TTextSource kSumWrite = PRACTICE_TEXT("ShowHowMethod", "%1 = %2. Write %2.");
//: Show how, adding a column: %1 is the sum written out (such as "4 + 8 + 1", the carry last), %2 its value; %3 is written, %4 carried into the next column.
constexpr TTextSource kSumCarry = PRACTICE_TEXT("ShowHowMethod", "%1 = %2. Write %3, carry %4.");
//: Show how, the last column of an addition or of a row of a product: only the carry %1 is left, and it is written down.
constexpr TTextSource kWriteCarry = PRACTICE_TEXT("ShowHowMethod", "Write the carry %1.");
//: Show how, adding the rows of a long multiplication: a column where no row has a digit (the rows start further left).
constexpr TTextSource kEmptyColumn = PRACTICE_TEXT("ShowHowMethod", "No row has a digit here, so write 0.");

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

// Long division.
//: Show how, long division at the start: the divisor %1 does not go into %2, the first digits, so one more digit is taken, making %3.
constexpr TTextSource kTakeMore = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, so take the next digit too: %3.");
//: Show how, long division of a number smaller than the divisor: %1 does not go into %2, the whole number.
constexpr TTextSource kNoneFit = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, and there are no more digits: the quotient is 0.");
//: Show how, long division: the divisor %1 goes into %2 %3 times (%3 is a single digit, 1 to 9), and %3 is written in the quotient.
constexpr TTextSource kHowMany = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2? %3: write %3 in the quotient.");
//: Show how, long division: the quotient digit %1 times the divisor %2 is %3, taken away from %4 leaves %5.
constexpr TTextSource kMultiplySubtract = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, and %4 - %3 = %5.");
//: Show how, long division: the next digit %1 of the number divided is written beside what was left, making %2.
constexpr TTextSource kBringDown = PRACTICE_TEXT("ShowHowMethod", "Bring down %1: that makes %2.");
//: Show how, long division: the divisor %1 does not go into %2, so the quotient gets the digit 0.
constexpr TTextSource kZeroFits = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2: write 0 in the quotient.");
//: Show how, last step of long division: %1 is left over and is less than the divisor.
constexpr TTextSource kRemainderIs = PRACTICE_TEXT("ShowHowMethod", "No digits are left to bring down, and %1 is left over: the remainder is %1.");
//: Show how, last step of long division when nothing is left over.
constexpr TTextSource kNoRemainder = PRACTICE_TEXT("ShowHowMethod", "No digits are left to bring down, and nothing is left over: the remainder is 0.");

// Dividing by bites (the Dutch way): round multiples of the divisor taken away, their counts added.
//: Show how, first step of division by bites: %1 is the number divided, %2 the divisor. Each bite is the divisor times a round number (such as 100, 40 or 3).
constexpr TTextSource kPlanBites = PRACTICE_TEXT("ShowHowMethod", "Divide %1 by %2 in bites: take away as many times %2 as fit, a round number of times, and write each count beside its bite.");
//: Show how, division by bites, one bite: %1 x %2 = %3 is taken from %4, leaving %5; the count %1 is written beside it.
constexpr TTextSource kBite = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3 fits into %4. Take it away: %4 - %3 = %5. Write %1 beside it.");
//: Show how, division by bites, the end: %1 is left, which is less than the divisor %2; it is the remainder.
constexpr TTextSource kBitesDone = PRACTICE_TEXT("ShowHowMethod", "%1 is left, less than %2, so no more bites fit: the remainder is %1.");
//: Show how, division by bites, when the divisor %1 is more than the number divided, %2: nothing fits.
constexpr TTextSource kBitesNone = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, so no bite fits: the quotient is 0 and the remainder is %2.");
//: Show how, division by bites, after the bites: the counts %1 (such as "100 + 40 + 3") are added, making the quotient %2.
constexpr TTextSource kAddCounts = PRACTICE_TEXT("ShowHowMethod", "Add the counts: %1 = %2. That is the quotient.");
//: Show how, division by bites, after a single bite: its count %1 is the quotient.
constexpr TTextSource kOneCount = PRACTICE_TEXT("ShowHowMethod", "Only one bite was taken, so its count, %1, is the quotient.");

// The summary at the end of the working.
//: Show how, the last sentence of an addition: the problem and its result.
constexpr TTextSource kSoAdd = PRACTICE_TEXT("ShowHowMethod", "So %1 + %2 = %3.");
//: Show how, the last sentence of a subtraction: the problem as it was set and its result (which may start with a minus sign).
constexpr TTextSource kSoSubtract = PRACTICE_TEXT("ShowHowMethod", "So %1 - %2 = %3.");
//: Show how, the last sentence of a multiplication: the problem and its result.
constexpr TTextSource kSoMultiply = PRACTICE_TEXT("ShowHowMethod", "So %1 x %2 = %3.");
//: Show how, the last sentence of a long division with a remainder: %1 divided by %2 gives the quotient %3 and the remainder %4.
constexpr TTextSource kSoDivide = PRACTICE_TEXT("ShowHowMethod", "So %1 divided by %2 is %3, remainder %4.");
//: Show how, the last sentence of a long division without a remainder: %1 divided by %2 gives %3.
constexpr TTextSource kSoDivideExactly = PRACTICE_TEXT("ShowHowMethod", "So %1 divided by %2 is %3 exactly.");

// Why there is no working.
//: Show how, instead of the working: the first number of the block is empty.
constexpr TTextSource kEmptyFirst = PRACTICE_TEXT("ShowHowMethod", "The first number is empty, so there is nothing to work on paper.");
//: Show how, instead of the working: the second number of the block is empty.
constexpr TTextSource kEmptySecond = PRACTICE_TEXT("ShowHowMethod", "The second number is empty, so there is nothing to work on paper.");
//: Show how, instead of the working: the first number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.
constexpr TTextSource kNotWholeFirst = PRACTICE_TEXT("ShowHowMethod", "The first number, %1, is not a whole number written in digits only, so it cannot be worked on paper.");
//: Show how, instead of the working: the second number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.
constexpr TTextSource kNotWholeSecond = PRACTICE_TEXT("ShowHowMethod", "The second number, %1, is not a whole number written in digits only, so it cannot be worked on paper.");
//: Show how, instead of the working: the first number has more than %1 digits.
constexpr TTextSource kTooLongFirst = PRACTICE_TEXT("ShowHowMethod", "The first number has more than %1 digits, too many to work on paper here.");
//: Show how, instead of the working: the second number has more than %1 digits.
constexpr TTextSource kTooLongSecond = PRACTICE_TEXT("ShowHowMethod", "The second number has more than %1 digits, too many to work on paper here.");
//: Show how, instead of the working of a division by 0.
constexpr TTextSource kDivisorZero = PRACTICE_TEXT("ShowHowMethod", "The divisor is 0, and no number can be divided by 0.");

// The learner's answer.
//: Show how, after a column heading: the learner's answer has the digit %1 in this column where the result has %2.
constexpr TTextSource kYourDigit = PRACTICE_TEXT("ShowHowMethod", "Your answer has %1 here; the right digit is %2.");
//: Show how, after a column heading: the learner's answer is too short and has no digit in this column; the result has %1.
constexpr TTextSource kYourMissing = PRACTICE_TEXT("ShowHowMethod", "Your answer has no digit here; the right digit is %1.");
//: Show how, after a column heading: the learner's answer is too long and has %1 in a column where the result has no digit.
constexpr TTextSource kYourExtra = PRACTICE_TEXT("ShowHowMethod", "Your answer has %1 here, but the result has no digit in this place.");
//: Show how, a hint after a wrong digit in a column that received a carry.
constexpr TTextSource kHintCarry = PRACTICE_TEXT("ShowHowMethod", "Did you add the carry?");
//: Show how, a hint after a wrong digit in a subtraction column whose top digit was smaller than the digit under it.
constexpr TTextSource kHintBorrow = PRACTICE_TEXT("ShowHowMethod", "Did you borrow? The top digit here is smaller than the one under it.");
//: Show how, a hint after a wrong digit in a subtraction column that lent 1 to the column on its right.
constexpr TTextSource kHintLent = PRACTICE_TEXT("ShowHowMethod", "Did you take away the 1 that this column lent?");
//: Show how, equal additions, a hint after a wrong digit in a column whose top digit was smaller than the digit under it and got 10.
constexpr TTextSource kHintTen = PRACTICE_TEXT("ShowHowMethod", "Did you add 10 to the top digit? Here it is smaller than the digit under it.");
//: Show how, equal additions, a hint after a wrong digit in a column whose bottom digit had 1 written by it.
constexpr TTextSource kHintCarryOn = PRACTICE_TEXT("ShowHowMethod", "Did you add the 1 written by the bottom digit?");
//: Show how: the learner's answer lacks the minus sign of a negative result.
constexpr TTextSource kSignMissing = PRACTICE_TEXT("ShowHowMethod", "Your answer has the right digits but no minus sign, and the result is negative.");
//: Show how: the learner's answer has a minus sign, but the result is not negative.
constexpr TTextSource kSignExtra = PRACTICE_TEXT("ShowHowMethod", "Your answer has a minus sign, but the result is not negative.");
//: Show how, long division: the learner's quotient has the digit %1 where the quotient has %2.
constexpr TTextSource kQuotientDigit = PRACTICE_TEXT("ShowHowMethod", "Your quotient has %1 here; the right digit is %2.");
//: Show how, long division: the learner's quotient is too short; the quotient goes on with the digit %1.
constexpr TTextSource kQuotientMissing = PRACTICE_TEXT("ShowHowMethod", "Your quotient has no digit here; the right digit is %1.");
//: Show how, long division: the learner's quotient is too long and has %1 after the quotient's last digit.
constexpr TTextSource kQuotientExtra = PRACTICE_TEXT("ShowHowMethod", "Your quotient has %1 here, but the quotient has no more digits.");
//: Show how, a hint after a quotient digit that is too large: %1 x %2 = %3 is more than %4.
constexpr TTextSource kHintTooMany = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, which is more than %4.");
//: Show how, a hint after a quotient digit one too small: %1 is the subtraction with the learner's digit (such as "21 - 14"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kHintTooFewOnce = PRACTICE_TEXT("ShowHowMethod", "%1 leaves %2, and %3 still goes into %2 once more: the digit is %4.");
//: Show how, a hint after a quotient digit two or more too small: %1 is the subtraction with the learner's digit (such as "30 - 7"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kHintTooFewMore = PRACTICE_TEXT("ShowHowMethod", "%1 leaves %2, and %3 still goes into %2: the digit is %4.");
//: Show how, long division by a divisor of two or three digits, after "How many times...": the divisor %1 rounded is %2.
constexpr TTextSource kRoundDivisor = PRACTICE_TEXT("ShowHowMethod", "%1 is nearly %2.");
//: Show how, long division, estimating a quotient digit with the divisor rounded: its first digit(s) %1 go into %2 (the front of the number divided) about %3 times; %4 and %5 are products worked out (such as "5 x 789 = 3945").
constexpr TTextSource kEstimate = PRACTICE_TEXT("ShowHowMethod", "%1 goes into %2 about %3 times: %4 fits, %5 is too much.");
//: Show how, long division, estimating a quotient digit 1 with the divisor rounded: %1 goes into %2 about once; %3 and %4 are products worked out (such as "1 x 789 = 789").
constexpr TTextSource kEstimateOnce = PRACTICE_TEXT("ShowHowMethod", "%1 goes into %2 about once: %3 fits, %4 is too much.");
//: Show how, long division, estimating the quotient digit 9 with the divisor rounded: %1 goes into %2 about %3 times; %4 is the product worked out (such as "9 x 78 = 702").
constexpr TTextSource kEstimateNine = PRACTICE_TEXT("ShowHowMethod", "%1 goes into %2 about %3 times: %4 fits.");
//: Show how, a hint after a missing 0 in the quotient.
constexpr TTextSource kHintZero = PRACTICE_TEXT("ShowHowMethod", "When the divisor does not go in, write 0 in the quotient.");
//: Show how, long division: the learner's remainder %1 (as typed) is not the remainder %2.
constexpr TTextSource kRemainderWrong = PRACTICE_TEXT("ShowHowMethod", "Your remainder is %1; the remainder is %2.");
//: Show how, a hint after a remainder that is not less than the divisor %1.
constexpr TTextSource kHintRemainderSmall = PRACTICE_TEXT("ShowHowMethod", "A remainder is always less than the divisor, %1.");
//: Show how: the learner's answer %1 (as typed, cut short when long) is not a whole number.
constexpr TTextSource kUnreadable = PRACTICE_TEXT("ShowHowMethod", "Your answer, %1, is not a whole number, so it cannot be compared digit by digit.");

// The headings of the columns, by place.
constexpr std::array<TTextSource, 12> kPlaceHeadings = {
    //: Show how, heading of a step about the ones column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ones:"),
    //: Show how, heading of a step about the tens column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Tens:"),
    //: Show how, heading of a step about the hundreds column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundreds:"),
    //: Show how, heading of a step about the thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Thousands:"),
    //: Show how, heading of a step about the ten thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten thousands:"),
    //: Show how, heading of a step about the hundred thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred thousands:"),
    //: Show how, heading of a step about the millions column (10 to the power 6); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Millions:"),
    //: Show how, heading of a step about the ten millions column (10 to the power 7); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten millions:"),
    //: Show how, heading of a step about the hundred millions column (10 to the power 8); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred millions:"),
    //: Show how, heading of a step about the column of 10 to the power 9 (a thousand millions); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Billions:"),
    //: Show how, heading of a step about the column of 10 to the power 10; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten billions:"),
    //: Show how, heading of a step about the column of 10 to the power 11; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred billions:"),
};
//: Show how, heading of a step about a column past the hundred billions: %1 counts the columns from 1 at the ones; a complete sentence follows it.
constexpr TTextSource kPlaceNumbered = PRACTICE_TEXT("ShowHowMethod", "Column %1:");

// ---- Numbers ----------------------------------------------------------------------------------

// How much of an operand text a reason quotes.
constexpr std::size_t kQuoteLength = 24;

TText Say(TTextSource source, std::vector<std::string> args = {})
{
    return {source, std::move(args)};
}

std::string Str(std::uint64_t value) { return std::to_string(value); }
std::string Str(int value) { return std::to_string(value); }

std::string Quote(std::string_view text)
{
    if (text.size() <= kQuoteLength)
        return std::string(text);
    return std::string(text.substr(0, kQuoteLength)) + "...";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit of `number` (digits, most significant first) at `place`, or -1 past its front.
int DigitAt(std::string_view number, int place)
{
    const int size = static_cast<int>(number.size());
    return place < size ? number[static_cast<std::size_t>(size - 1 - place)] - '0' : -1;
}

int Length(std::string_view number) { return static_cast<int>(number.size()); }

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// Is a < b, both digits without leading zeros?
bool Less(std::string_view a, std::string_view b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::uint64_t Value(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

enum class TOperandState { Ok, Empty, NotWhole, TooLong };

struct TOperand {
    TOperandState state;
    std::string digits; // without leading zeros, when Ok
};

// An operand text: blanks around decimal digits.
TOperand ReadOperand(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {TOperandState::Empty, {}};
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view digits = text.substr(begin, end - begin);
    if (!std::all_of(digits.begin(), digits.end(), IsDigit))
        return {TOperandState::NotWhole, {}};
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (Length(significant) > kMaxMethodDigits)
        return {TOperandState::TooLong, {}};
    return {TOperandState::Ok, std::string(significant)};
}

// The reason an operand gives no working, or none.
std::vector<TText> OperandReason(const TOperand &operand, std::string_view text, bool first)
{
    switch (operand.state) {
    case TOperandState::Ok: break;
    case TOperandState::Empty: return {Say(first ? kEmptyFirst : kEmptySecond)};
    case TOperandState::NotWhole: return {Say(first ? kNotWholeFirst : kNotWholeSecond, {Quote(text)})};
    case TOperandState::TooLong:
        return {Say(first ? kTooLongFirst : kTooLongSecond, {Str(kMaxMethodDigits)})};
    }
    return {};
}

// The digits a + b, a - b (a >= b) and a x b, most significant first, without leading zeros.
std::string Sum(std::string_view a, std::string_view b)
{
    std::string out;
    int carry = 0;
    for (int c = 0; c < std::max(Length(a), Length(b)) || carry; ++c) {
        const int s = std::max(DigitAt(a, c), 0) + std::max(DigitAt(b, c), 0) + carry;
        out.insert(out.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return std::string(WithoutLeadingZeros(out));
}

std::string Difference(std::string_view a, std::string_view b)
{
    std::string out;
    int borrow = 0;
    for (int c = 0; c < Length(a); ++c) {
        int d = DigitAt(a, c) - std::max(DigitAt(b, c), 0) - borrow;
        borrow = d < 0;
        out.insert(out.begin(), static_cast<char>('0' + d + 10 * borrow));
    }
    return std::string(WithoutLeadingZeros(out));
}

std::string Product(std::string_view a, std::string_view b)
{
    std::vector<int> places(a.size() + b.size() + 1, 0);
    for (int i = 0; i < Length(a); ++i)
        for (int j = 0; j < Length(b); ++j)
            places[static_cast<std::size_t>(i + j)] += DigitAt(a, i) * DigitAt(b, j);
    std::string out;
    int carry = 0;
    for (const int p : places) {
        const int s = p + carry;
        out.insert(out.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return std::string(WithoutLeadingZeros(out));
}

// The terms of each result column, by place: for addition the operands' digits; for a one-digit
// second number the products of the top number's digits; for long multiplication the digits of
// the rows (a digit 0 of the second number gives no row).
std::vector<std::vector<int>> ResultTerms(const TWorking &w)
{
    std::vector<std::vector<int>> columns;
    const auto add = [&columns](int column, int term) {
        if (static_cast<std::size_t>(column) >= columns.size())
            columns.resize(static_cast<std::size_t>(column) + 1);
        columns[static_cast<std::size_t>(column)].push_back(term);
    };
    if (w.type == ptAddition) {
        for (int c = 0; c < std::max(Length(w.top), Length(w.bottom)); ++c)
            for (const std::string *number : {&w.top, &w.bottom})
                if (DigitAt(*number, c) >= 0)
                    add(c, DigitAt(*number, c));
    } else if (Length(w.bottom) == 1) {
        for (int i = 0; i < Length(w.top); ++i)
            add(i, DigitAt(w.top, i) * DigitAt(w.bottom, 0));
    } else {
        for (int j = 0; j < Length(w.bottom); ++j) {
            const int m = DigitAt(w.bottom, j);
            if (m == 0)
                continue;
            const std::string row = Product(w.top, std::string(1, static_cast<char>('0' + m)));
            for (int place = 0; w.placeholderZeros && place < j; ++place)
                add(place, 0);
            for (int i = 0; i < Length(row); ++i)
                add(j + i, DigitAt(row, i));
        }
    }
    return columns;
}

// The carry that adding `columns` from the ones takes into `column`.
int CarryInto(const std::vector<std::vector<int>> &columns, int column)
{
    int carry = 0;
    for (int c = 0; c < column; ++c) {
        int sum = carry;
        if (static_cast<std::size_t>(c) < columns.size())
            for (const int t : columns[static_cast<std::size_t>(c)])
                sum += t;
        carry = sum / 10;
    }
    return carry;
}

bool AnyCarry(const std::vector<std::vector<int>> &columns)
{
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
        if (CarryInto(columns, c) > 0)
            return true;
    return false;
}

// ---- The paper --------------------------------------------------------------------------------

// Writes marks and steps into a working; a mark belongs to the step that is pushed next.
class TPaper {
public:
    explicit TPaper(TWorking &working) : w_(working) {}

    std::size_t Mark(TMarkRole role, int row, int column, std::string text, int width = 1)
    {
        w_.marks.push_back({role, row, column, width, std::move(text), w_.steps.size(), TMark::kNever, 0, 0, 1});
        return w_.marks.size() - 1;
    }
    // Writes the digits of `number` in `row` with its ones in column `ones`.
    void Number(TMarkRole role, int row, int ones, std::string_view number)
    {
        for (int place = 0; place < Length(number); ++place)
            Mark(role, row, ones + place, std::string(1, static_cast<char>('0' + DigitAt(number, place))));
    }
    void CrossOut(std::size_t mark) { w_.marks[mark].crossedOut = w_.steps.size(); }
    void Step(int column, std::vector<TText> words) { w_.steps.push_back({{}, std::move(words), column}); }
    void Step(int column, TText heading, std::vector<TText> words)
    {
        w_.steps.push_back({std::move(heading), std::move(words), column});
    }
    // Adds words to the last step.
    void Append(TText text) { w_.steps.back().words.push_back(std::move(text)); }

    // Moves the rows so the top one is 0 and counts the rows and columns used.
    void Finish()
    {
        int top = 0;
        for (const TMark &mark : w_.marks)
            top = std::min(top, mark.row);
        for (TMark &mark : w_.marks) {
            mark.row -= top;
            w_.rows = std::max(w_.rows, mark.row + 1);
            if (w_.type != ptDivision ||
                (mark.role != TMarkRole::Second && mark.role != TMarkRole::Count && mark.role != TMarkRole::Quotient))
                w_.columns = std::max(w_.columns, mark.column + mark.width);
        }
    }

private:
    TWorking &w_;
};

// The sum of a column's terms written out: "4 + 8 + 1".
std::string Terms(const std::vector<int> &terms)
{
    std::string out;
    for (const int t : terms) {
        if (!out.empty())
            out += " + ";
        out += Str(t);
    }
    return out;
}

// What is said of adding a column's terms (the carry last) into `sum`.
TText ColumnSentence(const std::vector<int> &terms, int sum, bool onlyCarry)
{
    if (terms.empty())
        return Say(kEmptyColumn);
    if (onlyCarry && sum < 10)
        return Say(kWriteCarry, {Str(sum)});
    if (terms.size() == 1 && sum < 10)
        return Say(kOnlyDigit, {Str(sum)});
    if (sum < 10)
        return Say(kSumWrite, {Terms(terms), Str(sum)});
    return Say(kSumCarry, {Terms(terms), Str(sum),
                           Str(sum % 10), Str(sum / 10)});
}

// Adds columns given as their terms, one step each, writing result digits into `resultRow` and
// carries into `carryRow`; the carry left at the end is written in full. `lead` opens the
// first step.
void AddColumns(TPaper &paper, const std::vector<std::vector<int>> &columns, int carryRow, int resultRow,
                std::vector<TText> lead = {})
{
    int carry = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        std::vector<int> terms = columns[c];
        const bool onlyCarry = terms.empty() && carry > 0;
        if (carry > 0)
            terms.push_back(carry);
        int sum = 0;
        for (const int t : terms)
            sum += t;
        paper.Mark(TMarkRole::Result, resultRow, column, Str(sum % 10));
        carry = sum / 10;
        if (carry > 0)
            paper.Mark(TMarkRole::Carry, carryRow, column + 1, Str(carry));
        std::vector<TText> words = std::move(lead);
        lead.clear();
        words.push_back(ColumnSentence(terms, sum, onlyCarry));
        paper.Step(column, PlaceHeading(column), std::move(words));
    }
    if (carry > 0) {
        const int column = static_cast<int>(columns.size());
        paper.Number(TMarkRole::Result, resultRow, column, Str(carry));
        paper.Step(column, PlaceHeading(column), {Say(kWriteCarry, {Str(carry)})});
    }
}

// Is the problem a fact of the tables: a one-digit number and a one-digit number?
bool Fact(const TWorking &w) { return Length(w.top) == 1 && Length(w.bottom) == 1; }

// Rows: carries -1 (or, with carries above the rule, 2 under the second number), top 0,
// second 1, result under the rule. A fact is written in one step.
void WorkAddition(TWorking &w, TPaper &paper, const TSchool &school)
{
    const int width = std::max(Length(w.top), Length(w.bottom));
    const std::vector<std::vector<int>> columns = ResultTerms(w);
    const bool below = school.carries == TCarryPlace::AboveRule && AnyCarry(columns) && !Fact(w);
    paper.Number(TMarkRole::First, 0, 0, w.top);
    paper.Number(TMarkRole::Second, 1, 0, w.bottom);
    paper.Mark(TMarkRole::Sign, 1, width, "+");
    paper.Mark(TMarkRole::Rule, below ? 2 : 1, 0, "", width + 1);
    w.result = Sum(w.top, w.bottom);
    if (Fact(w)) {
        paper.Step(-1, {Say(kWriteUnder, {w.top, w.bottom})});
        paper.Number(TMarkRole::Result, 2, 0, w.result);
        paper.Step(0, {Say(kSumWrite, {Terms(columns[0]), w.result}), Say(kSoAdd, {w.top, w.bottom, w.result})});
        return;
    }
    paper.Step(-1, {Say(kWriteUnder, {w.top, w.bottom}), Say(kPlanAdd)});
    AddColumns(paper, columns, below ? 2 : -1, below ? 3 : 2);
    paper.Append(Say(kSoAdd, {w.top, w.bottom, w.result}));
}

// What equal additions do in each column of top - bottom (top >= bottom): whether the top digit
// gets 10, and whether 1 was written by the bottom digit from the column to the right.
struct TEqualColumn {
    bool ten = false;
    bool carriedOn = false;
};

std::vector<TEqualColumn> EqualAdditionColumns(std::string_view top, std::string_view bottom)
{
    std::vector<TEqualColumn> columns(top.size());
    bool carry = false;
    for (int c = 0; c < Length(top); ++c) {
        auto &column = columns[static_cast<std::size_t>(c)];
        column.carriedOn = carry;
        column.ten = DigitAt(top, c) < std::max(DigitAt(bottom, c), 0) + (carry ? 1 : 0);
        carry = column.ten;
    }
    return columns;
}

// What decomposition does in each column: whether it borrows (its top digit gets 10 for its own
// subtraction) and whether it lends 1 to the right (a lender, or a 0 it passes through).
struct TDecomposedColumn {
    bool borrowed = false;
    bool lent = false;
};

std::vector<TDecomposedColumn> DecomposedColumns(std::string_view top, std::string_view bottom)
{
    const int width = Length(top);
    std::vector<int> value(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c)
        value[static_cast<std::size_t>(c)] = DigitAt(top, c);
    std::vector<TDecomposedColumn> columns(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c) {
        const int under = DigitAt(bottom, c);
        if (under < 0 || value[static_cast<std::size_t>(c)] >= under)
            continue;
        columns[static_cast<std::size_t>(c)].borrowed = true;
        int lender = c + 1;
        while (value[static_cast<std::size_t>(lender)] == 0) {
            value[static_cast<std::size_t>(lender)] = 9;
            columns[static_cast<std::size_t>(lender++)].lent = true;
        }
        --value[static_cast<std::size_t>(lender)];
        columns[static_cast<std::size_t>(lender)].lent = true;
    }
    return columns;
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
    first.push_back(Say(kWriteUnder, {w.top, w.bottom}));
    first.push_back(Say(kPlanSubtract));
    paper.Step(-1, std::move(first));
    return top;
}

// Rows: lowered values -1 and -2 (the later one higher), or the dots in -1; top 0, second 1,
// result 2.
void DecomposeColumns(TWorking &w, TPaper &paper, bool dots, std::string_view difference)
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
    for (int c = 0; c < width; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int under = DigitAt(w.bottom, c);
        if (under >= 0 && value[i] < under) {
            int lender = c + 1;
            while (value[static_cast<std::size_t>(lender)] == 0)
                ++lender;
            paper.Step(c, PlaceHeading(c), {Say(lender == c + 1 ? kNeedBorrow : kNeedBorrowFar,
                                                {Str(value[i]), Str(under)})});
            const int had = value[static_cast<std::size_t>(lender)];
            lower(lender, had - 1);
            paper.Step(lender, PlaceHeading(lender), {Say(dots ? kLendDot : kLend, {Str(had), Str(had - 1)})});
            for (int zero = lender - 1; zero > c; --zero) {
                lower(zero, 9);
                paper.Step(zero, PlaceHeading(zero), {Say(dots ? kLendThroughZeroDot : kLendThroughZero)});
            }
            const int was = value[i];
            lower(c, was + 10);
            const int digit = was + 10 - under;
            paper.Mark(TMarkRole::Result, 2, c, Str(digit));
            paper.Step(c, PlaceHeading(c), {Say(dots ? kBorrowedDot : kBorrowed,
                                                {Str(was), Str(was + 10), Str(under), Str(digit)})});
        } else if (c > 0 && c >= Length(difference)) {
            if (under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtractLeadingZero, {Str(value[i]), Str(under)})});
            else
                paper.Step(c, PlaceHeading(c), {Say(kLeadingZero)});
        } else {
            const int digit = value[i] - std::max(under, 0);
            paper.Mark(TMarkRole::Result, 2, c, Str(digit));
            if (dotted[i] && under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtractDotted, {Str(DigitAt(w.top, c)), Str(value[i]), Str(under), Str(digit)})});
            else if (under >= 0)
                paper.Step(c, PlaceHeading(c), {Say(kSubtract, {Str(value[i]), Str(under), Str(digit)})});
            else
                paper.Step(c, PlaceHeading(c), {Say(kOnlyDigit, {Str(digit)})});
        }
    }
}

// Rows: top 0 and second 1, the 1s of equal additions small in the corners of their squares
// (or, with the carries above the rule, in a small row 2 under the second number); result under
// the rule.
void EqualAdditions(TWorking &w, TPaper &paper, const TSchool &school, std::string_view difference)
{
    const bool countUp = school.subtraction == TSubtractionMethod::EqualAdditionsCountUp;
    const std::vector<TEqualColumn> columns = EqualAdditionColumns(w.top, w.bottom);
    const bool anyTen = std::any_of(columns.begin(), columns.end(), [](const TEqualColumn &c) { return c.ten; });
    const bool carryRow = school.carries == TCarryPlace::AboveRule && anyTen;
    const int resultRow = carryRow ? 3 : 2;
    WriteSubtraction(w, paper, carryRow ? 2 : 1);
    for (int c = 0; c < Length(w.top); ++c) {
        const TEqualColumn &column = columns[static_cast<std::size_t>(c)];
        const int top = DigitAt(w.top, c);
        const int bottom = DigitAt(w.bottom, c);
        const int under = std::max(bottom, 0) + (column.carriedOn ? 1 : 0);
        const int from = top + (column.ten ? 10 : 0);
        const int digit = from - under;
        const bool leading = c > 0 && c >= Length(difference);
        std::vector<TText> words;
        if (column.carriedOn && bottom < 0)
            words.push_back(Say(kCarryOnAlone));
        else if (column.carriedOn)
            words.push_back(Say(kAddCarryOn, {Str(bottom), Str(under)}));
        if (column.ten) {
            if (!countUp)
                paper.Mark(TMarkRole::Added, 0, c, "1");
            if (carryRow)
                paper.Mark(TMarkRole::Carry, 2, c + 1, "1");
            else
                paper.Mark(TMarkRole::Added, 1, c + 1, "1");
        }
        if (!leading)
            paper.Mark(TMarkRole::Result, resultRow, c, Str(digit));
        if (column.ten && countUp)
            words.push_back(Say(leading ? kCountUpTenLeadingZero : kCountUpTen, {Str(under), Str(from), Str(digit)}));
        else if (column.ten)
            words.push_back(Say(leading ? kTenAddedLeadingZero : kTenAdded, {Str(top), Str(under), Str(from), Str(digit)}));
        else if (leading && under == 0)
            words.push_back(Say(kLeadingZero));
        else if (leading)
            words.push_back(countUp ? Say(kCountUpLeadingZero, {Str(under), Str(from)})
                                    : Say(kSubtractLeadingZero, {Str(from), Str(under)}));
        else if (under == 0 && bottom < 0)
            words.push_back(Say(kOnlyDigit, {Str(digit)}));
        else
            words.push_back(countUp ? Say(kCountUp, {Str(under), Str(from), Str(digit)})
                                    : Say(kSubtract, {Str(from), Str(under), Str(digit)}));
        paper.Step(c, PlaceHeading(c), std::move(words));
    }
}

void WorkSubtraction(TWorking &w, TPaper &paper, const TSchool &school)
{
    const std::string difference = Difference(w.top, w.bottom);
    int resultRow = 2;
    if (w.subtraction == TSubtractionMethod::Decomposition) {
        DecomposeColumns(w, paper, school.borrowMark == TBorrowMark::Dot, difference);
    } else {
        EqualAdditions(w, paper, school, difference);
        for (const TMark &mark : w.marks)
            if (mark.role == TMarkRole::Carry)
                resultRow = 3;
    }
    w.result = w.swapped ? "-" + difference : difference;
    if (w.swapped) {
        paper.Mark(TMarkRole::Sign, resultRow, Length(difference), "-");
        paper.Step(-1, {Say(kNegative)});
    }
    paper.Append(Say(kSoSubtract, {w.swapped ? w.bottom : w.top, w.swapped ? w.top : w.bottom, w.result}));
}

// Rows: top 0, second 1 (or both on row 0 in the one-line layout); then per written row an
// optional small carry row and the row; then, with more than one row, an optional small carry
// row of the sum and the result. A single written row is the result itself; a fact is written
// in one step.
void WorkMultiplication(TWorking &w, TPaper &paper, const TSchool &school)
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
    w.placeholderZeros = !single && (alone || (!oneLine && school.placeholderZero));
    w.fromHighest = oneLine;
    std::vector<TText> first = {Say(oneLine ? kWriteInLine : kWriteUnder, {a, b})};
    if (!Fact(w))
        first.push_back(Say(single ? kPlanMultiplyOne : oneLine ? kPlanMultiplyHighest : kPlanMultiplyMany, {a, b}));
    paper.Step(-1, std::move(first));
    w.result = Product(a, b);
    int row = oneLine ? 1 : 2;
    if (a == "0" || b == "0") {
        paper.Mark(TMarkRole::Result, row, 0, "0");
        paper.Step(0, {Say(kTimesZero, {a, b}), Say(kSoMultiply, {a, b, w.result})});
        return;
    }
    if (Fact(w)) {
        paper.Number(TMarkRole::Result, row, 0, w.result);
        paper.Step(0, {Say(kTimes, {a, b, w.result}), Say(kSoMultiply, {a, b, w.result})});
        return;
    }
    const TMarkRole role = single || alone ? TMarkRole::Result : TMarkRole::Partial;
    int lastRow = row;
    bool firstRow = true;
    for (int k = 0; k < Length(b); ++k) {
        const int j = oneLine ? Length(b) - 1 - k : k; // the place of the digit worked
        const int m = DigitAt(b, j);
        const std::string digitText = Str(m);
        if (m == 0) {
            paper.Step(j, {Say(oneLine ? kZeroRowHighest : j == 0 ? kZeroRowFirst : kZeroRowNext, {b, a})});
            continue;
        }
        std::vector<std::vector<int>> products;
        for (int i = 0; i < Length(a); ++i)
            products.push_back({DigitAt(a, i) * m});
        const int carryRow = AnyCarry(products) ? row++ : -1;
        const int digitRow = row++;
        lastRow = digitRow;
        const bool zeros = w.placeholderZeros && j > 0;
        int carry = 0;
        for (int i = 0; i < Length(a); ++i) {
            const int d = DigitAt(a, i);
            const int p = d * m + carry;
            const std::string ds = Str(d);
            const std::string ps = Str(p);
            const std::string written = Str(p % 10);
            const std::string carried = Str(p / 10);
            std::vector<TText> words;
            if (i == 0 && oneLine) {
                words.push_back(Say(firstRow ? kRowFirstHighest : kRowNextHighest, {a, digitText}));
                if (zeros)
                    words.push_back(Say(kZerosRight));
            } else if (i == 0 && zeros)
                words.push_back(Say(kRowNextPlaceholder, {a, digitText}));
            else if (i == 0)
                words.push_back(Say(j == 0 ? kRowFirst : kRowNext, {a, digitText}));
            if (i == 0 && zeros)
                for (int place = 0; place < j; ++place)
                    paper.Mark(role, digitRow, place, "0");
            if (carry == 0 && p < 10)
                words.push_back(Say(kTimes, {ds, digitText, ps}));
            else if (carry == 0)
                words.push_back(Say(kTimesCarry, {ds, digitText, ps, written, carried}));
            else if (p < 10)
                words.push_back(Say(kTimesPlus, {ds, digitText, Str(carry), ps}));
            else
                words.push_back(Say(kTimesPlusCarry,
                                    {ds, digitText, Str(carry), ps, written, carried}));
            paper.Mark(role, digitRow, j + i, written);
            carry = p / 10;
            if (carry > 0)
                paper.Mark(TMarkRole::Carry, carryRow, j + i + 1, carried);
            paper.Step(j + i, std::move(words));
        }
        if (carry > 0) {
            const int column = j + Length(a);
            paper.Mark(role, digitRow, column, Str(carry));
            paper.Step(column, {Say(kWriteCarry, {Str(carry)})});
        }
        firstRow = false;
    }
    if (alone) {
        paper.Append(Say(kOneRow));
    } else if (!single) {
        const std::vector<std::vector<int>> columns = ResultTerms(w);
        if (school.plusSign) {
            int left = 0;
            for (const TMark &mark : w.marks)
                if (mark.role == TMarkRole::Partial)
                    left = std::max(left, mark.column + 1);
            paper.Mark(TMarkRole::Sign, lastRow, left, "+");
        }
        // The sum's carries sit in a small row just above the rule, if there are any.
        const int carryRow = AnyCarry(columns) ? row++ : -1;
        paper.Mark(TMarkRole::Rule, row - 1, 0, "", Length(w.result));
        AddColumns(paper, columns, carryRow, row, {Say(kAddRows)});
    }
    paper.Append(Say(kSoMultiply, {a, b, w.result}));
}

// Rows: the problem 0, then per bite a row of the bite (its count beside it, a "-" Sign left of
// it, a Rule under it) and a row of what is left; the counts' sum, the quotient, beside the last
// row under a rule of its own. Counts and the quotient carry their place + 1 as column, the
// count's times sign column 0.
void WorkBites(TWorking &w, TPaper &paper, const TSchool &school)
{
    const std::string &dividend = w.top;
    const std::string &divisorText = w.bottom;
    const std::uint64_t divisor = Value(divisorText);
    paper.Number(TMarkRole::First, 0, 0, dividend);
    paper.Number(TMarkRole::Second, 0, 0, divisorText);
    paper.Step(-1, {Say(kPlanBites, {dividend, divisorText})});
    std::uint64_t rest = Value(dividend);
    std::vector<std::uint64_t> counts;
    int row = 0;
    for (int place = Length(dividend) - 1; place >= 0; --place) {
        std::uint64_t power = 1;
        for (int i = 0; i < place; ++i)
            power *= 10;
        const std::uint64_t times = rest / power / divisor;
        if (times == 0)
            continue;
        const std::uint64_t count = times * power;
        const std::uint64_t bite = count * divisor;
        const std::string restText = Str(rest);
        const std::string biteText = Str(bite);
        rest -= bite;
        paper.Number(TMarkRole::Product, row + 1, 0, biteText);
        paper.Mark(TMarkRole::Sign, row + 1, Length(restText), "-");
        paper.Mark(TMarkRole::Rule, row + 1, 0, "", Length(restText));
        paper.Number(TMarkRole::Difference, row + 2, 0, Str(rest));
        paper.Number(TMarkRole::Count, row + 1, 1, Str(count));
        paper.Mark(TMarkRole::Count, row + 1, 0, std::string(school.timesSign));
        paper.Step(-1, {Say(kBite, {Str(count), divisorText, biteText, restText, Str(rest)})});
        counts.push_back(count);
        row += 2;
    }
    std::uint64_t quotient = 0;
    std::string terms;
    for (const std::uint64_t count : counts) {
        quotient += count;
        terms += (terms.empty() ? "" : " + ") + Str(count);
    }
    w.result = Str(quotient);
    w.remainder = Str(rest);
    const int sumRow = std::max(row, 1);
    paper.Number(TMarkRole::Quotient, sumRow, 1, w.result);
    std::vector<TText> words;
    if (counts.empty())
        words.push_back(Say(kBitesNone, {divisorText, dividend}));
    else
        words.push_back(Say(kBitesDone, {w.remainder, divisorText}));
    if (counts.size() == 1)
        words.push_back(Say(kOneCount, {w.result}));
    else if (counts.size() > 1)
        words.push_back(Say(kAddCounts, {terms, w.result}));
    words.push_back(rest == 0 ? Say(kSoDivideExactly, {dividend, divisorText, w.result})
                              : Say(kSoDivide, {dividend, divisorText, w.result, w.remainder}));
    paper.Step(-1, std::move(words));
}

// One quotient digit of a long division: what it divides and what it leaves.
struct TDivisionMove {
    int column;            // the dividend column it stands above
    std::uint64_t part;    // what the divisor goes into
    int digit;             // the quotient digit
};

// The moves of dividend / divisor (divisor > 0), and the remainder. The first move takes as
// many digits from the front as the divisor needs (all of them if it never goes in).
std::vector<TDivisionMove> PlanDivision(std::string_view dividend, std::uint64_t divisor, std::uint64_t &remainder)
{
    std::vector<TDivisionMove> moves;
    const int n = Length(dividend);
    int i = 0;
    std::uint64_t part = static_cast<std::uint64_t>(dividend[0] - '0');
    while (part < divisor && i + 1 < n)
        part = part * 10 + static_cast<std::uint64_t>(dividend[static_cast<std::size_t>(++i)] - '0');
    for (;;) {
        const auto digit = static_cast<int>(part / divisor);
        moves.push_back({n - 1 - i, part, digit});
        part -= static_cast<std::uint64_t>(digit) * divisor;
        if (++i >= n)
            break;
        part = part * 10 + static_cast<std::uint64_t>(dividend[static_cast<std::size_t>(i)] - '0');
    }
    remainder = part;
    return moves;
}

// How a quotient digit is estimated with a divisor of two or three digits: the divisor rounded to
// its first digit's place, that digit into the front of the part, then the digit checked ("789 is
// nearly 800. 8 goes into 44 about 5 times: 5 x 789 = 3945 fits, 6 x 789 = 4734 is too much.").
void Estimate(std::uint64_t divisor, const TDivisionMove &move, std::vector<TText> &words)
{
    std::uint64_t place = 1;
    while (divisor / place >= 10)
        place *= 10;
    std::uint64_t first = divisor / place + (divisor / (place / 10) % 10 >= 5);
    if (first == 10) {
        first = 1;
        place *= 10;
    }
    const std::uint64_t front = move.part / place;
    const std::uint64_t about = std::min<std::uint64_t>(9, front / first);
    if (about == 0)
        return;
    if (first * place != divisor)
        words.push_back(Say(kRoundDivisor, {Str(divisor), Str(first * place)}));
    const auto times = [divisor](std::uint64_t d) { return Str(d) + " x " + Str(divisor) + " = " + Str(d * divisor); };
    const auto digit = static_cast<std::uint64_t>(move.digit);
    if (digit == 9)
        words.push_back(Say(kEstimateNine, {Str(first), Str(front), Str(about), times(digit)}));
    else if (about == 1)
        words.push_back(Say(kEstimateOnce, {Str(first), Str(front), times(digit), times(digit + 1)}));
    else
        words.push_back(Say(kEstimate, {Str(first), Str(front), Str(about), times(digit), times(digit + 1)}));
}

// Rows: dividend 0, then per subtraction a row of the product and a row of what is left.
void WorkDivision(TWorking &w, TPaper &paper, const TSchool &school)
{
    if (school.division == TDivisionMethod::DutchHapjes) {
        WorkBites(w, paper, school);
        return;
    }
    const std::string &dividend = w.top;
    const std::uint64_t divisor = Value(w.bottom);
    const std::string divisorText = w.bottom;
    const int n = Length(dividend);
    paper.Number(TMarkRole::First, 0, 0, dividend);
    paper.Number(TMarkRole::Second, 0, 0, divisorText);
    paper.Step(-1, {Say(kPlanDivide, {dividend, divisorText})});
    std::uint64_t remainder = 0;
    const std::vector<TDivisionMove> moves = PlanDivision(dividend, divisor, remainder);
    // The first digits taken, one at a time, until the divisor goes in.
    std::uint64_t part = static_cast<std::uint64_t>(dividend[0] - '0');
    for (int i = 1; i < n - moves.front().column; ++i) {
        const std::uint64_t more = part * 10 + static_cast<std::uint64_t>(dividend[static_cast<std::size_t>(i)] - '0');
        paper.Step(n - 1 - i, {Say(kTakeMore, {divisorText, Str(part), Str(more)})});
        part = more;
    }
    int row = 0; // the row holding what the divisor goes into next
    std::string quotient;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const TDivisionMove &move = moves[k];
        const std::string digit = Str(move.digit);
        if (move.digit == 0) {
            paper.Mark(TMarkRole::Quotient, 0, move.column, "0");
            paper.Step(move.column, {Say(moves.size() == 1 ? kNoneFit : kZeroFits, {divisorText, Str(move.part)})});
        } else {
            paper.Mark(TMarkRole::Quotient, 0, move.column, digit);
            std::vector<TText> words = {Say(kHowMany, {divisorText, Str(move.part), digit})};
            if (divisorText.size() == 2 || divisorText.size() == 3)
                Estimate(divisor, move, words);
            paper.Step(move.column, std::move(words));
            const std::uint64_t product = static_cast<std::uint64_t>(move.digit) * divisor;
            const std::uint64_t left = move.part - product;
            const std::string productText = Str(product);
            paper.Number(TMarkRole::Product, row + 1, move.column, productText);
            paper.Mark(TMarkRole::Sign, row + 1, move.column + Length(productText), "-");
            paper.Mark(TMarkRole::Rule, row + 1, move.column,
                       "", std::max(Length(productText), Length(Str(move.part))));
            // Nothing left before a digit brought down is not written: the row would read "08".
            if (left > 0 || k + 1 == moves.size())
                paper.Number(TMarkRole::Difference, row + 2, move.column, Str(left));
            paper.Step(move.column, {Say(kMultiplySubtract, {digit, divisorText, productText, Str(move.part), Str(left)})});
            row += 2;
        }
        quotient += digit; // the first move's digit is 0 only when it is the only one
        if (k + 1 < moves.size()) {
            const std::string down(1, dividend[static_cast<std::size_t>(n - move.column)]);
            paper.Mark(TMarkRole::BroughtDown, row, move.column - 1, down);
            paper.Step(move.column - 1, {Say(kBringDown, {down, Str(moves[k + 1].part)})});
        }
    }
    w.result = quotient;
    w.remainder = Str(remainder);
    if (remainder == 0)
        paper.Step(-1, {Say(kNoRemainder), Say(kSoDivideExactly, {dividend, divisorText, quotient})});
    else
        paper.Step(-1, {Say(kRemainderIs, {w.remainder}), Say(kSoDivide, {dividend, divisorText, quotient, w.remainder})});
}

// ---- The learner's answer ---------------------------------------------------------------------

struct TAnswer {
    bool readable = false;
    bool negative = false;
    std::string digits; // without leading zeros
};

// A number text as the sheet reads an answer: leading blanks, a sign and decimal digits of any
// length, or the other forms of the integer conversion the sheet judges the type with (read by
// value): the 64-bit one in multiplication, the 32-bit one otherwise.
TAnswer ReadAnswer(TPracticeType type, std::string_view text)
{
    std::string_view rest = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
    TAnswer answer;
    answer.negative = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+'))
        rest.remove_prefix(1);
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), IsDigit)) {
        answer.readable = true;
        answer.digits = std::string(WithoutLeadingZeros(rest));
    } else {
        try {
            const std::int64_t value =
                type == ptMultiplication ? TextToInt64(std::string(text)) : TextToInteger(std::string(text));
            answer.readable = true;
            answer.negative = value < 0;
            answer.digits = WholeNumberText(value < 0 ? -value : value);
        } catch (const EConvertError &) {
            return {};
        }
    }
    if (answer.digits == "0")
        answer.negative = false;
    return answer;
}

// The step that writes the result's digit at `column` (or, past the result, that works the
// column), else the last step.
std::size_t StepOfColumn(const TWorking &w, int column)
{
    for (const TMark &mark : w.marks)
        if (mark.role == TMarkRole::Result && mark.column == column)
            return mark.written;
    for (std::size_t s = w.steps.size(); s-- > 0;)
        if (w.steps[s].column == column)
            return s;
    return w.steps.size() - 1;
}

// A hint after a wrong digit `given` where the result has `right`, at `column`.
void AddColumnHint(const TWorking &w, int column, int given, int right, std::vector<TText> &words)
{
    if (w.type == ptSubtraction && column >= Length(w.top))
        return;
    if (w.type == ptSubtraction && w.subtraction != TSubtractionMethod::Decomposition) {
        const TEqualColumn equal = EqualAdditionColumns(w.top, w.bottom)[static_cast<std::size_t>(column)];
        if (equal.ten)
            words.push_back(Say(kHintTen));
        else if (equal.carriedOn && given == (right + 1) % 10)
            words.push_back(Say(kHintCarryOn));
        return;
    }
    if (w.type == ptSubtraction) {
        const TDecomposedColumn decomposed = DecomposedColumns(w.top, w.bottom)[static_cast<std::size_t>(column)];
        if (decomposed.borrowed)
            words.push_back(Say(kHintBorrow));
        else if (decomposed.lent && given == (right + 1) % 10)
            words.push_back(Say(kHintLent));
        return;
    }
    const int carry = CarryInto(ResultTerms(w), column);
    if (carry > 0 && given == ((right - carry) % 10 + 10) % 10)
        words.push_back(Say(kHintCarry));
}

// "-" or "", built rather than assigned from a literal (GCC 12 misreads short literal
// assignments to a string as overlapping copies under optimisation).
std::string MinusSign(bool negative) { return negative ? std::string(1, '-') : std::string(); }

TWrongDigit FirstWrongColumn(const TWorking &w, const TAnswer &answer)
{
    const bool negative = !w.result.empty() && w.result[0] == '-';
    const std::string_view result = negative ? std::string_view(w.result).substr(1) : std::string_view(w.result);
    const int length = std::max(Length(result), Length(answer.digits));
    TWrongDigit wrong;
    for (int c = 0; c < length; ++c) {
        const int given = DigitAt(answer.digits, c);
        const int right = DigitAt(result, c);
        if (given == right)
            continue;
        wrong.at = TWrongAt::Digit;
        wrong.position = c;
        wrong.given = given < 0 ? "" : Str(given);
        wrong.right = right < 0 ? "" : Str(right);
        wrong.step = StepOfColumn(w, c);
        wrong.heading = PlaceHeading(c);
        if (given < 0) {
            wrong.words.push_back(Say(kYourMissing, {wrong.right}));
        } else if (right < 0) {
            wrong.words.push_back(Say(kYourExtra, {wrong.given}));
        } else {
            wrong.words.push_back(Say(kYourDigit, {wrong.given, wrong.right}));
            if (!Fact(w))
                AddColumnHint(w, c, given, right, wrong.words);
        }
        return wrong;
    }
    if (answer.negative != negative) {
        wrong.at = TWrongAt::Sign;
        wrong.given = MinusSign(answer.negative);
        wrong.right = MinusSign(negative);
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(negative ? kSignMissing : kSignExtra));
    }
    return wrong;
}

TWrongDigit FirstWrongQuotient(const TWorking &w, const TAnswer &answer, std::string_view remainderText)
{
    TWrongDigit wrong;
    std::vector<const TMark *> digits;
    for (const TMark &mark : w.marks)
        if (mark.role == TMarkRole::Quotient)
            digits.push_back(&mark);
    std::sort(digits.begin(), digits.end(), [](const TMark *x, const TMark *y) { return x->column > y->column; });
    const std::string &quotient = w.result;
    const std::uint64_t divisor = Value(w.bottom);
    std::uint64_t remainder = 0;
    const std::vector<TDivisionMove> moves = PlanDivision(w.top, divisor, remainder); // one a digit
    const bool bites = std::any_of(w.marks.begin(), w.marks.end(), [](const TMark &m) { return m.role == TMarkRole::Count; });
    const std::size_t length = std::max(quotient.size(), answer.digits.size());
    for (std::size_t p = 0; p < length; ++p) {
        const char given = p < answer.digits.size() ? answer.digits[p] : '\0';
        const char right = p < quotient.size() ? quotient[p] : '\0';
        if (given == right)
            continue;
        wrong.at = TWrongAt::Digit;
        wrong.position = static_cast<int>(p);
        wrong.given = given ? std::string(1, given) : "";
        wrong.right = right ? std::string(1, right) : "";
        wrong.step = p < digits.size() ? digits[p]->written : w.steps.size() - 1;
        if (!given) {
            wrong.words.push_back(Say(kQuotientMissing, {wrong.right}));
            if (right == '0')
                wrong.words.push_back(Say(kHintZero));
        } else if (!right) {
            wrong.words.push_back(Say(kQuotientExtra, {wrong.given}));
        } else {
            wrong.words.push_back(Say(kQuotientDigit, {wrong.given, wrong.right}));
            if (bites)
                return wrong; // the bites' counts are not the quotient's digits one by one
            const std::uint64_t part = moves[p].part;
            const auto g = static_cast<std::uint64_t>(given - '0');
            const std::vector<std::string> args = {wrong.given, w.bottom, Str(g * divisor), Str(part)};
            if (right == '0')
                wrong.words.push_back(Say(kHintZero));
            else if (g * divisor > part)
                wrong.words.push_back(Say(kHintTooMany, args));
            else
                wrong.words.push_back(Say(right - given == 1 ? kHintTooFewOnce : kHintTooFewMore,
                                          {Str(part) + " - " + Str(g * divisor), Str(part - g * divisor), w.bottom,
                                           wrong.right}));
        }
        return wrong;
    }
    if (answer.negative) {
        wrong.at = TWrongAt::Sign;
        wrong.given = MinusSign(true);
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(kSignExtra));
        return wrong;
    }
    // The remainder, read as the sheet judges it: a remainder of 0 must be typed as "0"; any
    // other is read by value, and what does not read is 0. An empty one is not judged.
    if (remainderText.empty())
        return wrong;
    bool right;
    std::string given;
    if (w.remainder == "0") {
        right = remainderText == "0";
        given = Quote(remainderText);
    } else {
        const TAnswer r = ReadAnswer(ptDivision, remainderText);
        given = r.readable ? (r.negative ? "-" : "") + r.digits : "0";
        right = given == w.remainder;
        if (!r.readable)
            given = Quote(remainderText);
    }
    if (!right) {
        wrong.at = TWrongAt::Remainder;
        wrong.given = given;
        wrong.right = w.remainder;
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(kRemainderWrong, {given, w.remainder}));
        const TAnswer r = ReadAnswer(ptDivision, remainderText);
        if (r.readable && !r.negative && !Less(r.digits, w.bottom))
            wrong.words.push_back(Say(kHintRemainderSmall, {w.bottom}));
    }
    return wrong;
}

} // namespace

TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second)
{
    return WorkWritten(type, first, second, Schools().front());
}

TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second, const TSchool &school)
{
    TWorking w;
    w.type = type < ptDivision ? type : ptDivision;
    const TOperand a = ReadOperand(first);
    const TOperand b = ReadOperand(second);
    w.reason = OperandReason(a, first, true);
    if (w.reason.empty())
        w.reason = OperandReason(b, second, false);
    if (w.reason.empty() && w.type == ptDivision && b.digits == "0")
        w.reason = {Say(kDivisorZero)};
    if (!w.reason.empty())
        return w;
    w.swapped = w.type == ptSubtraction && Less(a.digits, b.digits);
    w.subtraction = school.subtraction;
    w.top = w.swapped ? b.digits : a.digits;
    w.bottom = w.swapped ? a.digits : b.digits;
    TPaper paper(w);
    switch (w.type) {
    case ptAddition: WorkAddition(w, paper, school); break;
    case ptSubtraction: WorkSubtraction(w, paper, school); break;
    case ptMultiplication: WorkMultiplication(w, paper, school); break;
    case ptDivision: WorkDivision(w, paper, school); break;
    }
    paper.Finish();
    SetOut(w, school);
    return w;
}

TWrongDigit FindWrongDigit(const TWorking &working, std::string_view answer, std::string_view remainder)
{
    if (!working.Worked())
        return {};
    const TAnswer read = ReadAnswer(working.type, answer);
    if (!read.readable) {
        TWrongDigit wrong;
        wrong.at = TWrongAt::Unreadable;
        wrong.given = Quote(answer);
        wrong.step = working.steps.size() - 1;
        wrong.words.push_back(Say(kUnreadable, {wrong.given}));
        return wrong;
    }
    if (working.type == ptDivision)
        return FirstWrongQuotient(working, read, remainder);
    return FirstWrongColumn(working, read);
}

TText PlaceHeading(int place)
{
    if (place >= 0 && static_cast<std::size_t>(place) < kPlaceHeadings.size())
        return Say(kPlaceHeadings[static_cast<std::size_t>(place)]);
    return Say(kPlaceNumbered, {Str(static_cast<std::uint64_t>(place) + 1)});
}

std::string English(const TText &heading, const std::vector<TText> &words)
{
    const std::string sentences = English(words);
    if (!Headed(heading))
        return sentences;
    return sentences.empty() ? English(heading) : English(heading) + ' ' + sentences;
}

std::string English(const std::vector<TText> &words)
{
    std::string out;
    for (const TText &text : words) {
        if (!out.empty())
            out += ' ';
        out += English(text);
    }
    return out;
}

} // namespace practice
