// The written method: worked problems with their sentences and final paper, the reasons for
// no working, the marks new in a step, and the learner's first wrong digit; checked against
// the sheet's own judging on dealt problems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "memory_sheet.h"
#include "paper.h"
#include "practice/practice.h"

using namespace practice;

namespace {

// The paper of a working after a step, drawn as text: three characters a column, right-aligned;
// a crossed-out mark has "/" in front, a mark new in the step "*" after it (when asked); a rule
// is a line of "---" under its row ("===" when new). Division puts the quotient on a line above the dividend and
// the divisor left of a ")" on the dividend's line, the bracket layout.
std::vector<std::string> Paper(const practice::TWorking &w, std::size_t step, bool showNew = false)
{
    using practice::TMarkRole;
    // Division changes the drawing in three ways. It adds a gutter holding the divisor and a
    // separate quotient line above the rows, and it leaves out Second marks because the gutter
    // already shows the divisor.
    const bool division = w.type == practice::ptDivision;
    // The gutter is the divisor's text followed by ")", such as "7)" or "789)". Every line gets
    // that many leading characters, so the columns stay aligned.
    std::string gutter = division ? w.bottom + ")" : "";
    // One cell more than the working's columns, so a mark whose text is wider than its cell still
    // has room to spill left at the widest column.
    const int cells = w.columns + 1;
    // A blank line is the gutter width plus three characters per cell; with four cells and no
    // gutter, that is twelve blanks.
    const auto blank = [&] { return std::string(gutter.size() + 3 * static_cast<std::size_t>(cells), ' '); };
    // Each working row gets one text line for its marks and a second line beneath it for that
    // row's rule.
    std::vector<std::string> rows(static_cast<std::size_t>(w.rows), blank());
    std::vector<std::string> rules(static_cast<std::size_t>(w.rows), blank());
    // Only division writes to this line; for other types it stays blank and is dropped when
    // printed.
    std::string quotient = blank();
    // Marks are drawn in the order of w.marks, so a later mark in the same place overwrites the
    // characters of an earlier one.
    for (const practice::TMark &m : w.marks) {
        // Three kinds of mark are skipped: marks not yet on the paper at this step, division's
        // Second marks, and every role from Stroke on in the enum's order. The last group is
        // placed by squares, not by row and column.
        if (!practice::OnPaper(m, step) || (division && m.role == TMarkRole::Second) || m.role >= TMarkRole::Stroke)
            continue;
        // Column 0 is the ones, the rightmost cell. With four cells and no gutter, column 0 starts
        // at 9 and column 3 at 0.
        const auto at = [&](int column) { return gutter.size() + 3 * static_cast<std::size_t>(cells - 1 - column); };
        // A rule covers width columns, starting at its own column and going left, since higher
        // columns lie further left.
        if (m.role == TMarkRole::Rule) {
            for (int c = m.column; c < m.column + m.width; ++c)
                rules[static_cast<std::size_t>(m.row)].replace(at(c), 3, showNew && practice::WrittenIn(m, step) ? "===" : "---");
            continue;
        }
        // A "/" goes in front once the mark has been crossed out by this step, as in "/5" for a
        // digit that lent.
        std::string text = (practice::CrossedOutBy(m, step) ? "/" : "") + m.text;
        // A "*" flags a mark written or crossed out in this step, so "/1*" is a digit struck
        // through now.
        if (showNew && (practice::WrittenIn(m, step) || practice::CrossedOutIn(m, step)))
            text += "*";
        // Quotient marks share the one line above the rows, whatever their row.
        std::string &line = m.role == TMarkRole::Quotient ? quotient : rows[static_cast<std::size_t>(m.row)];
        // end is the right edge of the mark's cell, and the text is right-aligned to it. So "10"
        // fills the cell's last two characters and "/0*" fills all three.
        const std::size_t end = at(m.column) + 3;
        line.replace(end - text.size(), text.size(), text); // a spare cell stands left of the widest
    }
    // The divisor and bracket stand only on row 0, the dividend's line.
    if (division)
        rows[0].replace(0, gutter.size(), gutter);
    std::vector<std::string> out;
    // Trailing blanks are cut and empty lines dropped, so a row or rule with nothing on it yet
    // leaves no line; QuotientZero's paper is just two lines.
    const auto add = [&out](std::string line) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty())
            out.push_back(line);
    };
    // The drawing is printed in order: the quotient line, then each row followed by its rule.
    if (division)
        add(quotient);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        add(rows[r]);
        add(rules[r]);
    }
    return out;
}

// One English sentence per step, heading and words together, as the learner reads them.
std::vector<std::string> Sentences(const TWorking &w)
{
    std::vector<std::string> out;
    for (const TStep &step : w.steps)
        out.push_back(English(step.heading, step.words));
    return out;
}

// The type is used as an index, so only the values 0 to 3 have a word.
const char *TypeWord(TPracticeType type)
{
    static const char *const words[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    return words[type];
}

// A case's name is its practice type and what it shows: "AdditionCarryChain".
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    // The type word in front keeps names such as OneDigitEach, used for three types, distinct as
    // test names.
    return std::string(TypeWord(info.param.type)) + info.param.name;
}

// ---- Worked problems ----

struct WorkedCase {
    // The case name without the type; CaseName adds it.
    const char *name;
    TPracticeType type;
    const char *first;
    const char *second;
    // The expected result text, with a minus sign for a negative difference.
    const char *result;
    // The expected remainder, "" for every type except division.
    const char *remainder;
    std::vector<std::string> sentences; // one a step
    std::vector<std::string> paper;     // after the last step
};

class WorkedProblem : public testing::TestWithParam<WorkedCase> {};

// The working must exist before its sentences and paper are compared; if it does not, the reason
// it gives is printed.
TEST_P(WorkedProblem, SentencesAndFinalPaper)
{
    const WorkedCase &c = GetParam();
    const TWorking w = WorkWritten(c.type, c.first, c.second);
    ASSERT_TRUE(w.Worked()) << English(w.reason);
    EXPECT_EQ(w.result, c.result);
    EXPECT_EQ(w.remainder, c.remainder);
    EXPECT_EQ(Sentences(w), c.sentences);
    // The paper after the last step, so every mark ever written is drawn, crossed out where it was
    // crossed out.
    EXPECT_EQ(Paper(w, w.steps.size() - 1), c.paper);
}

