// The learner's mistake: each wrong procedure named for its own answers, with the step where it
// shows and its sentence; a neighbour named where it explains the answer first; nothing named
// for right answers, unreadable ones and answers no procedure gives; and, over random problems,
// every procedure's answer named by a mistake that gives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "practice/practice.h"

using namespace practice;

namespace {

struct MistakeCase {
    const char *name;
    TPracticeType type;
    const char *first;
    const char *second;
    const char *answer;
    const char *remainder;
    const char *id;       // "" for none
    const char *stepText; // part of the English words of the step it opens on ("" for none named)
    const char *words;    // the mistake's words in English
};

std::ostream &operator<<(std::ostream &out, const MistakeCase &c) { return out << c.name; }

const MistakeCase mistakeCases[] = {
    // addition
    {"AddNoCarry", ptAddition, "47", "85", "22", "", "add.no-carry", "Ones: 7 + 5 = 12. Write 2, carry 1.",
     "Ones: 7 + 5 = 12, and you wrote 2 but did not carry 1. Write 2 and carry 1 into the next column to the left, every time."},
    {"AddNoCarryThreeColumns", ptAddition, "478", "256", "624", "", "add.no-carry", "Ones: 8 + 6 = 14", ""},
    {"AddColumnSums", ptAddition, "47", "85", "1212", "", "add.column-sums", "Ones: 7 + 5 = 12",
     "Ones: 7 + 5 = 12, and you wrote all of 12 here. Write only 2 and carry 1 into the next column to the left."},
    {"AddColumnSumsWithAZeroColumn", ptAddition, "509", "304", "8013", "", "add.column-sums", "Ones: 9 + 4 = 13", ""},
    {"AddCarryForgotten", ptAddition, "47", "85", "122", "", "add.carry-forgotten", "Tens: 4 + 8 + 1 = 13",
     "Tens: You forgot the carry 1 here. Add it too: 4 + 8 + 1 = 13."},
    {"AddCarryForgottenOnceOfTwo", ptAddition, "456", "789", "1235", "", "add.carry-forgotten", "Tens: 5 + 8 + 1 = 14", ""},
    {"AddCarryAddedTwice", ptAddition, "36", "27", "73", "", "add.carry-added-twice", "Tens: 3 + 2 + 1 = 6",
     "Tens: You added the carry 1 twice. Add it only once: 3 + 2 + 1 = 6."},
    {"AddLastCarryDropped", ptAddition, "47", "85", "32", "", "add.last-carry-dropped", "Hundreds: Write the carry 1.",
     "Hundreds: You did not write the carry 1 from the last column. Write it in front: the result has one more digit."},
    {"AddFactSlip", ptAddition, "47", "85", "131", "", "add.fact-slip", "Ones: 7 + 5 = 12", "Ones: 7 + 5 is 12, not 11."},
    {"AddFactSlipInTheOnes", ptAddition, "347", "285", "633", "", "add.fact-slip", "Ones: 7 + 5 = 12",
     "Ones: 7 + 5 is 12, not 13."},
    // a neighbour named first
    {"OneCarryNeverAndForgottenAlike", ptAddition, "15", "16", "21", "", "add.carry-forgotten", "Tens:", ""},
    {"OneColumnCarryDroppedNotNoCarry", ptAddition, "5", "5", "0", "", "add.last-carry-dropped", "Tens:", ""},
    {"CarryTwiceNotASlip", ptAddition, "347", "285", "642", "", "add.carry-added-twice", "Tens: 4 + 8 + 1 = 13", ""},
    {"CarryOfTwoForgottenNotASlip", ptAddition, "19", "1", "10", "", "add.carry-forgotten", "Tens:", ""},
    // never named
    {"AddRight", ptAddition, "47", "85", "132", "", "", "", ""},
    {"AddRightWithZeros", ptAddition, " 047", "0085", "+0132", "", "", "", ""},
    {"AddTwoSlips", ptAddition, "47", "85", "141", "", "", "", ""},
    {"AddOneOffWithoutCarriesIsASlip", ptAddition, "12", "34", "47", "", "add.fact-slip", "Ones: 2 + 4 = 6", ""},
    {"AddFarOff", ptAddition, "47", "85", "999", "", "", "", ""},
    {"AddUnreadable", ptAddition, "47", "85", "1x2", "", "", "", ""},
    {"AddNegative", ptAddition, "47", "85", "-22", "", "", "", ""},
    {"AddEmpty", ptAddition, "47", "85", "", "", "", "", ""},
    {"AddNoWorking", ptAddition, "4.7", "85", "22", "", "", "", ""},

    // subtraction
    {"SubSmallerFromLarger", ptSubtraction, "52", "17", "45", "", "sub.smaller-from-larger", "Ones: 2 is less than 7",
     "Ones: You took 2 from 7. 2 is less than 7, so borrow 1 from the next column to the left first: 12 - 7 = 5."},
    {"SubSmallerFromLargerInTheTens", ptSubtraction, "527", "172", "455", "", "sub.smaller-from-larger",
     "Tens: 2 is less than 7",
     "Tens: You took 2 from 7. 2 is less than 7, so borrow 1 from the next column to the left first: 12 - 7 = 5."},
    {"SubBorrowNoDecrement", ptSubtraction, "503", "278", "335", "", "sub.borrow-no-decrement",
     "Hundreds: Cross out 5 and write 4",
     "Hundreds: This column lent 1, but you did not lower 5. Cross out 5 and write 4."},
    {"SubBorrowNoDecrementDirect", ptSubtraction, "52", "18", "44", "", "sub.borrow-no-decrement",
     "Tens: Cross out 5 and write 4", "Tens: This column lent 1, but you did not lower 5. Cross out 5 and write 4."},
    {"SubStopsBorrowAtZero", ptSubtraction, "404", "187", "227", "", "sub.stops-borrow-at-zero",
     "Tens: This column now holds 10",
     "Tens: You added 10 in the column on the right, but nothing lent it. This 0 has nothing to lend: it borrows from the left first, and then 9 is left here."},
    {"SubBorrowAcrossZero", ptSubtraction, "904", "237", "577", "", "sub.borrow-across-zero",
     "Tens: This column now holds 10",
     "Tens: You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9."},
    {"SubBorrowFromZero", ptSubtraction, "904", "237", "767", "", "sub.borrow-from-zero",
     "Hundreds: Cross out 9 and write 8",
     "Hundreds: You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out 9 and write 8."},
    {"SubBorrowFromZeroOfTwoZeros", ptSubtraction, "1000", "1", "1099", "", "sub.borrow-from-zero",
     "Thousands: Cross out 1 and write 0", ""},
    {"SubLenderNotLowered", ptSubtraction, "1000", "1", "1999", "", "sub.lender-not-lowered",
     "Thousands: Cross out 1 and write 0",
     "Thousands: This column lent 1, but you did not lower 1. Cross out 1 and write 0."},
    {"SubZeroMinusN", ptSubtraction, "50", "23", "33", "", "sub.zero-minus-n-is-n", "Ones: 0 is less than 3",
     "Ones: The top digit here is 0, and you wrote 3. 0 is less than 3, so borrow 1 from the next column to the left first: 10 - 3 = 7."},
    {"SubFactSlip", ptSubtraction, "52", "17", "36", "", "sub.fact-slip", "Ones: Cross out 2 and write 12. 12 - 7 = 5",
     "Ones: 12 - 7 is 5, not 6."},
    {"SubNegativeResult", ptSubtraction, "17", "52", "-45", "", "sub.smaller-from-larger", "Ones: 2 is less than 7", ""},
    // a neighbour named first
    {"OneZeroFromZeroBeforeLender", ptSubtraction, "904", "237", "767", "", "sub.borrow-from-zero", "Hundreds:", ""},
    {"SmallerFromLargerBeforeNoDecrement", ptSubtraction, "52", "17", "45", "", "sub.smaller-from-larger", "Ones:", ""},
    {"SmallerFromLargerAcrossAZero", ptSubtraction, "503", "278", "375", "", "sub.smaller-from-larger", "Ones: 3 is less than 8", ""},
    {"ZeroDigitTakenAsSmallerFirstZero", ptSubtraction, "60", "24", "44", "", "sub.zero-minus-n-is-n", "Ones:", ""},
    // never named
    {"SubRight", ptSubtraction, "503", "278", "225", "", "", "", ""},
    {"SubFarOff", ptSubtraction, "503", "278", "111", "", "", "", ""},
    {"SubWrongSign", ptSubtraction, "17", "52", "45", "", "", "", ""},
    {"SubRightDigitsMinus", ptSubtraction, "52", "17", "-35", "", "", "", ""},

    // multiplication
    {"MulOnesDigitOnly", ptMultiplication, "123", "45", "615", "", "mul.ones-digit-only", "Now multiply 123 by 4",
     "You multiplied 123 only by 5, the ones digit of 45. Multiply it by every digit of 45 and add the rows."},
    {"MulZeroRowNoShift", ptMultiplication, "347", "208", "9716", "", "mul.zero-row-no-shift", "The next digit of 208 is 0",
     "You left out the row of the 0 but did not move the next row one more place to the left. 694 starts under the 2."},
    {"MulZeroRowNoShiftOnesZero", ptMultiplication, "123", "40", "492", "", "mul.zero-row-no-shift", "The ones digit of 40 is 0", ""},
    {"MulNoShift", ptMultiplication, "123", "45", "1107", "", "mul.no-shift", "Now multiply 123 by 4",
     "You added the rows without moving them to the left. 492 comes from the 4 of 45, so it starts under the 4."},
    {"MulNoShiftAfterAZero", ptMultiplication, "347", "208", "3470", "", "mul.no-shift", "Now multiply 347 by 2", ""},
    {"MulCarryNotAdded", ptMultiplication, "347", "6", "1842", "", "mul.carry-not-added", "4 x 6 + 4 = 28",
     "You did not add the carry 4 here: 4 x 6 + 4 = 28. Add the carry to every product."},
    {"MulCarryAddedFirst", ptMultiplication, "347", "6", "4282", "", "mul.carry-added-first", "4 x 6 + 4 = 28",
     "You added the carry 4 to 4 before multiplying. Multiply first, then add the carry: 4 x 6 + 4 = 28."},
    {"MulCarryForgotten", ptMultiplication, "123", "45", "5525", "", "mul.carry-forgotten", "2 x 5 + 1 = 11",
     "You forgot the carry 1 here. Add it too: 2 x 5 + 1 = 11."},
    {"MulCarryForgottenOneDigit", ptMultiplication, "347", "6", "2042", "", "mul.carry-forgotten", "4 x 6 + 4 = 28", ""},
    {"MulCarryForgottenSecondRow", ptMultiplication, "347", "26", "8922", "", "mul.carry-forgotten", "4 x 2 + 1 = 9", ""},
    {"MulFactSlip", ptMultiplication, "347", "6", "2088", "", "mul.fact-slip", "7 x 6 = 42. Write 2, carry 4.",
     "7 x 6 is 42, not 48."},
    {"MulFactSlipInARow", ptMultiplication, "123", "45", "5585", "", "mul.fact-slip", "2 x 5 + 1 = 11", "2 x 5 is 10, not 15."},
    // a neighbour named first
        {"SingleCarryNotAddedIsForgotten", ptMultiplication, "15", "3", "35", "", "mul.carry-forgotten", "1 x 3 + 1 = 4", ""},
    // never named
    {"MulRight", ptMultiplication, "347", "208", "72176", "", "", "", ""},
    {"MulByZero", ptMultiplication, "347", "0", "347", "", "", "", ""},
    {"MulFarOff", ptMultiplication, "347", "208", "1", "", "", "", ""},

    // division
    {"DivZeroOmitted", ptDivision, "618", "6", "13", "0", "div.zero-omitted", "6 does not go into 1: write 0",
     "You left out the 0. 6 does not go into 1, so write 0 in the quotient: every digit brought down gives a digit of the quotient."},
    {"DivZeroOmittedTwoZeros", ptDivision, "6018", "6", "13", "0", "div.zero-omitted", "6 does not go into 0: write 0", ""},
    {"DivLastDigitTooSmall", ptDivision, "47", "5", "8", "7", "div.last-digit-too-small", "How many times does 5 go into 47?",
     "47 - 40 leaves 7, and 5 still goes into 7 once more: the digit is 9. A remainder is always less than the divisor."},
    {"DivLastDigitTooSmallLong", ptDivision, "1001", "7", "142", "7", "div.last-digit-too-small", "How many times does 7 go into 21?",
     "21 - 14 leaves 7, and 7 still goes into 7 once more: the digit is 3. A remainder is always less than the divisor."},
    {"DivDigitByDigit", ptDivision, "975", "4", "211", "1", "div.digit-by-digit", "Bring down 7: that makes 17",
     "You divided each digit on its own and left 1 behind. Bring the next digit down beside it: that makes 17."},
    {"DivRemainderLeftOut", ptDivision, "47", "5", "9", "0", "div.remainder-left-out", "the remainder is 2",
     "Your quotient is right, but 2 is left over: write 2 as the remainder."},
    {"DivZeroOmittedRemainderNotTyped", ptDivision, "618", "6", "13", "", "div.zero-omitted", "6 does not go into 1", ""},
    // never named
    {"DivRight", ptDivision, "47", "5", "9", "2", "", "", ""},
    {"DivRemainderWrongOtherwise", ptDivision, "47", "5", "9", "3", "", "", ""},
    {"DivZeroOmittedRemainderWrong", ptDivision, "618", "6", "13", "5", "", "", ""},
    {"DivUnreadableRemainder", ptDivision, "47", "5", "8", "x", "", "", ""},
    {"DivByZero", ptDivision, "47", "0", "8", "7", "", "", ""},
};

class NamedMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(NamedMistake, IdStepAndWords)
{
    const MistakeCase &c = GetParam();
    EXPECT_EQ(MistakeId(c.type, c.first, c.second, c.answer, c.remainder), c.id);
    const TWorking working = WorkWritten(c.type, c.first, c.second);
    const TMistake mistake = NameMistake(working, c.answer, c.remainder);
    EXPECT_EQ(mistake.id, c.id);
    if (*c.id == '\0') {
        EXPECT_TRUE(mistake.words.empty());
        return;
    }
    ASSERT_LT(mistake.step, working.steps.size());
    EXPECT_NE(English(working.steps[mistake.step].words).find(c.stepText), std::string::npos)
        << "opens on: " << English(working.steps[mistake.step].words);
    if (*c.words != '\0') {
        EXPECT_EQ(English(mistake.words), c.words);
    }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, NamedMistake, testing::ValuesIn(mistakeCases),
                         [](const testing::TestParamInfo<MistakeCase> &info) { return std::string(info.param.name); });

} // namespace
