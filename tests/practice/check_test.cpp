// Judging answers and remainders block by block, and the running score, through sequences of
// field exits on an in-memory sheet.

#include <gtest/gtest.h>

#include <string>

#include "memory_sheet.h"
#include "practice/practice.h"

using namespace practice;

// Each case pairs the counts with the line ScoreText is expected to give. The percent is cut down,
// not rounded, so 2 from 3 shows 66 and 1 from 7 shows 14. No attempts at all shows 0% rather than
// dividing by zero.
TEST(ScoreText, Percentages)
{
    // Both counts are 32-bit, the width of the tally's fields, so the largest case sits at the top
    // of their range.
    struct {
        std::int32_t correct, attempts;
        const char *text;
    } const cases[] = {
        {1, 1, "Score: 1 from 1 [ 100% ]"},
        {2, 3, "Score: 2 from 3 [ 66% ]"},
        {0, 4, "Score: 0 from 4 [ 0% ]"},
        {1, 7, "Score: 1 from 7 [ 14% ]"},
        // large counts: the product Correct * 100 does not overflow
        {2147483647, 2147483647, "Score: 2147483647 from 2147483647 [ 100% ]"},
        {0, 0, "Score: 0 from 0 [ 0% ]"},
    };
    // TScoreTally is built from the two counts in the order Correct, Attempts.
    for (const auto &c : cases)
        EXPECT_EQ(ScoreText(TScoreTally{c.correct, c.attempts}), c.text);
}

// Counting a right answer past the top of the 32-bit range is expected to wrap to the lowest
// value, not to stop there or throw.
TEST(CountCorrect, WrapsLikeA32BitCounter)
{
    // Correct starts at its largest value and Attempts at 0; only Correct is checked afterwards.
    TScoreTally tally{2147483647, 0};
    CountCorrect(tally);
    // 2147483647 + 1 wraps to -2147483648. It is written as -2147483647 - 1 because 2147483648
    // alone does not fit an int32 literal.
    EXPECT_EQ(tally.Correct, -2147483647 - 1);
}

// Each test gets a fresh sheet and tally; the tests expect the tally to start at zero counts.
class CheckAnswerTest : public testing::Test {
protected:
    TMemorySheet sheet;
    TScoreTally tally;

    // Stands in for the learner leaving a block's answer field. Only the answer text is written,
    // so the operands must be set with SetBlock beforehand.
    void Exit(char letter, const std::string &answer)
    {
        sheet.fields[{letter, TBlockField::Answer}] = answer;
        // The tally is shared across calls, so counts pile up within one test.
        CheckAnswer(sheet.Block(letter), tally);
    }
};

TEST_F(CheckAnswerTest, RightRightWrongSequence)
{
    // Two blocks: C is 7 + 5 = 12 and D is 3 + 4 = 7.
    sheet.SetBlock('C', "7", "5");
    sheet.SetBlock('D', "3", "4");

    Exit('C', "12");
    EXPECT_EQ(sheet.marks['C'], bmCorrect);
    EXPECT_EQ(sheet.lastAnswer, "7 + 5 = 12");
    EXPECT_EQ(sheet.scoreLine, "Score: 1 from 1 [ 100% ]");

    // The same right answer given again is judged again and counted again, which gives 2 from 2.
    Exit('C', "12");
    EXPECT_EQ(sheet.scoreLine, "Score: 2 from 2 [ 100% ]") << "every judgement counts";

    // 8 against 7 is wrong, so the score is 2 right from 3 attempts, which truncates to 66%.
    Exit('D', "8");
    EXPECT_EQ(sheet.marks['D'], bmWrong);
    EXPECT_EQ(sheet.lastAnswer, "3 + 4 = 7") << "the line shows the judged problem, right or wrong";
    EXPECT_EQ(sheet.scoreLine, "Score: 2 from 3 [ 66% ]");
    // Judging D leaves C's earlier mark as it was.
    EXPECT_EQ(sheet.marks['C'], bmCorrect);

    // Each of the three judgements writes the score line and then runs pending messages, in that
    // order; no focus move happens.
    const std::vector<std::string> writesThenRepaints = {"score", "pending", "score", "pending", "score",
                                                         "pending"};
    EXPECT_EQ(sheet.events, writesThenRepaints);
}

// The 32-bit conversion does not accept any of these texts: empty or blank text, a trailing blank,
// a blank inside, a point, a word, 2147483648 (one past the int32 range), a lone sign or prefix,
// and a leading tab.
TEST_F(CheckAnswerTest, AnswersThatAreNotWholeNumbersArePassedOver)
{
    sheet.SetBlock('A', "7", "5");
    for (const char *answer : {"", " ", "12 ", "1 2", "1.0", "twelve", "2147483648", "-", "$", "\t12"}) {
        Exit('A', answer);
        // A passed-over answer changes nothing: there is no count, no mark, and neither line is
        // written.
        EXPECT_EQ(tally.Attempts, 0) << answer;
        EXPECT_EQ(sheet.marks['A'], bmNone) << answer;
        EXPECT_EQ(sheet.lastAnswer, "") << answer;
        EXPECT_EQ(sheet.scoreLine, "") << answer;
    }
    // With no score write and no pending-message run, the event log stays empty.
    EXPECT_TRUE(sheet.events.empty());
}