// In the expected papers carries stand on their own line above the operands, and a crossed-out
// digit has "/" with its new value on the line above. A negative difference is worked with the
// operands swapped, and the minus sign is written last. Multiplication leaves out the row for a 0
// digit of the second number. A later row's carries go on a line above, and the earlier row's
// carries are crossed out. Division uses the bracket layout, with each product under the part it
// is taken from.
const WorkedCase workedCases[] = {
    // addition
    {"CarryIntoEachColumn", ptAddition, "47", "85", "132", "",
     {
         "Write 85 under 47, ones under ones. Add column by column, starting with the ones.",
         "Ones: 7 + 5 = 12. Write 2, carry 1.",
         "Tens: 4 + 8 + 1 = 13. Write 3, carry 1.",
         "Hundreds: Write the carry 1. So 47 + 85 = 132.",
     },
     {
         "     1  1",
         "        4  7",
         "     +  8  5",
         "   ---------",
         "     1  3  2",
     }},
    {"CarryChain", ptAddition, "999", "1", "1000", "",
     {
         "Write 1 under 999, ones under ones. Add column by column, starting with the ones.",
         "Ones: 9 + 1 = 10. Write 0, carry 1.",
         "Tens: 9 + 1 = 10. Write 0, carry 1.",
         "Hundreds: 9 + 1 = 10. Write 0, carry 1.",
         "Thousands: Write the carry 1. So 999 + 1 = 1000.",
     },
     {
         "     1  1  1",
         "        9  9  9",
         "     +        1",
         "   ------------",
         "     1  0  0  0",
     }},
    {"OneDigitEach", ptAddition, "5", "3", "8", "",
     {
         "Write 3 under 5, ones under ones.",
         "5 + 3 = 8. Write 8. So 5 + 3 = 8.",
     },
     {
         "        5",
         "     +  3",
         "   ------",
         "        8",
     }},
    {"LeadingZerosNotWritten", ptAddition, "007", "5", "12", "",
     {
         "Write 5 under 7, ones under ones.",
         "7 + 5 = 12. Write 12. So 7 + 5 = 12.",
     },
     {
         "        7",
         "     +  5",
         "   ------",
         "     1  2",
     }},
    {"SecondLonger", ptAddition, "6", "1994", "2000", "",
     {
         "Write 1994 under 6, ones under ones. Add column by column, starting with the ones.",
         "Ones: 6 + 4 = 10. Write 0, carry 1.",
         "Tens: 9 + 1 = 10. Write 0, carry 1.",
         "Hundreds: 9 + 1 = 10. Write 0, carry 1.",
         "Thousands: 1 + 1 = 2. Write 2. So 6 + 1994 = 2000.",
     },
     {
         "        1  1  1",
         "                 6",
         "     +  1  9  9  4",
         "   ---------------",
         "        2  0  0  0",
     }},
    // subtraction
    {"BorrowAcrossZeros", ptSubtraction, "1000", "1", "999", "",
     {
         "Write 1 under 1000, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 0 is less than 1, and the next column to the left holds 0, so borrow from the first column further left that is not 0.",
         "Thousands: Cross out 1 and write 0: 1 is lent to the next column to the right.",
         "Hundreds: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Tens: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Ones: Cross out 0 and write 10. 10 - 1 = 9. Write 9.",
         "Tens: Only 9 here, so write 9.",
         "Hundreds: Only 9 here, so write 9.",
         "Thousands: Only 0 is left. A 0 in front of a number is not written. So 1000 - 1 = 999.",
     },
     {
         "        0  9  9 10",
         "       /1 /0 /0 /0",
         "     -           1",
         "   ---------------",
         "           9  9  9",
     }},
    {"BorrowAcrossFourZeros", ptSubtraction, "10000", "9999", "1", "",
     {
         "Write 9999 under 10000, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 0 is less than 9, and the next column to the left holds 0, so borrow from the first column further left that is not 0.",
         "Ten thousands: Cross out 1 and write 0: 1 is lent to the next column to the right.",
         "Thousands: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Hundreds: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Tens: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Ones: Cross out 0 and write 10. 10 - 9 = 1. Write 1.",
         "Tens: 9 - 9 = 0. A 0 in front of a number is not written.",
         "Hundreds: 9 - 9 = 0. A 0 in front of a number is not written.",
         "Thousands: 9 - 9 = 0. A 0 in front of a number is not written.",
         "Ten thousands: Only 0 is left. A 0 in front of a number is not written. So 10000 - 9999 = 1.",
     },
     {
         "        0  9  9  9 10",
         "       /1 /0 /0 /0 /0",
         "     -     9  9  9  9",
         "   ------------------",
         "                    1",
     }},
    {"LentAndBorrowedInOneColumn", ptSubtraction, "512", "179", "333", "",
     {
         "Write 179 under 512, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 2 is less than 9, so borrow 1 from the next column to the left.",
         "Tens: Cross out 1 and write 0: 1 is lent to the next column to the right.",
         "Ones: Cross out 2 and write 12. 12 - 9 = 3. Write 3.",
         "Tens: 0 is less than 7, so borrow 1 from the next column to the left.",
         "Hundreds: Cross out 5 and write 4: 1 is lent to the next column to the right.",
         "Tens: Cross out 0 and write 10. 10 - 7 = 3. Write 3.",
         "Hundreds: 4 - 1 = 3. Write 3. So 512 - 179 = 333.",
     },
     {
         "          10",
         "        4 /0 12",
         "       /5 /1 /2",
         "     -  1  7  9",
         "   ------------",
         "        3  3  3",
     }},
    {"EqualOperands", ptSubtraction, "52", "52", "0", "",
     {
         "Write 52 under 52, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 2 - 2 = 0. Write 0.",
         "Tens: 5 - 5 = 0. A 0 in front of a number is not written. So 52 - 52 = 0.",
     },
     {
         "        5  2",
         "     -  5  2",
         "   ---------",
         "           0",
     }},
    {"OneDigitEach", ptSubtraction, "9", "4", "5", "",
     {
         "Write 4 under 9, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 9 - 4 = 5. Write 5. So 9 - 4 = 5.",
     },
     {
         "        9",
         "     -  4",
         "   ------",
         "        5",
     }},
    {"FirstSmallerIsNegative", ptSubtraction, "3", "5", "-2", "",
     {
         "3 is less than 5, so work 5 - 3 instead: the result is negative. Write 3 under 5, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 5 - 3 = 2. Write 2.",
         "Write a minus sign in front: the result is negative. So 3 - 5 = -2.",
     },
     {
         "        5",
         "     -  3",
         "   ------",
         "     -  2",
     }},
    {"FirstShorterIsNegative", ptSubtraction, "42", "1000", "-958", "",
     {
         "42 is less than 1000, so work 1000 - 42 instead: the result is negative. Write 42 under 1000, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 0 is less than 2, and the next column to the left holds 0, so borrow from the first column further left that is not 0.",
         "Thousands: Cross out 1 and write 0: 1 is lent to the next column to the right.",
         "Hundreds: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Tens: This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.",
         "Ones: Cross out 0 and write 10. 10 - 2 = 8. Write 8.",
         "Tens: 9 - 4 = 5. Write 5.",
         "Hundreds: Only 9 here, so write 9.",
         "Thousands: Only 0 is left. A 0 in front of a number is not written.",
         "Write a minus sign in front: the result is negative. So 42 - 1000 = -958.",
     },
     {
         "        0  9  9 10",
         "       /1 /0 /0 /0",
         "     -        4  2",
         "   ---------------",
         "        -  9  5  8",
     }},
    // multiplication
    {"OneDigitSecond", ptMultiplication, "47", "3", "141", "",
     {
         "Write 3 under 47, ones under ones. Multiply 47 by 3 digit by digit, starting with the ones.",
         "Multiply 47 by 3, the ones digit of the second number. 7 x 3 = 21. Write 1, carry 2.",
         "4 x 3 + 2 = 14. Write 4, carry 1.",
         "Write the carry 1. So 47 x 3 = 141.",
     },
     {
         "        2",
         "        4  7",
         "     x     3",
         "   ---------",
         "     1  4  1",
     }},
    {"OneDigitEach", ptMultiplication, "7", "8", "56", "",
     {
         "Write 8 under 7, ones under ones.",
         "7 x 8 = 56. Write 56. So 7 x 8 = 56.",
     },
     {
         "        7",
         "     x  8",
         "   ------",
         "     5  6",
     }},
    {"ZeroInsideSecond", ptMultiplication, "347", "208", "72176", "",
     {
         "Write 208 under 347, ones under ones. Multiply 347 by each digit of 208 in turn, starting with its ones digit, and then add the rows.",
         "Multiply 347 by 8, the ones digit of the second number. 7 x 8 = 56. Write 6, carry 5.",
         "4 x 8 + 5 = 37. Write 7, carry 3.",
         "3 x 8 + 3 = 27. Write 7, carry 2.",
         "Write the carry 2.",
         "The next digit of 208 is 0, and 347 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one more place to the left.",
         "Now multiply 347 by 2, the next digit of the second number. First write 0 in each place to the right of the 2. 7 x 2 = 14. Write 4, carry 1.",
         "4 x 2 + 1 = 9. Write 9.",
         "3 x 2 = 6. Write 6.",
         "Ones: Now add the rows column by column, starting with the ones. 6 + 0 = 6. Write 6.",
         "Tens: 7 + 0 = 7. Write 7.",
         "Hundreds: 7 + 4 = 11. Write 1, carry 1.",
         "Thousands: 2 + 9 + 1 = 12. Write 2, carry 1.",
         "Ten thousands: 6 + 1 = 7. Write 7. So 347 x 208 = 72176.",
     },
     {
         "              1",
         "          /3 /5",
         "           3  4  7",
         "        x  2  0  8",
         "      ------------",
         "        2  7  7  6",
         "     6  9  4  0  0",
         "     1  1",
         "   ---------------",
         "     7  2  1  7  6",
     }},
    {"ZeroOnesDigit", ptMultiplication, "47", "30", "1410", "",
     {
         "Write 30 under 47, ones under ones. Multiply 47 by each digit of 30 in turn, starting with its ones digit, and then add the rows.",
         "The ones digit of 30 is 0, and 47 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one place to the left.",
         "Now multiply 47 by 3, the next digit of the second number. First write 0 in each place to the right of the 3. 7 x 3 = 21. Write 1, carry 2.",
         "4 x 3 + 2 = 14. Write 4, carry 1.",
         "Write the carry 1. Only one row is written, so it is the result. So 47 x 30 = 1410.",
     },
     {
         "           2",
         "           4  7",
         "        x  3  0",
         "      ---------",
         "     1  4  1  0",
     }},
    {"ZeroFactor", ptMultiplication, "5", "0", "0", "",
     {
         "Write 0 under 5, ones under ones.",
         "5 x 0 = 0, because a product with a factor 0 is 0. So 5 x 0 = 0.",
     },
     {
         "        5",
         "     x  0",
         "   ------",
         "        0",
     }},
    {"SixNinesSquared", ptMultiplication, "999999", "999999", "999998000001", "",
     {
         "Write 999999 under 999999, ones under ones. Multiply 999999 by each digit of 999999 in turn, starting with its ones digit, and then add the rows.",
         "Multiply 999999 by 9, the ones digit of the second number. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Now multiply 999999 by 9, the next digit of the second number. First write 0 in each place to the right of the 9. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Now multiply 999999 by 9, the next digit of the second number. First write 0 in each place to the right of the 9. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Now multiply 999999 by 9, the next digit of the second number. First write 0 in each place to the right of the 9. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Now multiply 999999 by 9, the next digit of the second number. First write 0 in each place to the right of the 9. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Now multiply 999999 by 9, the next digit of the second number. First write 0 in each place to the right of the 9. 9 x 9 = 81. Write 1, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "9 x 9 + 8 = 89. Write 9, carry 8.",
         "Write the carry 8.",
         "Ones: Now add the rows column by column, starting with the ones. 1 + 0 + 0 + 0 + 0 + 0 = 1. Write 1.",
         "Tens: 9 + 1 + 0 + 0 + 0 + 0 = 10. Write 0, carry 1.",
         "Hundreds: 9 + 9 + 1 + 0 + 0 + 0 + 1 = 20. Write 0, carry 2.",
         "Thousands: 9 + 9 + 9 + 1 + 0 + 0 + 2 = 30. Write 0, carry 3.",
         "Ten thousands: 9 + 9 + 9 + 9 + 1 + 0 + 3 = 40. Write 0, carry 4.",
         "Hundred thousands: 9 + 9 + 9 + 9 + 9 + 1 + 4 = 50. Write 0, carry 5.",
         "Millions: 8 + 9 + 9 + 9 + 9 + 9 + 5 = 58. Write 8, carry 5.",
         "Ten millions: 8 + 9 + 9 + 9 + 9 + 5 = 49. Write 9, carry 4.",
         "Hundred millions: 8 + 9 + 9 + 9 + 4 = 39. Write 9, carry 3.",
         "Billions: 8 + 9 + 9 + 3 = 29. Write 9, carry 2.",
         "Ten billions: 8 + 9 + 2 = 19. Write 9, carry 1.",
         "Hundred billions: 8 + 1 = 9. Write 9. So 999999 x 999999 = 999998000001.",
     },
     {
         "                       8  8  8  8  8",
         "                      /8 /8 /8 /8 /8",
         "                      /8 /8 /8 /8 /8",
         "                      /8 /8 /8 /8 /8",
         "                      /8 /8 /8 /8 /8",
         "                      /8 /8 /8 /8 /8",
         "                       9  9  9  9  9  9",
         "                    x  9  9  9  9  9  9",
         "                  ---------------------",
         "                    8  9  9  9  9  9  1",
         "                 8  9  9  9  9  9  1  0",
         "              8  9  9  9  9  9  1  0  0",
         "           8  9  9  9  9  9  1  0  0  0",
         "        8  9  9  9  9  9  1  0  0  0  0",
         "     8  9  9  9  9  9  1  0  0  0  0  0",
         "     1  2  3  4  5  5  4  3  2  1",
         "   ------------------------------------",
         "     9  9  9  9  9  8  0  0  0  0  0  1",
     }},
    // division
    {"TakesTwoDigitsFirst", ptDivision, "1001", "7", "143", "0",
     {
         "Divide 1001 by 7 from the left, one digit at a time.",
         "7 does not go into 1, so take the next digit too: 10.",
         "How many times does 7 go into 10? 1: write 1 in the quotient.",
         "1 x 7 = 7, and 10 - 7 = 3.",
         "Bring down 0: that makes 30.",
         "How many times does 7 go into 30? 4: write 4 in the quotient.",
         "4 x 7 = 28, and 30 - 28 = 2.",
         "Bring down 1: that makes 21.",
         "How many times does 7 go into 21? 3: write 3 in the quotient.",
         "3 x 7 = 21, and 21 - 21 = 0.",
         "No digits are left to bring down, and nothing is left over: the remainder is 0. So 1001 divided by 7 is 143 exactly.",
     },
     {
         "          1  4  3",
         "7)     1  0  0  1",
         "       -  7",
         "     ------",
         "          3  0",
         "       -  2  8",
         "        ------",
         "             2  1",
         "          -  2  1",
         "           ------",
         "                0",
     }},
    {"ZerosInsideQuotient", ptDivision, "7035", "7", "1005", "0",
     {
         "Divide 7035 by 7 from the left, one digit at a time.",
         "How many times does 7 go into 7? 1: write 1 in the quotient.",
         "1 x 7 = 7, and 7 - 7 = 0.",
         "Bring down 0: that makes 0.",
         "7 does not go into 0: write 0 in the quotient.",
         "Bring down 3: that makes 3.",
         "7 does not go into 3: write 0 in the quotient.",
         "Bring down 5: that makes 35.",
         "How many times does 7 go into 35? 5: write 5 in the quotient.",
         "5 x 7 = 35, and 35 - 35 = 0.",
         "No digits are left to bring down, and nothing is left over: the remainder is 0. So 7035 divided by 7 is 1005 exactly.",
     },
     {
         "          1  0  0  5",
         "7)        7  0  3  5",
         "       -  7",
         "        ---",
         "             0  3  5",
         "             -  3  5",
         "              ------",
         "                   0",
     }},
    {"QuotientZero", ptDivision, "5", "7", "0", "5",
     {
         "Divide 5 by 7 from the left, one digit at a time.",
         "7 does not go into 5, and there are no more digits: the quotient is 0.",
         "No digits are left to bring down, and 5 is left over: the remainder is 5. So 5 divided by 7 is 0, remainder 5.",
     },
     {
         "       0",
         "7)     5",
     }},
    {"ByOne", ptDivision, "999999", "1", "999999", "0",
     {
         "Divide 999999 by 1 from the left, one digit at a time.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "Bring down 9: that makes 9.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "Bring down 9: that makes 9.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "Bring down 9: that makes 9.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "Bring down 9: that makes 9.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "Bring down 9: that makes 9.",
         "How many times does 1 go into 9? 9: write 9 in the quotient.",
         "9 x 1 = 9, and 9 - 9 = 0.",
         "No digits are left to bring down, and nothing is left over: the remainder is 0. So 999999 divided by 1 is 999999 exactly.",
     },
     {
         "          9  9  9  9  9  9",
         "1)        9  9  9  9  9  9",
         "       -  9",
         "        ---",
         "             9",
         "          -  9",
         "           ---",
         "                9",
         "             -  9",
         "              ---",
         "                   9",
         "                -  9",
         "                 ---",
         "                      9",
         "                   -  9",
         "                    ---",
         "                         9",
         "                      -  9",
         "                       ---",
         "                         0",
     }},
    {"Remainder", ptDivision, "17", "5", "3", "2",
     {
         "Divide 17 by 5 from the left, one digit at a time.",
         "5 does not go into 1, so take the next digit too: 17.",
         "How many times does 5 go into 17? 3: write 3 in the quotient.",
         "3 x 5 = 15, and 17 - 15 = 2.",
         "No digits are left to bring down, and 2 is left over: the remainder is 2. So 17 divided by 5 is 3, remainder 2.",
     },
     {
         "             3",
         "5)        1  7",
         "       -  1  5",
         "        ------",
         "             2",
     }},
    {"LongDivisorQuotientZero", ptDivision, "50", "700", "0", "50",
     {
         "Divide 50 by 700 from the left, one digit at a time.",
         "700 does not go into 5, so take the next digit too: 50.",
         "700 does not go into 50, and there are no more digits: the quotient is 0.",
         "No digits are left to bring down, and 50 is left over: the remainder is 50. So 50 divided by 700 is 0, remainder 50.",
     },
     {
         "            0",
         "700)     5  0",
     }},
    {"LongDivisor", ptDivision, "123456", "789", "156", "372",
     {
         "Divide 123456 by 789 from the left, one digit at a time.",
         "789 does not go into 1, so take the next digit too: 12.",
         "789 does not go into 12, so take the next digit too: 123.",
         "789 does not go into 123, so take the next digit too: 1234.",
         "How many times does 789 go into 1234? 789 is about 800. 8 goes into 12 about once. Try 1: 1 x 789 = 789 fits, 2 x 789 = 1578 is too much. Write 1.",
         "1 x 789 = 789, and 1234 - 789 = 445.",
         "Bring down 5: that makes 4455.",
         "How many times does 789 go into 4455? 789 is about 800. 8 goes into 44 about 5 times. Try 5: 5 x 789 = 3945 fits, 6 x 789 = 4734 is too much. Write 5.",
         "5 x 789 = 3945, and 4455 - 3945 = 510.",
         "Bring down 6: that makes 5106.",
         "How many times does 789 go into 5106? 789 is about 800. 8 goes into 51 about 6 times. Try 6: 6 x 789 = 4734 fits, 7 x 789 = 5523 is too much. Write 6.",
         "6 x 789 = 4734, and 5106 - 4734 = 372.",
         "No digits are left to bring down, and 372 is left over: the remainder is 372. So 123456 divided by 789 is 156, remainder 372.",
     },
     {
         "                  1  5  6",
         "789)     1  2  3  4  5  6",
         "         -  7  8  9",
         "       ------------",
         "            4  4  5  5",
         "         -  3  9  4  5",
         "          ------------",
         "               5  1  0  6",
         "            -  4  7  3  4",
         "             ------------",
         "                  3  7  2",
     }},
};

