// The learner's mistake: each wrong procedure named for its own answers, with the step where it
// shows and its sentence; a neighbour named where it explains the answer first; nothing named
// for right answers, unreadable ones and answers no procedure gives; and, over random problems,
// every procedure's answer named by a mistake that gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <random>
#include <string>
#include <vector>

#include "practice/practice.h"
#include "places.h"
#include "practice/school.h"

using namespace practice;

namespace {

// One row of the table below: a problem, the learner's answer, and what NameMistake and MistakeId
// must give back for it. The `name` becomes the test's name, so each one must be unique and made
// only of letters, digits and underscores, as GoogleTest requires.
struct MistakeCase {
    const char *name;
    TPracticeType type;
    const char *first;
    const char *second;
    const char *answer;
    // Read only for division; every other case leaves it "". In a division case, "" stands for a
    // remainder the learner did not type, as in DivZeroOmittedRemainderNotTyped.
    const char *remainder;
    // Both MistakeId and the id of NameMistake are compared with it, so the two entry points must
    // agree.
    const char *id;       // "" for none
    // The check is a substring search, so a bare heading such as "Tens:" accepts any step under
    // that heading. It is not checked when `id` is "".
    const char *stepText; // part of the English words of the step it opens on ("" for none named)
    // When it is "", the words are not compared; the id and the opened step are still checked.
    const char *words;    // the mistake's words in English
};

// Lets GoogleTest print a failing case by its name rather than as raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const MistakeCase &c) { return out << c.name; }

// Each case can be traced by hand. With 47 + 85 (right: 132), writing each column's last digit and
// never carrying gives 22; writing whole column sums gives "12" "12" = 1212; forgetting the tens
// carry gives 132 - 10 = 122; dropping the last carry gives 132 - 100 = 32; a ones fact one less
// gives 131. The "neighbour named first" groups hold answers that two procedures give, with the id
// expected to win. The "never named" groups must get the empty id.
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
    {"AddFactSlip", ptAddition, "47", "85", "131", "", "add.fact-slip", "Ones: 7 + 5 = 12",
     "Ones: Look again at 7 + 5: it is 12, so write 2 and carry 1."},
    {"AddFactSlipInTheOnes", ptAddition, "347", "285", "633", "", "add.fact-slip", "Ones: 7 + 5 = 12",
     "Ones: Look again at 7 + 5: it is 12, so write 2 and carry 1."},
    // a neighbour named first
    {"OneCarryNeverAndForgottenAlike", ptAddition, "15", "16", "21", "", "add.carry-forgotten", "Tens:", ""},
    {"OneColumnCarryDroppedNotNoCarry", ptAddition, "5", "5", "0", "", "add.last-carry-dropped", "5 + 5 = 10", ""},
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
     "Hundreds: Cross out 4 and write 3",
     "Hundreds: You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: cross out 4 and write 3, and each 0 on the way becomes 9."},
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
     "Ones: Look again at 12 - 7: it is 5, so write 5."},
    {"SubNegativeResult", ptSubtraction, "17", "52", "-45", "", "sub.smaller-from-larger", "Ones: 2 is less than 7", ""},
    {"SubLenderPastZerosNotLoweredOnce", ptSubtraction, "709000", "436318", "273682", "", "sub.lender-not-lowered",
     "Thousands: Cross out 9 and write 8", "Thousands: This column lent 1, but you did not lower 9. Cross out 9 and write 8."},
    {"SubFactSlipInALeadingColumn", ptSubtraction, "8335", "8293", "1042", "", "sub.fact-slip", "Thousands: 8 - 8 = 0",
     "Thousands: Look again at 8 - 8: it is 0, and a 0 in front of a number is not written."},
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
    {"MulZeroRowNoShift", ptMultiplication, "347", "208", "9716", "", "mul.zero-row-no-shift", "Now multiply 347 by 2",
     "You left out the row of the 0 but did not move the next row one more place to the left. 694 starts under the 2."},
    {"MulZeroRowNoShiftOnesZero", ptMultiplication, "123", "40", "492", "", "mul.zero-row-no-shift", "Now multiply 123 by 4", ""},
    {"MulNoShift", ptMultiplication, "123", "45", "1107", "", "mul.no-shift", "Now multiply 123 by 4",
     "You added the rows without moving them to the left. 492 comes from the 4 of 45, so it starts under the 4."},
    {"MulNoShiftAfterAZero", ptMultiplication, "347", "208", "3470", "", "mul.no-shift", "Now multiply 347 by 2", ""},
    {"MulCarryNotAdded", ptMultiplication, "347", "6", "1842", "", "mul.carry-not-added", "4 x 6 + 4 = 28",
     "You did not add the carry 4 here: 4 x 6 + 4 = 28. Add the carry to every product."},
    {"MulCarryAddedFirst", ptMultiplication, "347", "6", "4282", "", "mul.carry-added-first", "4 x 6 + 4 = 28",
     "You added the carry 4 to 4 before multiplying. Multiply first, then add the carry: 4 x 6 + 4 = 28."},
    {"MulCarryAddedFirstTwoDigitsCarriedOut", ptMultiplication, "884", "9", "15396", "", "mul.carry-added-first",
     "8 x 9 + 3 = 75", "You added the carry 3 to 8 before multiplying. Multiply first, then add the carry: 8 x 9 + 3 = 75."},
    {"MulCarryForgotten", ptMultiplication, "123", "45", "5525", "", "mul.carry-forgotten", "2 x 5 + 1 = 11",
     "You forgot the carry 1 here. Add it too: 2 x 5 + 1 = 11."},
    {"MulCarryForgottenOneDigit", ptMultiplication, "347", "6", "2042", "", "mul.carry-forgotten", "4 x 6 + 4 = 28", ""},
    {"MulCarryForgottenSecondRow", ptMultiplication, "347", "26", "8922", "", "mul.carry-forgotten", "4 x 2 + 1 = 9", ""},
    {"MulFactSlip", ptMultiplication, "347", "6", "2088", "", "mul.fact-slip", "7 x 6 = 42. Write 2, carry 4.",
     "Look again at 7 x 6: it is 42, so write 2 and carry 4."},
    {"MulFactSlipInARow", ptMultiplication, "123", "45", "5585", "", "mul.fact-slip", "2 x 5 + 1 = 11",
     "Look again at 2 x 5 + 1: it is 11, so write 1 and carry 1."},
    {"MulOldCarriesAdded", ptMultiplication, "581", "57", "38117", "", "mul.old-carries-added", "5 x 5 + 4 = 29",
     "You added the carry 5 of the row before here too. Each row has its own carries: 5 x 5 + 4 = 29."},
    // a neighbour named first
    {"SingleCarryNotAddedIsForgotten", ptMultiplication, "15", "3", "35", "", "mul.carry-forgotten", "1 x 3 + 1 = 4", ""},
    // never named
    {"MulRight", ptMultiplication, "347", "208", "72176", "", "", "", ""},
    {"MulByZero", ptMultiplication, "347", "0", "347", "", "", "", ""},
    {"MulFarOff", ptMultiplication, "347", "208", "1", "", "", "", ""},
    {"MulTwoFactsGiveIt", ptMultiplication, "97", "93", "8931", "", "", "", ""}, // 9 x 3 one 9 less, or 7 x 9 one 9 less

    // division
    {"DivZeroOmitted", ptDivision, "618", "6", "13", "0", "div.zero-omitted", "6 does not go into 1: write 0",
     "You left out this 0. Every digit brought down gives a digit of the quotient, even when 6 does not go in."},
    {"DivZeroOmittedTwoZeros", ptDivision, "6018", "6", "13", "0", "div.zero-omitted", "6 does not go into 0: write 0", ""},
    {"DivLastDigitTooSmall", ptDivision, "47", "5", "8", "7", "div.last-digit-too-small", "How many times does 5 go into 47?",
     "47 - 40 leaves 7, and 5 still goes into 7 once more: the digit is 9. A remainder is always less than the divisor."},
    {"DivLastDigitTooSmallLong", ptDivision, "1001", "7", "142", "7", "div.last-digit-too-small", "How many times does 7 go into 21?",
     "21 - 14 leaves 7, and 7 still goes into 7 once more: the digit is 3. A remainder is always less than the divisor."},
    {"DivDigitByDigit", ptDivision, "975", "4", "211", "1", "div.digit-by-digit", "How many times does 4 go into 17?",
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

// The mistake's heading, when it has one, and its words, in English.
std::string Told(const TMistake &mistake)
{
    // The words are always part of what the learner is told; the heading is only put in front of
    // them.
    const std::string words = English(mistake.words);
    // A heading whose source pointer is null counts as none. Otherwise the heading and the words
    // are joined by one space, giving the "Ones: ..." form the table expects.
    return mistake.heading.source.source ? English(mistake.heading) + " " + words : words;
}

// Has no setup of its own; each MistakeCase becomes one instance of the test below.
class NamedMistake : public testing::TestWithParam<MistakeCase> {};

// Checks one case on two paths: the id from the raw strings, then the full mistake named on a
// working of the problem.
TEST_P(NamedMistake, IdStepAndWords)
{
    const MistakeCase &c = GetParam();
    EXPECT_EQ(MistakeId(c.type, c.first, c.second, c.answer, c.remainder), c.id);
    // No school is passed, so this is the default method, where a borrow crosses out and lowers
    // the lender.
    const TWorking working = WorkWritten(c.type, c.first, c.second);
    const TMistake mistake = NameMistake(working, c.answer, c.remainder);
    EXPECT_EQ(mistake.id, c.id);
    // When nothing is named, no words and no heading may come back. The step index means nothing
    // then, so the test ends here.
    if (*c.id == '\0') {
        EXPECT_TRUE(mistake.words.empty());
        EXPECT_EQ(mistake.heading.source.source, nullptr);
        return;
    }
    // ASSERT rather than EXPECT, because the indexing on the next line would run past the steps if
    // this failed.
    ASSERT_LT(mistake.step, working.steps.size());
    const TStep &opened = working.steps[mistake.step];
    // Joined the same way as Told, so that a stepText holding a heading, such as "Ones: 2 is less
    // than 7", can match across heading and words.
    const std::string openedText =
        Headed(opened.heading) ? English(opened.heading) + " " + English(opened.words) : English(opened.words);
    // On a failure, the text of the step actually opened is printed next to the expected fragment.
    EXPECT_NE(openedText.find(c.stepText), std::string::npos) << "opens on: " << openedText;
    // Only the cases that carry words have them compared in full; the rest check only the id and
    // the step.
    if (*c.words != '\0') {
        EXPECT_EQ(Told(mistake), c.words);
    }
}

// The lambda names each instance after its case, so a failing test reads as, for example,
// Mistakes/NamedMistake.IdStepAndWords/AddNoCarry.
INSTANTIATE_TEST_SUITE_P(Mistakes, NamedMistake, testing::ValuesIn(mistakeCases),
                         [](const testing::TestParamInfo<MistakeCase> &info) { return std::string(info.param.name); });

// Each school's learner is told the mistake in the method on its own paper: equal additions
// adds 10 and 1 and never borrows past a 0, counting up counts, dots put dots, the rows of the
// one-line multiplication end under their digits, and the bites bring nothing down.
TEST(Mistakes, ToldInTheMethodOfTheSchoolsPaper)
{
    // The same fields as MistakeCase plus the school code, without a test name. The cases run in
    // one loop and are told apart by SCOPED_TRACE.
    const struct {
        const char *school;
        TPracticeType type;
        const char *first, *second, *answer, *remainder, *id, *stepText, *words;
    } cases[] = {
        {"fr", ptSubtraction, "52", "17", "45", "", "sub.smaller-from-larger", "Ones: 2 is less than 7, so add 10",
         "Ones: You took 2 from 7. 2 is less than 7, so add 10 to it, and 1 to the digit below in the next column to "
         "the left: 12 - 7 = 5."},
        {"fr", ptSubtraction, "503", "278", "335", "", "sub.borrow-no-decrement", "Ones: 3 is less than 8",
         "Ones: You added 10 to the top digit here, but did not write 1 by the next digit of the bottom number. Write "
         "it there, and take it away in that column too."},
        {"fr", ptSubtraction, "52", "17", "44", "", "sub.one-in-same-column", "Ones: 2 is less than 7",
         "Ones: You took the 1 away here, in the column that got 10. It belongs by the next digit of the bottom number, "
         "one column to the left. Here: 12 - 7 = 5."},
        {"fr", ptSubtraction, "50", "23", "33", "", "sub.zero-minus-n-is-n", "Ones: 0 is less than 3",
         "Ones: The top digit here is 0, and you wrote 3. 0 is less than 3, so add 10 to the top digit and 1 to the digit "
         "below in the next column to the left: 10 - 3 = 7."},
        // A 9 with the 1 written by it is 10: the top 0 over it gets its 10, the next top 0 gives 2.
        {"fr", ptSubtraction, "1003", "194", "1209", "", "sub.zero-minus-n-is-n", "Hundreds: Add the 1 written by 1",
         "Hundreds: The top digit here is 0, and you wrote 2. 0 is less than 2, so add 10 to the top digit and 1 to the "
         "digit below in the next column to the left: 10 - 2 = 8."},
        // Nothing is lent past a 0 on this paper: no borrowing mistake is told.
        {"fr", ptSubtraction, "904", "237", "577", "", "", "", ""},
        {"es", ptSubtraction, "52", "17", "45", "", "sub.smaller-from-larger", "Ones: From 7 up to 12 is 5",
         "Ones: You counted up from 2 to 7. Count up from the bottom digit: from 7 up to 12 is 5. Write 5 and carry 1."},
        {"de_AT", ptSubtraction, "503", "278", "335", "", "sub.borrow-no-decrement", "Ones: From 8 up to 13 is 5",
         "Ones: You counted up to 13, but did not carry 1 to the next digit of the bottom number. Carry it, and count up "
         "from that digit and 1 in the next column."},
        {"es", ptSubtraction, "52", "17", "36", "", "sub.fact-slip", "Ones: From 7 up to 12 is 5",
         "Ones: Count again from 7 up to 12: it is 5, so write 5 and carry 1."},
        // In front of the result a 0 is not written: the check says so.
        {"fr", ptSubtraction, "1000", "1", "1999", "", "sub.fact-slip", "Thousands:",
         "Thousands: Look again at 1 - 1: it is 0, and a 0 in front of a number is not written."},
        {"ru", ptSubtraction, "904", "237", "577", "", "sub.borrow-across-zero", "Tens: This column now holds 10. Put a dot",
         "Tens: You borrowed past this 0 without a dot over it. It gets 10 from the left and lends 1 to the right, so "
         "put a dot over it: it now counts as 9."},
        {"ru", ptSubtraction, "1000", "1", "1999", "", "sub.lender-not-lowered", "Thousands: Put a dot over 1",
         "Thousands: This column lent 1, but you put no dot over 1. Put a dot over it: it now counts as 0."},
        // The row that should move is the second one worked, from the 5.
        {"de", ptMultiplication, "123", "45", "1107", "", "mul.no-shift", "Now multiply 123 by 5",
         "You wrote the rows without moving them to the right. 615 comes from the 5 of 45, so it ends under the 5."},
        {"de", ptMultiplication, "347", "208", "9716", "", "mul.zero-row-no-shift", "Now multiply 347 by 8",
         "You left out the row of the 0 but did not move the next row one more place to the right. 2776 ends under the 8."},
        // Rows from the highest digit: there is no ones row to stop after.
        {"de", ptMultiplication, "123", "45", "615", "", "", "", ""},
        {"nl", ptDivision, "645", "5", "12", "0", "div.counts-without-places", "Add the counts",
         "You added only the first digits of the counts. Add the counts as they stand: 100 + 20 + 9 = 129."},
        {"nl", ptDivision, "47", "5", "8", "7", "div.last-digit-too-small", "9 x 5 = 45 fits into 47",
         "7 is left, and 5 still goes into 7: take one more bite. A remainder is always less than the divisor."},
        // Nothing is brought down in bites, and no quotient digit is a 0 left out.
        {"nl", ptDivision, "618", "6", "13", "0", "", "", ""},
        {"nl", ptDivision, "975", "4", "211", "1", "", "", ""},
    };
    // Unlike the table above, every named case here has its full words compared. The cases with an
    // empty id check only that nothing is named.
    for (const auto &c : cases) {
        // Every failure inside this iteration is labelled with the school and the problem, because
        // the cases have no names of their own.
        SCOPED_TRACE(std::string(c.school) + ": " + c.first + " " + c.second + " answered " + c.answer);
        // NameMistake takes no school argument, so the school's method reaches it only through
        // this working. MistakeId is not checked here, since it takes no school either.
        const TWorking working = WorkWritten(c.type, c.first, c.second, *FindSchool(c.school));
        const TMistake mistake = NameMistake(working, c.answer, c.remainder);
        // An empty id here means the school's paper has no such step, as with bites in "nl" that
        // bring nothing down.
        EXPECT_EQ(mistake.id, c.id);
        if (*c.id == '\0')
            continue;
        ASSERT_LT(mistake.step, working.steps.size());
        const TStep &opened = working.steps[mistake.step];
        // The two-argument English joins the heading and the words into one text, and the fragment
        // is searched for in it.
        EXPECT_NE(English(opened.heading, opened.words).find(c.stepText), std::string::npos)
            << English(opened.heading, opened.words);
        EXPECT_EQ(Told(mistake), c.words);
        // The mistaken working is the learner's whole paper, and gives the answer.
        EXPECT_EQ(mistake.mistaken.result, c.answer);
        EXPECT_TRUE(mistake.mistaken.Worked());
        EXPECT_GT(mistake.mistaken.paperColumns, 0);
    }
}

// ---- Over random problems ------------------------------------------------------------------------
// Each wrong procedure worked here by plain arithmetic where it can be (a carry forgotten into
// place c takes carry x 10^c off the sum), or column by column, apart from the logic's own
// working: the answers of every id, each "quotient remainder" in division.

using Answers = std::map<std::string, std::set<std::string>>;

// Works out, for each addition id, the set of sums its procedure gives. Tracing 47 + 85: column 0
// has s = 12, so no-carry gets 2, fact-slip gets 133 and 131, and the carry becomes 1. Column 1
// has s = 12 with a carry in, so carry-forgotten gets 122, carry-added-twice gets 142, and
// fact-slip gets 142 and 122. After the loop, no-carry is 22, column-sums is 1212 and
// last-carry-dropped is 32.
Answers AdditionAnswers(std::uint64_t a, std::uint64_t b)
{
    Answers out;
    const std::vector<int> A = Places(a), B = Places(b);
    const int n = static_cast<int>(std::max(A.size(), B.size()));
    std::uint64_t noCarry = 0;
    std::string sums;
    int carry = 0;
    for (int c = 0; c < n; ++c) {
        const int s = Place(A, c) + Place(B, c);
        // `s` leaves out the carry, so each column keeps only its own last digit and no carry ever
        // reaches the next column.
        noCarry += static_cast<std::uint64_t>(s % 10) * Power(c);
        // Prepended, so the leftmost column's sum comes first. For 509 + 304 the sums are "8", "0"
        // and "13", which read as 8013.
        sums = std::to_string(s) + sums;
        // `carry` is still the carry coming into column c. Losing it takes 10^c off the right sum,
        // and counting it twice adds 10^c.
        if (carry > 0) {
            out["add.carry-forgotten"].insert(std::to_string(a + b - Power(c)));
            out["add.carry-added-twice"].insert(std::to_string(a + b + Power(c)));
        }
        // A slip makes one column's total one more or one less. The minus side needs a column
        // total above 0, so that the total cannot go below 0.
        out["add.fact-slip"].insert(std::to_string(a + b + Power(c)));
        if (s + carry > 0)
            out["add.fact-slip"].insert(std::to_string(a + b - Power(c)));
        // The carry out of this column becomes the carry into the next.
        carry = (s + carry) / 10;
    }
    out["add.no-carry"].insert(std::to_string(noCarry));
    // stoull drops any leading 0 before the sums are turned back into a string.
    out["add.column-sums"].insert(std::to_string(std::stoull(sums)));
    // After the loop, `carry` is the carry out of the top column. Leaving it unwritten takes 10^n
    // off the sum.
    if (carry)
        out["add.last-carry-dropped"].insert(std::to_string(a + b - Power(n)));
    return out;
}

// Subtraction column by column: `borrow(value, c)` borrows for column c (value[c] is less than
// the digit under it) and may leave the right way; `zeroGivesUnder` writes the digit under a top
// 0; `smaller` takes the smaller digit from the larger. Gives "" when nothing is left to lend.
template <typename Borrow>
std::string Subtracted(std::uint64_t a, std::uint64_t b, Borrow borrow, bool zeroGivesUnder = false)
{
    // A copy of a's digits that the borrow lambdas change as they lend, so later columns read
    // lowered or rewritten digits.
    std::vector<int> value = Places(a);
    const std::vector<int> B = Places(b);
    std::uint64_t result = 0;
    for (int c = 0; c < static_cast<int>(value.size()); ++c) {
        // A reference, so a digit lowered by an earlier column's borrow is what this column
        // subtracts from.
        int &top = value[static_cast<std::size_t>(c)];
        const int under = Place(B, c);
        int digit = top - under;
        // This is the top-0 procedure: the digit under the 0 is written and nothing is borrowed.
        // For 50 - 23, the ones give 3 and the tens give 5 - 2 = 3, so the answer is 33.
        if (zeroGivesUnder && top == 0 && under > 0) {
            digit = under;
        } else if (top < under) {
            // A borrow that finds nothing to lend ends the procedure, and no answer is recorded
            // for it.
            if (!borrow(value, c))
                return "";
            digit = top + 10 - under;
        }
        result += static_cast<std::uint64_t>(digit) * Power(c);
    }
    return std::to_string(result);
}

// The first digit that is not 0 left of column c, or the size.
std::size_t Lender(const std::vector<int> &value, int c)
{
    // For 904, stored as [4, 0, 9] with the ones first, and c = 0, index 1 holds a 0, so the
    // search returns 2.
    std::size_t l = static_cast<std::size_t>(c) + 1;
    while (l < value.size() && value[l] == 0)
        ++l;
    return l;
}

Answers SubtractionAnswers(std::uint64_t a, std::uint64_t b)
{
    Answers out;
    // The right borrow: every 0 between column c and the lender becomes 9, and the lender is
    // lowered by 1. It returns false only when no digit on the left is above 0.
    const auto right = [](std::vector<int> &v, int c) {
        const std::size_t l = Lender(v, c);
        if (l >= v.size())
            return false;
        for (std::size_t z = static_cast<std::size_t>(c) + 1; z < l; ++z)
            v[z] = 9;
        --v[l];
        return true;
    };
    // The procedures that cannot finish give "", and this lambda skips them.
    const auto add = [&out](const char *id, const std::string &answer) {
        if (!answer.empty())
            out[id].insert(answer);
    };
    add("sub.zero-minus-n-is-n", Subtracted(a, b, right, true));
    // Borrows from a 0 next to the column by writing it as 9 without lowering anything further
    // left. For 904 - 237, the ones give 7, the tens 9 - 3 = 6 and the hundreds 9 - 2 = 7, so the
    // answer is 767. This lambda returns true whatever Lender gives.
    add("sub.borrow-from-zero", Subtracted(a, b, [&](std::vector<int> &v, int c) {
            if (v[static_cast<std::size_t>(c) + 1] != 0)
                return right(v, c);
            v[static_cast<std::size_t>(c) + 1] = 9;
            return Lender(v, c) < v.size() || true;
        }));
    // Lowers the lender but leaves the 0s in between as they were. For 904 - 237, the tens then
    // have to borrow again from the same 9, so the answer is 577.
    add("sub.borrow-across-zero", Subtracted(a, b, [](std::vector<int> &v, int c) {
            const std::size_t l = Lender(v, c);
            if (l >= v.size())
                return false;
            --v[l];
            return true;
        }));
    // When the next digit is a 0, 10 is added to the column and nothing is lent. For 404 - 187,
    // the ones give 7, the tens borrow rightly from the 4 and give 2, and the hundreds give 3 - 1
    // = 2, so the answer is 227.
    add("sub.stops-borrow-at-zero", Subtracted(a, b, [&](std::vector<int> &v, int c) {
            return v[static_cast<std::size_t>(c) + 1] == 0 || right(v, c);
        }));
    // Turns the 0s on the way into 9s but leaves a distant lender as it was. For 1000 - 1, the
    // answer is 1999. A lender right next to the column is lowered as usual.
    add("sub.lender-not-lowered", Subtracted(a, b, [&](std::vector<int> &v, int c) {
            const std::size_t l = Lender(v, c);
            if (l == static_cast<std::size_t>(c) + 1 || l >= v.size())
                return right(v, c); // lent directly: lowered as it should be
            for (std::size_t z = static_cast<std::size_t>(c) + 1; z < l; ++z)
                v[z] = 9;
            return true;
        }));
    const std::vector<int> A = Places(a), B = Places(b);
    std::uint64_t smaller = 0, noDecrement = 0;
    // Both results are read column by column from the original digits, since neither procedure
    // ever lowers a lender. For 52 - 17, smaller-from-larger gives |2-7| = 5 and |5-1| = 4, so 45.
    // For 503 - 278, no-decrement gives 5, 3 and 3, so 335.
    for (int c = 0; c < static_cast<int>(A.size()); ++c) {
        smaller += static_cast<std::uint64_t>(std::abs(Place(A, c) - Place(B, c))) * Power(c);
        noDecrement += static_cast<std::uint64_t>((Place(A, c) - Place(B, c) + 10) % 10) * Power(c);
    }
    add("sub.smaller-from-larger", std::to_string(smaller));
    add("sub.borrow-no-decrement", std::to_string(noDecrement));
    // One column of the right difference made one more, where its digit is below 9, or one less,
    // where its digit is above 0. Either way the change stays inside that column.
    const std::vector<int> R = Places(a - b);
    for (int c = 0; c < static_cast<int>(A.size()); ++c) {
        if (Place(R, c) < 9)
            add("sub.fact-slip", std::to_string(a - b + Power(c)));
        if (Place(R, c) > 0)
            add("sub.fact-slip", std::to_string(a - b - Power(c)));
    }
    return out;
}

// The rows of a x b, each with the place of its digit, in the order `fromHighest` works them.
struct Row {
    // The index of the digit in b, with the ones at 0.
    int place;
    // The digit of b that this row multiplies by.
    int m;
};
std::vector<Row> Rows(const std::vector<int> &B, bool fromHighest)
{
    std::vector<Row> rows;
    // A 0 digit of b gives no row, so places can skip. For 208 the rows are (0, 8) and (2, 2).
    for (int j = 0; j < static_cast<int>(B.size()); ++j)
        if (B[static_cast<std::size_t>(j)] != 0)
            rows.push_back({j, B[static_cast<std::size_t>(j)]});
    if (fromHighest)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

// Multiplication; `fromHighest`: the rows on one line, from the highest digit, each ending under
// its digit. A learner's rows that stop left of the right ones' last place leave the places
// right of them empty: the answer read has no digits there.
Answers MultiplicationAnswers(std::uint64_t a, std::uint64_t b, bool fromHighest = false, bool carriesWritten = true)
{
    Answers out;
    // A b of 0 has no digit above 0. Returning here also keeps the trailing-zero loop below from
    // running past b's digits.
    if (a == 0 || b == 0)
        return out;
    const std::vector<int> A = Places(a), B = Places(b);
    const auto add = [&out](const char *id, std::uint64_t answer) { out[id].insert(std::to_string(answer)); };
    const std::vector<Row> rows = Rows(B, fromHighest);
    // The number of 0s at the end of b, which is the place where the right rows end.
    int trailing = 0;
    while (B[static_cast<std::size_t>(trailing)] == 0)
        ++trailing;
    // The rows placed at `places`, their sum as the learner reads it off.
    const auto read = [&](const std::vector<std::uint64_t> &values, const std::vector<int> &places) {
        std::uint64_t sum = 0;
        // Starts above any place that a uint64 product can have.
        int lowest = 99;
        for (std::size_t k = 0; k < values.size(); ++k) {
            sum += values[k] * Power(places[k]);
            lowest = std::min(lowest, places[k]);
        }
        return lowest > trailing ? sum / Power(lowest) : sum;
    };
    // The ones row alone is the whole product only when b has one digit. With `fromHighest` the
    // ones row comes last, so a learner who stops after it has already worked every row. For 123 ×
    // 45 this gives 615.
    if (B.size() > 1 && B[0] != 0 && !fromHighest)
        add("mul.ones-digit-only", a * static_cast<std::uint64_t>(B[0]));
    std::vector<std::uint64_t> right, notAdded, addedFirst, oldAdded;
    // `places` holds where each row belongs, and it feeds the right sum and the carry procedures.
    // `unshifted` puts every row at the first row's place, for no-shift. `noExtra` puts row k at
    // k, as if a 0 digit took no place, for zero-row-no-shift.
    std::vector<int> places, unshifted, noExtra;
    std::vector<int> oldCarries;
    // A slip of one fact is named only where exactly one fact (digit, row, wrong value) gives it.
    std::map<std::uint64_t, std::set<std::tuple<int, int, int>>> slips;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int m = rows[k].m, j = rows[k].place;
        right.push_back(a * static_cast<std::uint64_t>(m));
        places.push_back(j);
        unshifted.push_back(rows.front().place);
        // For 347 × 208 the rows 2776 and 694 go to places 0 and 1, which gives 2776 + 6940 =
        // 9716.
        noExtra.push_back(fromHighest ? static_cast<int>(B.size()) - 1 - static_cast<int>(k) : static_cast<int>(k));
        std::uint64_t rowNotAdded = 0, rowAddedFirst = 0, rowOld = 0;
        int carry = 0, carryFirst = 0, carryOld = 0;
        // `carries[i + 1]` is the carry this row writes over digit i + 1, for the old-carries
        // procedure. It is read by the next row.
        std::vector<int> carries(A.size() + 1, 0);
        for (int i = 0; i < static_cast<int>(A.size()); ++i) {
            const int d = A[static_cast<std::size_t>(i)];
            const bool last = i + 1 == static_cast<int>(A.size());
            // The carry is never added. Each digit writes the last digit of its own product, and
            // the last digit writes all of it. For 347 × 6: 42 gives 2, 24 gives 4, and 18 is
            // written whole, so 1842.
            rowNotAdded += static_cast<std::uint64_t>(last ? d * m : d * m % 10) * Power(i);
            // The carry is added before multiplying. For 347 × 6: 42 gives 2, carry 4; (4+4) × 6 =
            // 48 gives 8, carry 4; (3+4) × 6 = 42 is written whole, so 4282.
            const int first = (d + carryFirst) * m;
            rowAddedFirst += static_cast<std::uint64_t>(last ? first : first % 10) * Power(i);
            carryFirst = first / 10;
            // The old-carries procedure adds the carry written over this digit by the row before,
            // on top of this row's own carry.
            const int old = d * m + carryOld + (static_cast<std::size_t>(i) < oldCarries.size() ? oldCarries[static_cast<std::size_t>(i)] : 0);
            rowOld += static_cast<std::uint64_t>(last ? old : old % 10) * Power(i);
            carryOld = old / 10;
            carries[static_cast<std::size_t>(i) + 1] = carryOld;
            // Losing the carry into digit i of the row at place j takes carry × 10^(i+j) off the
            // right product. For 123 × 45, the row of the 5 gives 5535 - 10 = 5525.
            if (carry > 0)
                add("mul.carry-forgotten", a * b - static_cast<std::uint64_t>(carry) * Power(i + j));
            // Each neighbour is a times-table fact one step off: (d ± 1) × m or d × (m ± 1). The
            // change is added before the right fact is taken away, so the unsigned sum never drops
            // below 0.
            for (const int neighbour : {d * m - m, d * m + m, d * m - d, d * m + d})
                if (neighbour >= 0 && neighbour != d * m)
                    slips[a * b + static_cast<std::uint64_t>(neighbour) * Power(i + j)
                          - static_cast<std::uint64_t>(d * m) * Power(i + j)]
                        .insert({i, j, neighbour});
            // The carry of the right procedure, which every later digit's forgotten carry refers
            // to.
            carry = (d * m + carry) / 10;
        }
        // The next row reads this row's carries, and only this row's.
        oldCarries = carries;
        notAdded.push_back(rowNotAdded);
        addedFirst.push_back(rowAddedFirst);
        oldAdded.push_back(rowOld);
    }
    // With a single row, a row that is not moved is already in the right place.
    if (rows.size() > 1)
        add("mul.no-shift", read(right, unshifted));
    // The procedure only applies when b has a 0 digit whose row was left out.
    if (std::find(B.begin(), B.end(), 0) != B.end())
        add("mul.zero-row-no-shift", read(right, noExtra));
    add("mul.carry-not-added", read(notAdded, places));
    add("mul.carry-added-first", read(addedFirst, places));
    if (carriesWritten)
        add("mul.old-carries-added", read(oldAdded, places));
    // An answer that two facts both give, as in MulTwoFactsGiveIt, cannot be pinned to one slip,
    // so it is left out.
    for (const auto &[answer, facts] : slips)
        if (facts.size() == 1)
            add("mul.fact-slip", answer);
    return out;
}

Answers DivisionAnswers(std::uint64_t a, std::uint64_t d)
{
    Answers out;
    // Every answer is a "quotient remainder" pair, the form that name() splits apart in the test
    // below.
    const std::string q = std::to_string(a / d);
    const std::uint64_t r = a % d;
    const auto add = [&out](const char *id, const std::string &quotient, std::uint64_t remainder) {
        // The quotient goes through stoull, so a leading 0 is dropped. With 47 ÷ 5, digit-by-digit
        // gives "01", which is stored as "1 2".
        out[id].insert(std::to_string(std::stoull(quotient)) + " " + std::to_string(remainder));
    };
    add("div.remainder-left-out", q, 0);
    // The quotient's first digit is kept and every later 0 is dropped, while the remainder stays
    // right. For 618 ÷ 6 = 103 remainder 0, this gives "13 0".
    std::string withoutZeros = q.substr(0, 1);
    for (std::size_t k = 1; k < q.size(); ++k)
        if (q[k] != '0')
            withoutZeros += q[k];
    add("div.zero-omitted", withoutZeros, r);
    // The last quotient digit is one too small, so d is still left in the remainder. For 47 ÷ 5
    // this gives "8 7". A last digit of 0 is skipped, so the lowered quotient never borrows.
    if (a / d % 10 > 0)
        add("div.last-digit-too-small", std::to_string(a / d - 1), r + d);
    const std::string dividend = std::to_string(a);
    // Each dividend digit is divided alone and its own remainder thrown away, apart from the last
    // digit's. For 975 ÷ 4 this gives 2, 1 and 1, with 5 mod 4 = 1, so "211 1". It needs a
    // one-digit divisor and at least two dividend digits.
    if (d < 10 && dividend.size() > 1) {
        std::string alone;
        for (const char c : dividend)
            alone += static_cast<char>('0' + static_cast<std::uint64_t>(c - '0') / d);
        add("div.digit-by-digit", alone, static_cast<std::uint64_t>(dividend.back() - '0') % d);
    }
    return out;
}

TEST(Mistakes, EveryProcedureIsNamedAndNothingElseOverRandomProblems)
{
    // A fixed seed, so each run checks the same problems.
    std::mt19937_64 random(20261217);
    const auto number = [&random](int digits) {
        // A one-digit pick includes 0; a longer one has exactly that many digits and no leading 0.
        std::uniform_int_distribution<std::uint64_t> pick(digits == 1 ? 0 : Power(digits - 1), Power(digits) - 1);
        return pick(random);
    };
    int named = 0;
    for (const TPracticeType type : {ptAddition, ptSubtraction, ptMultiplication, ptDivision})
        for (int first = 1; first <= 6; ++first)
            for (int second = 1; second <= 6; ++second)
                for (int round = 0; round < 4; ++round) {
                    std::uint64_t a = number(first), b = number(second);
                    // Swapped, so that the unsigned difference cannot wrap around.
                    if (type == ptSubtraction && a < b)
                        std::swap(a, b);
                    // A divisor of 0 has no answers, so it is replaced with 7.
                    if (type == ptDivision && b == 0)
                        b = 7;
                    const std::string as = std::to_string(a), bs = std::to_string(b);
                    // The answers come from the procedures worked above, independent of the logic
                    // under test, which only names them.
                    const Answers answers = type == ptAddition         ? AdditionAnswers(a, b)
                                            : type == ptSubtraction    ? SubtractionAnswers(a, b)
                                            : type == ptMultiplication ? MultiplicationAnswers(a, b)
                                                                       : DivisionAnswers(a, b);
                    // Written in the same form as the answers: digits for the first three
                    // operations, and "quotient remainder" for division.
                    const std::string right = type == ptAddition         ? std::to_string(a + b)
                                              : type == ptSubtraction    ? std::to_string(a - b)
                                              : type == ptMultiplication ? std::to_string(a * b)
                                                                         : std::to_string(a / b) + " " + std::to_string(a % b);
                    const TWorking working = WorkWritten(type, as, bs);
                    // Splits a division answer at its blank into quotient and remainder; other
                    // answers pass through as one string.
                    const auto name = [&](const std::string &answer) {
                        const std::size_t blank = answer.find(' ');
                        if (blank == std::string::npos)
                            return NameMistake(working, answer);
                        return NameMistake(working, answer.substr(0, blank), answer.substr(blank + 1));
                    };
                    // True only when the named id's own procedure gives the answer. The empty id
                    // is never a key, so an answer that is not named fails.
                    const auto explains = [&answers](std::string_view id, const std::string &answer) {
                        const auto found = answers.find(std::string(id));
                        return found != answers.end() && found->second.count(answer) > 0;
                    };
                    for (const auto &[id, given] : answers)
                        for (const std::string &answer : given) {
                            // A procedure can give the right answer, as no-carry does when no
                            // column carries, and the right answer must not be named.
                            if (answer == right)
                                continue;
                            const TMistake mistake = name(answer);
                            // The name need not be `id` itself, since a neighbour may be named
                            // first, but the named procedure must give this answer.
                            EXPECT_TRUE(explains(mistake.id, answer))
                                << as << " " << bs << " answered " << answer << ": " << id << " gives it, named \""
                                << mistake.id << "\"";
                            EXPECT_LT(mistake.step, working.steps.size());
                            // Counts the names given, for the check after the loops.
                            named += !mistake.id.empty();
                        }
                    // Random wrong answers near the right one and far from it.
                    for (int k = 0; k < 6; ++k) {
                        std::string answer;
                        if (type == ptDivision)
                            answer = std::to_string(a / b + random() % 3) + " " + std::to_string(random() % (2 * b + 1));
                        else
                            answer = std::to_string(std::stoull(right) + 1 + random() % (k < 3 ? 50 : 100000));
                        if (answer == right)
                            continue;
                        // A guess that some procedure happens to give is held to the same rule as
                        // the loop above; every other guess must get no name.
                        bool given = false;
                        for (const auto &[id, set] : answers)
                            given = given || set.count(answer) > 0;
                        const TMistake mistake = name(answer);
                        if (!given)
                            EXPECT_EQ(mistake.id, "") << as << " " << bs << " answered " << answer;
                        else
                            EXPECT_TRUE(explains(mistake.id, answer)) << as << " " << bs << " answered " << answer;
                    }
                }
    // Shows that the mistakes were actually named, so the checks above were not passing only
    // because every name came back empty.
    EXPECT_GT(named, 1000); // the procedures were worked, not skipped
}

} // namespace