// Each answer is a form of 12 that the conversion accepts: a leading blank, a plus sign, a leading
// zero, or the hexadecimal forms with "$", "0x" or "x".
TEST_F(CheckAnswerTest, AnswerFormsOfIntegerConversionCount)
{
    sheet.SetBlock('A', "7", "5");
    for (const char *answer : {" 12", "+12", "012", "$C", "0xC", "x0C"}) {
        Exit('A', answer);
        EXPECT_EQ(sheet.marks['A'], bmCorrect) << answer;
    }
    // One correct judgement for each of the six forms.
    EXPECT_EQ(tally.Correct, 6);
}

// For the division type, and for the type values 4 and 7, CheckAnswer judges nothing. The tally
// and the mark stay untouched even though 3 is the right quotient.
TEST_F(CheckAnswerTest, DivisionIsNotJudgedFromTheAnswer)
{
    for (int type : {int{ptDivision}, 4, 7}) {
        sheet.type = type;
        // The block is set again on each pass, with the default remainder "0".
        sheet.SetBlock('B', "15", "5");
        Exit('B', "3");
        EXPECT_EQ(tally.Attempts, 0);
        EXPECT_EQ(sheet.marks['B'], bmNone);
    }
}

// The first operand is the smaller one, as after the learner edits the dealt numbers. So the
// answer is negative, 3 - 10 = -7, and the line shows the sign.
TEST_F(CheckAnswerTest, NegativeAnswerForEditedSubtraction)
{
    sheet.type = ptSubtraction;
    sheet.SetBlock('F', "3", "10");
    Exit('F', "-7");
    EXPECT_EQ(sheet.marks['F'], bmCorrect);
    EXPECT_EQ(sheet.lastAnswer, "3 - 10 = -7");
}

// Operands with points are read as floating-point numbers, so 7.5 - 2.5 = 5.0 equals the whole
// answer 5.
TEST_F(CheckAnswerTest, FloatingDifferenceComparedAsFloatingPoint)
{
    sheet.type = ptSubtraction;
    sheet.SetBlock('A', "7.5", "2.5");
    Exit('A', "5");
    EXPECT_EQ(sheet.marks['A'], bmCorrect);
    // 7.5 - 2 = 5.5 is not 5, and the line prints the difference with its fraction.
    sheet.SetBlock('A', "7.5", "2");
    Exit('A', "5");
    EXPECT_EQ(sheet.marks['A'], bmWrong);
    EXPECT_EQ(sheet.lastAnswer, "7.5 - 2 = 5.5");
}

// Multiplication reads the answer in 64 bits: every product of two six-digit operands is judged,
// right or wrong, and only an answer beyond the 64-bit range is passed over.
TEST_F(CheckAnswerTest, LargeProductsAreJudged)
{
    sheet.type = ptMultiplication;
    struct {
        const char *first, *second, *answer;
        TBlockMark mark; // bmNone: passed over, nothing counted
    } const cases[] = {
        // six digits by six
        {"999999", "999999", "999998000001", bmCorrect},
        {"999999", "999999", "999998000000", bmWrong},
        {"123456", "654321", "80779853376", bmCorrect},
        {"123456", "654321", "-80779853376", bmWrong},
        {"99999", "99999", "1409865409", bmWrong}, // the product wrapped to 32 bits is not the product
        // forms of the 64-bit conversion
        {"999999", "999999", " +0999998000001", bmCorrect},
        {"999999", "999999", "$E8D4868B81", bmCorrect},
        {"999999", "999999", "x0E8D4868B81", bmNone}, // a bare "x" is no prefix there
        // at the ends of the 64-bit range
        {"1", "1", "9223372036854775807", bmWrong},
        {"1", "1", "-9223372036854775808", bmWrong},
        {"1", "1", "9223372036854775808", bmNone},
        {"999999", "999999", "99999999999999999999999", bmNone},
        {"999999", "999999", "", bmNone},
    };
    // The tally is not reset between cases, so each case's effect is measured against a snapshot
    // taken before it.
    for (const auto &c : cases) {
        const TScoreTally before = tally;
        // Mark and line are cleared first, so a passed-over case, which writes neither, reads as
        // bmNone and "".
        sheet.marks['A'] = bmNone;
        sheet.lastAnswer.clear();
        sheet.SetBlock('A', c.first, c.second);
        Exit('A', c.answer);
        EXPECT_EQ(sheet.marks['A'], c.mark) << c.answer;
        // A judged case adds exactly one attempt, and only a right one adds to Correct.
        EXPECT_EQ(tally.Attempts - before.Attempts, c.mark == bmNone ? 0 : 1) << c.answer;
        EXPECT_EQ(tally.Correct - before.Correct, c.mark == bmCorrect ? 1 : 0) << c.answer;
        // The line must start with the operands joined by " x ", such as "999999 x 999999 = ". For
        // a passed-over case the cleared line gives "".
        const std::string line = std::string(c.first) + " x " + c.second + " = ";
        EXPECT_EQ(sheet.lastAnswer.substr(0, line.size()), c.mark == bmNone ? "" : line) << c.answer;
    }
    // The last case left the block at 999999 x 999999. A right answer puts the full twelve-digit
    // product in the line, not a value wrapped to 32 bits.
    Exit('A', "999998000001");
    EXPECT_EQ(sheet.lastAnswer, "999999 x 999999 = 999998000001");
}