// Instance names such as "AdditionCarryChain" come from CaseName.
INSTANTIATE_TEST_SUITE_P(Method, WorkedProblem, testing::ValuesIn(workedCases), CaseName<WorkedCase>);

// ---- What is new in a step ----

struct StepCase {
    const char *name;
    TPracticeType type;
    const char *first;
    const char *second;
    // A zero-based index into the working's steps; step 0 writes the problem down.
    std::size_t step;
    std::vector<std::string> paper; // marks new in the step (written or crossed out) have "*"
};

class StepPaper : public testing::TestWithParam<StepCase> {};

// The step must exist, or Paper would be drawn for a step the working does not have.
TEST_P(StepPaper, NewMarksStandOut)
{
    const StepCase &c = GetParam();
    const TWorking w = WorkWritten(c.type, c.first, c.second);
    ASSERT_LT(c.step, w.steps.size());
    // Drawn with showNew, so new marks get "*" and a rule drawn in the step shows as "===".
    EXPECT_EQ(Paper(w, c.step, true), c.paper);
}

// Each case's comment quotes its step's sentence. In WriteDownTheProblem every mark is new at step
// 0, the "+" and the rule included. In DigitAndCarry only the tens digit 3 and the hundreds carry
// 1 are new, since the ones digit 2 and its carry came a step earlier. BorrowerCrossedOutTwice
// shows "/0*": the 0 written when the tens lent is crossed out in the step that borrows into it,
// with "10*" above.
const StepCase stepCases[] = {
    // Write 85 under 47, ones under ones. Add column by column, starting with the ones.
    {"WriteDownTheProblem", ptAddition, "47", "85", 0,
     {
         "       4* 7*",
         "    +* 8* 5*",
         "   =========",
     }},
    // Tens: 4 + 8 + 1 = 13. Write 3, carry 1.
    {"DigitAndCarry", ptAddition, "47", "85", 2,
     {
         "    1*  1",
         "        4  7",
         "     +  8  5",
         "   ---------",
         "       3*  2",
     }},
    // Thousands: Cross out 1 and write 0: 1 is lent to the next column to the right.
    {"LenderCrossedOut", ptSubtraction, "1000", "1", 2,
     {
         "       0*",
         "      /1*  0  0  0",
         "     -           1",
         "   ---------------",
     }},
    // Tens: Cross out 0 and write 10. 10 - 7 = 3. Write 3.
    {"BorrowerCrossedOutTwice", ptSubtraction, "512", "179", 6,
     {
         "         10*",
         "        4/0* 12",
         "       /5 /1 /2",
         "     -  1  7  9",
         "   ------------",
         "          3*  3",
     }},
    // Write a minus sign in front: the result is negative. So 3 - 5 = -2.
    {"MinusSignLast", ptSubtraction, "3", "5", 2,
     {
         "        5",
         "     -  3",
         "   ------",
         "    -*  2",
     }},
    // Now multiply 347 by 2, the next digit of the second number. Its row starts under the 2. 7 x 2 = 14. Write 4, carry 1.
    {"SecondRowStartsUnderItsDigit", ptMultiplication, "347", "208", 6,
     {
         "             1*",
         "         /3*/5*",
         "           3  4  7",
         "        x  2  0  8",
         "      ------------",
         "        2  7  7  6",
         "          4* 0* 0*",
     }},
    // 1 x 7 = 7, and 10 - 7 = 3.
    {"MultiplyAndSubtract", ptDivision, "1001", "7", 3,
     {
         "          1",
         "7)     1  0  0  1",
         "      -* 7*",
         "     ======",
         "         3*",
     }},
    // Bring down 0: that makes 30.
    {"BringDown", ptDivision, "1001", "7", 4,
     {
         "          1",
         "7)     1  0  0  1",
         "       -  7",
         "     ------",
         "          3 0*",
     }},
};

INSTANTIATE_TEST_SUITE_P(Method, StepPaper, testing::ValuesIn(stepCases), CaseName<StepCase>);

// ---- No working ----

struct ReasonCase {
    const char *name;
    TPracticeType type;
    // Strings, so the table can hold texts built at run time, up to 100000 characters long.
    std::string first;
    std::string second;
    const char *reason;
};

class NoWorking : public testing::TestWithParam<ReasonCase> {};

// A working that cannot be done has a reason, no steps and no marks. FindWrongDigit then finds
// nothing to compare, here for answer "1" and remainder "0".
TEST_P(NoWorking, ReasonInsteadOfSteps)
{
    const ReasonCase &c = GetParam();
    const TWorking w = WorkWritten(c.type, c.first, c.second);
    EXPECT_FALSE(w.Worked());
    EXPECT_EQ(English(w.reason), c.reason);
    EXPECT_TRUE(w.steps.empty());
    EXPECT_TRUE(w.marks.empty());
    EXPECT_EQ(FindWrongDigit(w, "1", "0").at, TWrongAt::Nothing);
}

// One digit past the 18-digit limit.
const std::string kNineteenDigits = "1234567890123456789";

// Blanks around a number are dropped before checking, so " 000 " is a divisor of 0. Signs, points,
// "$" and letters are refused here, although the sheet's own judging reads some of those forms. A
// long text is quoted cut short with "...", and a letter far past the quoted part is still found.
// An all-digit text longer than 18 digits gets the length reason, not the digits-only one.
const ReasonCase reasonCases[] = {
    // division by 0, however it is typed
    {"DivisorZero", ptDivision, "5", "0", "The divisor is 0, and no number can be divided by 0."},
    {"DivisorZeros", ptDivision, "0", " 000 ", "The divisor is 0, and no number can be divided by 0."},
    // not whole numbers without a sign
    {"Negative", ptAddition, "-5", "3",
     "The first number, -5, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"PlusSign", ptSubtraction, "7", "+2",
     "The second number, +2, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"DecimalPoint", ptSubtraction, "7.5", "2",
     "The first number, 7.5, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"Hexadecimal", ptMultiplication, "$1F", "2",
     "The first number, $1F, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"Letters", ptDivision, "12", "3a",
     "The second number, 3a, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"BlankInside", ptAddition, "1 2", "3",
     "The first number, 1 2, is not a whole number written in digits only, so it cannot be worked on paper."},
    {"LongTextQuotedShort", ptAddition, std::string(100000, 'z'), "3",
     "The first number, zzzzzzzzzzzzzzzzzzzzzzzz..., is not a whole number written in digits only, so it cannot "
     "be worked on paper."},
    {"DigitsThenLetterFarOff", ptAddition, std::string(100000, '7') + "q", "3",
     "The first number, 777777777777777777777777..., is not a whole number written in digits only, so it cannot "
     "be worked on paper."},
    // empty
    {"EmptyFirst", ptAddition, "", "3", "The first number is empty, so there is nothing to work on paper."},
    {"BlankSecond", ptDivision, "3", "   ", "The second number is empty, so there is nothing to work on paper."},
    // too long: the limit and one past it
    {"NineteenDigits", ptMultiplication, kNineteenDigits, "2",
     "The first number has more than 18 digits, too many to work on paper here."},
    {"NineteenDigitsSecond", ptDivision, "2", kNineteenDigits,
     "The second number has more than 18 digits, too many to work on paper here."},
    {"ManyDigits", ptSubtraction, std::string(100000, '9'), "2",
     "The first number has more than 18 digits, too many to work on paper here."},
    // the first operand is looked at first
    {"BothBadFirstNamed", ptAddition, "x", "", 
     "The first number, x, is not a whole number written in digits only, so it cannot be worked on paper."},
};