// The other types keep the 32-bit rule: an answer past it is passed over.
TEST_F(CheckAnswerTest, OtherTypesKeepThirtyTwoBitAnswers)
{
    // Addition and subtraction share one tally, so the counts from the first pass carry into the
    // second.
    for (const int type : {int{ptAddition}, int{ptSubtraction}}) {
        sheet.type = type;
        // 2147483647 + 0 and 2147483647 - 0 both equal the largest int32 value.
        sheet.SetBlock('A', "2147483647", "0");
        const std::int32_t before = tally.Attempts;
        // An answer one past the int32 range, and then a hexadecimal value past it, are both
        // passed over without counting.
        Exit('A', "2147483648");
        Exit('A', "$E8D4868B81");
        EXPECT_EQ(tally.Attempts, before) << type;
        // The largest int32 value itself is read and judged right.
        Exit('A', "2147483647");
        EXPECT_EQ(sheet.marks['A'], bmCorrect) << type;
        Exit('A', "x7FFFFFFF"); // the 32-bit rule's own forms still count
        EXPECT_EQ(sheet.marks['A'], bmCorrect) << type;
    }
    // Two judged answers for each of the two types.
    EXPECT_EQ(tally.Attempts, 4);
}

// A failing operand: Attempts is raised, but the mark and both lines stay as they were.
TEST_F(CheckAnswerTest, EditedOperandRaisesAfterCounting)
{
    // A is judged right first, giving 1 from 1.
    sheet.SetBlock('A', "7", "5");
    Exit('A', "12");
    // "seven" is not a number, so reading B's first operand raises EConvertError out of
    // CheckAnswer.
    sheet.SetBlock('B', "seven", "5");
    EXPECT_THROW(Exit('B', "12"), EConvertError);
    // Attempts was raised before the operand was read, so the failed check still counts and the
    // total is 2.
    EXPECT_EQ(tally.Attempts, 2);
    EXPECT_EQ(sheet.marks['B'], bmNone);
    // Both lines keep the text of the earlier judgement of A, because the throw comes before they
    // are written.
    EXPECT_EQ(sheet.lastAnswer, "7 + 5 = 12");
    EXPECT_EQ(sheet.scoreLine, "Score: 1 from 1 [ 100% ]");

    // A right answer now gives 2 correct from 3 attempts, 66%, because the attempt counted for B
    // stays in the tally.
    Exit('A', "12");
    EXPECT_EQ(sheet.scoreLine, "Score: 2 from 3 [ 66% ]") << "the next judgement shows the raised count";
}

// Fixture for CheckDivision. The type is set to division, and ExitRemainder writes both the answer
// and the remainder before judging, since a division block is judged on both fields.
class CheckDivisionTest : public CheckAnswerTest {
protected:
    CheckDivisionTest() { sheet.type = ptDivision; }

    void ExitRemainder(char letter, const std::string &answer, const std::string &remainder)
    {
        sheet.fields[{letter, TBlockField::Answer}] = answer;
        sheet.fields[{letter, TBlockField::Remainder}] = remainder;
        CheckDivision(sheet.Block(letter), tally);
    }
};

// One parameterised division case; each case uses block G on a fresh sheet.
struct DivisionCase {
    const char *name;
    const char *first, *second, *answer, *remainder;
    TBlockMark mark; // bmNone: not judged at all
    // The expected last-answer line shows the true quotient, and the true remainder when it is not
    // 0, whatever the learner typed. It is "" when the block is not judged.
    const char *line;
};

class DivisionJudgement : public testing::TestWithParam<DivisionCase> {};