INSTANTIATE_TEST_SUITE_P(Method, NoWorking, testing::ValuesIn(reasonCases), CaseName<ReasonCase>);

// 18 digits is the limit itself. 999999999999999999 squared is 17 nines, an 8, 17 zeros and a 1:
// 36 digits in all, so the expected text is built from digit strings.
TEST(Method, EighteenDigitsAndLeadingZerosAreWorked)
{
    const std::string eighteen(18, '9');
    const TWorking product = WorkWritten(ptMultiplication, eighteen, eighteen);
    ASSERT_TRUE(product.Worked());
    EXPECT_EQ(product.result, std::string(17, '9') + "8" + std::string(17, '0') + "1");
    // leading zeros do not count as digits and are not written
    const TWorking sum = WorkWritten(ptAddition, std::string(40, '0') + eighteen, " 1 ");
    ASSERT_TRUE(sum.Worked());
    // top is the first operand as written on the paper, without its leading zeros.
    EXPECT_EQ(sum.top, eighteen);
    EXPECT_EQ(sum.result, "1" + std::string(18, '0'));
    // A number divided by itself gives quotient 1 and remainder 0.
    const TWorking quotient = WorkWritten(ptDivision, eighteen, eighteen);
    EXPECT_EQ(quotient.result, "1");
    EXPECT_EQ(quotient.remainder, "0");
    // "000" is worked as 0, so 0 divided by 7 is 0 remainder 0.
    const TWorking zero = WorkWritten(ptDivision, "000", "7");
    EXPECT_EQ(zero.result, "0");
    EXPECT_EQ(zero.remainder, "0");
}

// ---- The learner's answer ----

struct WrongCase {
    const char *name;
    TPracticeType type;
    const char *first;
    const char *second;
    const char *answer;
    const char *remainder;
    // Where the first difference lies: Nothing, Digit, Sign, Remainder or Unreadable, as used in
    // the table.
    TWrongAt at;
    // The index of the wrong digit. For addition, subtraction and multiplication it counts from
    // the ones, so tens is 1. For division it counts from the left of the quotient: for 105
    // against 1005 it is 2.
    int position;
    // The learner's digit or text there, or "" when the answer has no digit in that place.
    const char *given;
    // The right digit, or "" when the result has no digit in that place.
    const char *right;
    // The step that writes the right digit; for 47 + 85 the tens step is 2.
    std::size_t step;
    const char *words;
};

class WrongDigit : public testing::TestWithParam<WrongCase> {};

// The fields after at are checked only when something is wrong.
TEST_P(WrongDigit, FirstWrongDigitAndItsStep)
{
    const WrongCase &c = GetParam();
    const TWorking w = WorkWritten(c.type, c.first, c.second);
    const TWrongDigit wrong = FindWrongDigit(w, c.answer, c.remainder);
    EXPECT_EQ(wrong.at, c.at);
    if (c.at == TWrongAt::Nothing)
        return;
    EXPECT_EQ(wrong.position, c.position);
    EXPECT_EQ(wrong.given, c.given);
    EXPECT_EQ(wrong.right, c.right);
    EXPECT_EQ(wrong.step, c.step);
    EXPECT_EQ(English(wrong.heading, wrong.words), c.words);
}

// A carry left out, or a lender not lowered, adds a question to the words. Leading zeros, blanks
// and "$" answers are read by value, as the sheet reads them. A sign mismatch names the last step.
// In division the quotient is compared before the remainder, and a remainder of 0 must be the
// exact text. An empty remainder is not judged, as in CheckDivision.
const WrongCase wrongCases[] = {
    // addition
    {"ForgotTheCarry", ptAddition, "47", "85", "122", "", TWrongAt::Digit, 1, "2", "3", 2,
     "Tens: Your answer has 2 here; the right digit is 3. Did you add the carry?"},
    {"WrongOnesFirst", ptAddition, "47", "85", "121", "", TWrongAt::Digit, 0, "1", "2", 1,
     "Ones: Your answer has 1 here; the right digit is 2."},
    {"LastCarryMissing", ptAddition, "47", "85", "32", "", TWrongAt::Digit, 2, "", "1", 3,
     "Hundreds: Your answer has no digit here; the right digit is 1."},
    {"DigitTooMany", ptAddition, "47", "85", "1132", "", TWrongAt::Digit, 3, "1", "", 3,
     "Thousands: Your answer has 1 here, but the result has no digit in this place."},
    {"LeadingZerosAndBlanksAreRight", ptAddition, "47", "85", "  0132", "", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    {"HexadecimalReadByValue", ptAddition, "47", "85", "$84", "", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    // a product is read as the sheet reads it, in 64 bits
    {"LongHexadecimalProduct", ptMultiplication, "123456", "100000", "$2DFDAE800", "", TWrongAt::Nothing, 0, "", "",
     0, ""},
    {"MinusSignExtra", ptAddition, "47", "85", "-132", "", TWrongAt::Sign, 0, "-", "", 3,
     "Your answer has a minus sign, but the result is not negative."},
    {"CarryChainShort", ptAddition, "999", "1", "100", "", TWrongAt::Digit, 2, "1", "0", 3,
     "Hundreds: Your answer has 1 here; the right digit is 0."},
    // subtraction
    {"DidNotBorrow", ptSubtraction, "53", "17", "44", "", TWrongAt::Digit, 0, "4", "6", 3,
     "Ones: Your answer has 4 here; the right digit is 6. Did you borrow? The top digit here is smaller than the one under it."},
    {"DidNotLowerTheLender", ptSubtraction, "52", "17", "45", "", TWrongAt::Digit, 1, "4", "3", 4,
     "Tens: Your answer has 4 here; the right digit is 3. Did you take away the 1 that this column lent?"},
    {"ThroughZerosKeptTheOne", ptSubtraction, "1000", "1", "1999", "", TWrongAt::Digit, 3, "1", "", 8,
     "Thousands: Your answer has 1 here, but the result has no digit in this place."},
    {"MinusSignMissing", ptSubtraction, "3", "5", "2", "", TWrongAt::Sign, 0, "", "-", 2,
     "Your answer has the right digits but no minus sign, and the result is negative."},
    {"NegativeRight", ptSubtraction, "3", "5", "-2", "", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    {"EqualOperandsZero", ptSubtraction, "52", "52", "-0", "", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    // multiplication
    {"RowCarryNotAdded", ptMultiplication, "47", "3", "121", "", TWrongAt::Digit, 1, "2", "4", 2,
     "Tens: Your answer has 2 here; the right digit is 4. Did you add the carry?"},
    {"SumCarryNotAdded", ptMultiplication, "347", "208", "71176", "", TWrongAt::Digit, 3, "1", "2", 12,
     "Thousands: Your answer has 1 here; the right digit is 2. Did you add the carry?"},
    {"WrongInTheOnes", ptMultiplication, "347", "208", "72177", "", TWrongAt::Digit, 0, "7", "6", 9,
     "Ones: Your answer has 7 here; the right digit is 6."},
    {"ZeroRowPlaceholderMissing", ptMultiplication, "47", "30", "141", "", TWrongAt::Digit, 0, "1", "0", 2,
     "Ones: Your answer has 1 here; the right digit is 0."},
    // division
    {"QuotientDigitTooSmall", ptDivision, "1001", "7", "133", "0", TWrongAt::Digit, 1, "3", "4", 5,
     "Your quotient has 3 here; the right digit is 4. 30 - 21 leaves 9, and 7 still goes into 9 once more: the digit is 4."},
    {"QuotientDigitTooLarge", ptDivision, "1001", "7", "153", "0", TWrongAt::Digit, 1, "5", "4", 5,
     "Your quotient has 5 here; the right digit is 4. 5 x 7 = 35, which is more than 30."},
    {"ZeroInsideQuotientLeftOut", ptDivision, "7035", "7", "105", "0", TWrongAt::Digit, 2, "5", "0", 6,
     "Your quotient has 5 here; the right digit is 0. When the divisor does not go in, write 0 in the quotient."},
    {"TrailingZeroLeftOut", ptDivision, "10", "1", "1", "0", TWrongAt::Digit, 1, "", "0", 4,
     "Your quotient has no digit here; the right digit is 0. When the divisor does not go in, write 0 in the quotient."},
    {"QuotientTooLong", ptDivision, "1001", "7", "1430", "0", TWrongAt::Digit, 3, "0", "", 10,
     "Your quotient has 0 here, but the quotient has no more digits."},
    {"QuotientZeroNotSeen", ptDivision, "5", "7", "1", "5", TWrongAt::Digit, 0, "1", "0", 1,
     "Your quotient has 1 here; the right digit is 0. When the divisor does not go in, write 0 in the quotient."},
    {"RemainderWrong", ptDivision, "17", "5", "3", "1", TWrongAt::Remainder, 0, "1", "2", 4,
     "Your remainder is 1; the remainder is 2."},
    {"RemainderNotLessThanDivisor", ptDivision, "17", "5", "3", "7", TWrongAt::Remainder, 0, "7", "2", 4,
     "Your remainder is 7; the remainder is 2. A remainder is always less than the divisor, 5."},
    {"UnreadableRemainderReadsZero", ptDivision, "17", "5", "3", "x", TWrongAt::Remainder, 0, "x", "2", 4,
     "Your remainder is x; the remainder is 2."},
    {"ZeroRemainderTypedTwice", ptDivision, "15", "5", "3", "00", TWrongAt::Remainder, 0, "00", "0", 4,
     "Your remainder is 00; the remainder is 0."},
    {"EmptyRemainderNotJudged", ptDivision, "15", "5", "3", "", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    {"RightWithRemainder", ptDivision, "17", "5", "3", "2", TWrongAt::Nothing, 0, "", "", 0,
     ""},
    {"QuotientBeforeRemainder", ptDivision, "17", "5", "4", "9", TWrongAt::Digit, 0, "4", "3", 2,
     "Your quotient has 4 here; the right digit is 3. 4 x 5 = 20, which is more than 17."},
    // what is not compared
    {"UnreadableAnswer", ptAddition, "47", "85", "abc", "", TWrongAt::Unreadable, 0, "abc", "", 3,
     "Your answer, abc, is not a whole number, so it cannot be compared digit by digit."},
    {"NoWorking", ptDivision, "5", "0", "1", "0", TWrongAt::Nothing, 0, "", "", 0,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Method, WrongDigit, testing::ValuesIn(wrongCases), CaseName<WrongCase>);

// ---- Against the sheet's judging, on dealt problems ----

// Operands of one to six digits, as the sheet deals them (subtraction: first >= second).
std::vector<std::pair<std::uint64_t, std::uint64_t>> DealtPairs(int type)
{
    // The seed differs by type, so each type gets its own fixed sequence and a failure repeats
    // from run to run.
    std::mt19937_64 random(20261217u + static_cast<unsigned>(type));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
    // Powers of ten from 1 to 1000000, bounding numbers of one to six digits.
    const std::uint64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // 6 first-digit counts times 6 second-digit counts times 12 pairs each gives 432 pairs per
    // type.
    for (int firstDigits = 1; firstDigits <= 6; ++firstDigits)
        for (int secondDigits = 1; secondDigits <= 6; ++secondDigits)
            for (int i = 0; i < 12; ++i) {
                // A number with exactly that many digits: for 3 digits, 100 plus a value below
                // 900, so 100 to 999.
                std::uint64_t a = tens[firstDigits - 1] + random() % (tens[firstDigits] - tens[firstDigits - 1]);
                std::uint64_t b = tens[secondDigits - 1] + random() % (tens[secondDigits] - tens[secondDigits - 1]);
                // The first pair of each twelve is all nines, such as 999 and 99, for the most
                // carrying. The random draws above still run, so the later pairs stay the same.
                if (i == 0)
                    a = tens[firstDigits] - 1, b = tens[secondDigits] - 1; // all nines
                // Subtraction is dealt with the first number at least as large as the second, so
                // each difference is at least 0.
                if (type == ptSubtraction && a < b)
                    std::swap(a, b);
                pairs.emplace_back(a, b);
            }
    return pairs;
}

class AgainstJudging : public testing::TestWithParam<TPracticeType> {};

// Is a mark full size, one to a square?
bool FullSize(TMarkRole role)
{
    // The roles listed here are not full size; every other role counts as one full-size mark per
    // square.
    switch (role) {
    case TMarkRole::Carry:
    case TMarkRole::Lowered:
    case TMarkRole::Dot:
    case TMarkRole::Added:
    case TMarkRole::Rule:
    case TMarkRole::Line:
    case TMarkRole::Stroke:
    case TMarkRole::Bracket: return false;
    default: return true;
    }
}

// The squared paper as the school sets it out: every mark inside it, no two full-size marks in
// one square, and no row holding both small digits and full-size ones (a corner digit shares its
// digit's square).
void ExpectPaperSetOut(const TWorking &w)
{
    // Maps square (x, y) to the first full-size mark placed in it.
    std::map<std::pair<int, int>, const TMark *> squares;
    // Rows holding small digits and rows holding full-size marks, compared at the end.
    std::set<int> smallRows, fullRows;
    for (const TMark &m : w.marks) {
        // Each mark, whatever its role, must lie within the paper's paperColumns by paperRows
        // squares.
        EXPECT_GE(m.x, 0);
        EXPECT_GE(m.y, 0);
        EXPECT_LE(m.x + m.width, w.paperColumns);
        EXPECT_LE(m.y + m.height, w.paperRows);
        // Only these three roles make a row small. Other roles that FullSize rejects, such as
        // rules, make neither kind of row.
        if (m.role == TMarkRole::Carry || m.role == TMarkRole::Lowered || m.role == TMarkRole::Dot)
            smallRows.insert(m.y);
        if (!FullSize(m.role))
            continue;
        fullRows.insert(m.y);
        // A full-size mark claims each square it covers. A second claim on a square fails the
        // insert, and the message names both marks.
        for (int x = m.x; x < m.x + m.width; ++x) {
            const auto [at, placed] = squares.insert({{x, m.y}, &m});
            EXPECT_TRUE(placed) << "'" << m.text << "' and '" << at->second->text << "' in square " << x << ", "
                                << m.y;
        }
    }
    // A row may hold small digits or full-size marks, not both.
    for (const int row : smallRows)
        EXPECT_FALSE(fullRows.count(row)) << "row " << row;
}

// For every school: the working's result is the sheet's, the paper is set out, and the learner's
// wrong digit agrees with the sheet's verdict.
TEST_P(AgainstJudging, ResultPaperAndWrongDigitAgree)
{
    // Every school is tried on every dealt pair of this type.
    const TPracticeType type = GetParam();
    for (const TSchool &school : Schools())
    for (const auto &[a, b] : DealtPairs(type)) {
        const std::string first = std::to_string(a);
        const std::string second = std::to_string(b);
        // Any failure inside is labelled with the school's code and the problem.
        SCOPED_TRACE(std::string(school.code) + ": " + first + " " + OperatorSign(type) + " " + second);
        // Worked in the school's own layout.
        const TWorking w = WorkWritten(type, first, second, school);
        ASSERT_TRUE(w.Worked());
        TMemorySheet sheet;
        sheet.type = type;
        // The sheet's judging of the same operands gives the reference result.
        sheet.SetBlock('A', first, second);
        // For division the reference is the quotient as a whole number. The other types use the
        // worked value in general number form, which must equal the working's digit string.
        const std::string judged = type == ptDivision ? WholeNumberText(DivisionQuotient(sheet.Block('A')))
                                                      : GeneralNumberText(WorkedResult(sheet.Block('A')));
        EXPECT_EQ(w.result, judged);
        if (type == ptDivision) {
            // The remainder must match the sheet's as well, "0" included.
            EXPECT_EQ(w.remainder, WholeNumberText(DivisionRemainder(sheet.Block('A'))));
        }
        // Reading the result back off the final paper's marks must give the same text.
        EXPECT_EQ(ResultOnPaper(w), w.result);
        ExpectPaperSetOut(w);

        // Every mark is written by a step, crossed out (if ever) by a later one, and on the paper.
        for (const TMark &m : w.marks) {
            // Each mark is written by an existing step. If it is crossed out, that happens in a
            // strictly later existing step; otherwise crossedOut is kNever.
            EXPECT_LT(m.written, w.steps.size());
            EXPECT_TRUE(m.crossedOut == TMark::kNever || (m.crossedOut > m.written && m.crossedOut < w.steps.size()));
            if (m.role >= TMarkRole::Stroke)
                continue; // the layout's own marks are placed by squares only
            EXPECT_GE(m.row, 0);
            EXPECT_LT(m.row, w.rows);
            EXPECT_GE(m.column, 0);
            // In division the second number's, count and quotient marks are not held to the column
            // bound.
            if (type != ptDivision ||
                (m.role != TMarkRole::Second && m.role != TMarkRole::Count && m.role != TMarkRole::Quotient)) {
                EXPECT_LE(m.column + m.width, w.columns);
            }
        }
        // Every step has words.
        for (const TStep &step : w.steps)
            EXPECT_FALSE(step.words.empty());

        // Answers near the result: the sheet marks the block right exactly when no digit is wrong,
        // and a wrong answer names a step of the working.
        std::vector<std::string> answers = {w.result, "0" + w.result, " " + w.result, "-" + w.result};
        for (const std::uint64_t delta : {1, 9, 10, 100, 1000})
            answers.push_back(std::to_string(std::stoull(w.result.substr(w.result[0] == '-')) + delta));
        // For types with no remainder, "0" stands first. "1" tries a wrong remainder, and "00" one
        // that is 0 but not the text "0".
        const std::vector<std::string> remainders = {w.remainder.empty() ? "0" : w.remainder, "0", "1", "00"};
        for (const std::string &answer : answers)
            for (const std::string &remainder : remainders) {
                // Each try uses the same operands with the new answer and remainder. The mark is
                // reset so an unread answer leaves bmNone.
                sheet.SetBlock('A', first, second, answer, remainder);
                sheet.marks['A'] = bmNone;
                // A fresh tally per check; only the mark is compared.
                TScoreTally tally;
                if (type == ptDivision)
                    CheckDivision(sheet.Block('A'), tally);
                else
                    CheckAnswer(sheet.Block('A'), tally);
                if (sheet.marks['A'] == bmNone)
                    continue; // an answer the sheet does not read is not judged
                const TWrongDigit wrong = FindWrongDigit(w, answer, remainder);
                // The block is marked right on the sheet exactly when FindWrongDigit finds
                // nothing.
                EXPECT_EQ(sheet.marks['A'] == bmCorrect, wrong.at == TWrongAt::Nothing) << answer << " r " << remainder;
                if (wrong.at != TWrongAt::Nothing) {
                    // A wrong answer must point at an existing step and say something about it.
                    EXPECT_LT(wrong.step, w.steps.size());
                    EXPECT_FALSE(wrong.words.empty());
                }
            }
    }
}

// Instances are named after the type word, such as "Addition".
std::string TypeName(const testing::TestParamInfo<TPracticeType> &info) { return TypeWord(info.param); }

INSTANTIATE_TEST_SUITE_P(Method, AgainstJudging,
                         testing::Values(ptAddition, ptSubtraction, ptMultiplication, ptDivision), TypeName);

// Whatever the learner leaves in the fields: a working or a reason, and a search that names a
// step of the working, for every type and school.
TEST(Method, AnyTextsGiveAWorkingOrAReason)
{
    // Half the texts digits only, some with blanks around, so that many are worked; some have
    // 19 digits or more.
    const std::string digits = "0000123456789";
    // The wider alphabet adds blanks, signs, a point, "$", x, X, e and one byte outside plain
    // ASCII, so many of its texts are refused.
    const std::string alphabet = digits + "  +-.$xXe\xF7";
    // A fixed seed keeps the 4000 problems the same from run to run.
    std::mt19937 random(16u);
    const auto text = [&] {
        // A coin toss picks digits only or the wider alphabet for each text.
        const std::string &from = random() % 2 ? digits : alphabet;
        // The length is 0 to 23, so a digits-only text can pass the 18-digit limit.
        std::string t(random() % 24, ' ');
        for (char &c : t)
            c = from[random() % from.size()];
        // Three texts in four are used as drawn; the fourth gets two blanks in front and one
        // behind.
        return random() % 4 ? t : "  " + t + " ";
    };
    int worked = 0;
    for (int i = 0; i < 4000; ++i) {
        // The type cycles through 0 to 3, and the school cycles through all schools.
        const auto type = static_cast<TPracticeType>(i % 4);
        const std::string first = text();
        const std::string second = text();
        const TSchool &school = Schools()[static_cast<std::size_t>(i) % Schools().size()];
        const TWorking w = WorkWritten(type, first, second, school);
        // A working is expected to be done exactly when it has steps.
        ASSERT_EQ(w.Worked(), !w.steps.empty()) << school.code << ": " << first << " | " << second;
        worked += w.Worked();
        // A random answer and remainder are checked whether or not the problem was worked.
        // Anything found wrong must name an existing step.
        const TWrongDigit wrong = FindWrongDigit(w, text(), text());
        if (wrong.at != TWrongAt::Nothing) {
            ASSERT_LT(wrong.step, w.steps.size());
        }
    }
    EXPECT_GT(worked, 500); // the texts did reach the method itself
}

// A 100000-digit answer is compared digit by digit rather than read as a number. Its ones digit 1
// already differs from the 2 of 132, at position 0.
TEST(Method, LongAnswersAreComparedWithoutLimit)
{
    const TWorking w = WorkWritten(ptAddition, "47", "85");
    const TWrongDigit wrong = FindWrongDigit(w, std::string(100000, '1'));
    EXPECT_EQ(wrong.at, TWrongAt::Digit);
    EXPECT_EQ(wrong.position, 0);
    // One letter at the end makes the answer unreadable, and the text given back is cut to 27
    // characters.
    const TWrongDigit unreadable = FindWrongDigit(w, std::string(100000, '1') + "x");
    EXPECT_EQ(unreadable.at, TWrongAt::Unreadable);
    EXPECT_EQ(unreadable.given.size(), 27u);
}

} // namespace

// With a divisor of two or three digits, each quotient digit's step estimates it with the
// divisor rounded to its first digit's place, and checks the digit and the one above it.
TEST(Method, QuotientDigitsAreEstimatedWithTheDivisorRounded)
{
    struct Case {
        const char *dividend;
        const char *divisor;
        const char *step; // the step of the first quotient digit, "" for no estimate in any step
    };
    // For the first case, 789 rounds to 800, and 8 goes into 44 about 5 times. 5 x 789 = 3945 fits
    // and 6 x 789 = 4734 does not, so the digit is 5. A one-digit divisor (5) and a four-digit one
    // (1234) get no estimate in any step.
    const Case cases[] = {
        {"4455", "789", "How many times does 789 go into 4455? 789 is about 800. 8 goes into 44 about 5 times. "
                        "Try 5: 5 x 789 = 3945 fits, 6 x 789 = 4734 is too much. Write 5."},
        // a round divisor is not rounded
        {"860", "20", "How many times does 20 go into 86? 2 goes into 8 about 4 times. "
                      "Try 4: 4 x 20 = 80 fits, 5 x 20 = 100 is too much. Write 4."},
        // rounded up to the next place
        {"500", "96", "How many times does 96 go into 500? 96 is about 100. 1 goes into 5 about 5 times. "
                      "Try 5: 5 x 96 = 480 fits, 6 x 96 = 576 is too much. Write 5."},
        // rounded down, the estimate too big: tried down until it fits
        {"280", "32", "How many times does 32 go into 280? 32 is about 30. 3 goes into 28 about 9 times. "
                      "Try 9: 9 x 32 = 288, too much. Try 8: 8 x 32 = 256 fits, 9 x 32 = 288 is too much. Write 8."},
        // rounded up, the estimate too small: tried up until nothing more fits; 9 has no digit above it
        {"891", "99", "How many times does 99 go into 891? 99 is about 100. 1 goes into 8 about 8 times. "
                      "Try 8: 8 x 99 = 792 leaves 99, and 99 still goes into it. Try 9: 9 x 99 = 891 fits. Write 9."},
        // an estimate of 0 is no help: the digit is tried from 1
        {"19", "19", "How many times does 19 go into 19? Try 1: 1 x 19 = 19 fits, 2 x 19 = 38 is too much. Write 1."},
        {"47", "5", ""},
        {"123456", "1234", ""},
    };
    for (const Case &c : cases) {
        const TWorking w = WorkWritten(ptDivision, c.dividend, c.divisor);
        // A step counts as estimated if its words contain "about" anywhere.
        bool estimated = false;
        for (const TStep &step : w.steps)
            estimated = estimated || English(step.words).find("about") != std::string::npos;
        // An empty expected text means no step of the working may estimate.
        if (*c.step == '\0') {
            EXPECT_FALSE(estimated) << c.dividend << " : " << c.divisor;
            continue;
        }
        // rfind with position 0 tests whether the words start with "How many times". Only the
        // first such step, the first quotient digit's, is kept, and it is compared without its
        // heading.
        std::string first;
        for (const TStep &step : w.steps)
            if (first.empty() && English(step.words).rfind("How many times", 0) == 0)
                first = English(step.words);
        EXPECT_EQ(first, c.step) << c.dividend << " : " << c.divisor;
    }
}