// A fresh sheet and tally per case, so Attempts and Correct are checked as exactly 0 or 1.
TEST_P(DivisionJudgement, MarkAndLine)
{
    const DivisionCase c = GetParam();
    TMemorySheet sheet;
    sheet.type = ptDivision;
    // SetBlock fills the answer and remainder too, so CheckDivision is called directly without the
    // fixture.
    sheet.SetBlock('G', c.first, c.second, c.answer, c.remainder);
    TScoreTally tally;
    CheckDivision(sheet.Block('G'), tally);
    EXPECT_EQ(sheet.marks['G'], c.mark);
    EXPECT_EQ(sheet.lastAnswer, c.line);
    EXPECT_EQ(tally.Attempts, c.mark == bmNone ? 0 : 1);
    EXPECT_EQ(tally.Correct, c.mark == bmCorrect ? 1 : 0);
}

// The remainder field is read like an answer, so "$2" counts as 2. With no true remainder the
// field must be exactly the text "0", so "00" and " 0" are wrong. An emptied remainder, or an
// answer that is not a whole number, leaves the block unjudged. For -17 and 5: -3 x 5 = -15, and
// -17 - (-15) = -2.
static const DivisionCase divisionCases[] = {
    // with a remainder
    {"RightWithRemainder", "17", "5", "3", "2", bmCorrect, "17 \xF7 5 = 3 remainder 2"},
    {"RemainderLeftAtZero", "17", "5", "3", "0", bmWrong, "17 \xF7 5 = 3 remainder 2"},
    {"RemainderNotANumber", "17", "5", "3", "two", bmWrong, "17 \xF7 5 = 3 remainder 2"},
    {"RemainderInHex", "17", "5", "3", "$2", bmCorrect, "17 \xF7 5 = 3 remainder 2"},
    {"WrongQuotient", "17", "5", "4", "2", bmWrong, "17 \xF7 5 = 3 remainder 2"},
    // without a remainder: the field must read exactly "0"
    {"RightWithoutRemainder", "15", "5", "3", "0", bmCorrect, "15 \xF7 5 = 3"},
    {"TwoZeros", "15", "5", "3", "00", bmWrong, "15 \xF7 5 = 3"},
    {"ZeroWithBlank", "15", "5", "3", " 0", bmWrong, "15 \xF7 5 = 3"},
    // not judged
    {"RemainderEmptied", "15", "5", "3", "", bmNone, ""},
    {"AnswerEmpty", "15", "5", "", "0", bmNone, ""},
    {"AnswerNotWhole", "15", "5", "3.0", "0", bmNone, ""},
    // large operands as dealt
    {"SixDigitsByOne", "999999", "7", "142857", "0", bmCorrect, "999999 \xF7 7 = 142857"},
    // edited into negatives: the remainder follows the dividend
    {"NegativeDividend", "-17", "5", "-3", "-2", bmCorrect, "-17 \xF7 5 = -3 remainder -2"},
    {"SmallestByMinusOne", "-2147483648", "-1", "-2147483648", "0", bmCorrect,
     "-2147483648 \xF7 -1 = -2147483648"},
};

// The fourth argument names each instance after its case's name field, so those names must be
// unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionJudgement, testing::ValuesIn(divisionCases),
                         [](const testing::TestParamInfo<DivisionCase> &info) { return info.param.name; });

// A divisor of 0 raises EDivByZero, with the message "Division by zero", only after the attempt is
// counted. No mark and no score line are written.
TEST_F(CheckDivisionTest, DivisorOfZeroRaisesAfterCounting)
{
    sheet.SetBlock('H', "17", "0");
    try {
        ExitRemainder('H', "3", "2");
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const EDivByZero &error) {
        EXPECT_STREQ(error.what(), "Division by zero");
    }
    EXPECT_EQ(tally.Attempts, 1);
    EXPECT_EQ(sheet.marks['H'], bmNone);
    EXPECT_EQ(sheet.scoreLine, "");
}

// CheckDivision judges as division whatever the sheet's type is; only CheckAnswer looks at the
// type.
TEST_F(CheckDivisionTest, DoesNotLookAtThePracticeType)
{
    sheet.type = ptAddition;
    sheet.SetBlock('A', "17", "5");
    // 17 divided by 5 is 3 remainder 2.
    ExitRemainder('A', "3", "2");
    EXPECT_EQ(sheet.marks['A'], bmCorrect);
}

// Dealing a new sheet clears the marks. It neither rewrites the score line nor touches the tally,
// which GenerateSheet is not given.
TEST_F(CheckDivisionTest, DealClearsMarksButNotTheScore)
{
    sheet.SetBlock('A', "17", "5");
    ExitRemainder('A', "3", "2");
    GenerateSheet(sheet);
    EXPECT_EQ(sheet.marks['A'], bmNone);
    EXPECT_EQ(sheet.scoreLine, "Score: 1 from 1 [ 100% ]");
    EXPECT_EQ(tally.Attempts, 1);
}
