// Worked results and the last-answer line, from operand texts as the learner may have left them.

#include <gtest/gtest.h>

#include <string>

#include "memory_sheet.h"
#include "practice/practice.h"

using namespace practice;

namespace {

// One block's operand texts, exactly as the learner may have left them, and what working them must
// give.
struct LineCase {
    const char *name;
    int type;
    const char *first;
    const char *second;
    double result;    // WorkedResult, or the quotient for division
    const char *line; // the last-answer line written
};

class WorkedLines : public testing::TestWithParam<LineCase> {};

// Division goes through DivisionQuotient and the other types through WorkedResult, both on the
// given block, which is C unless a letter is passed.
double Work(TMemorySheet &sheet, int type, char letter = 'C')
{
    return type == ptDivision ? DivisionQuotient(sheet.Block(letter)) : WorkedResult(sheet.Block(letter));
}

} // namespace

TEST_P(WorkedLines, ResultAndLine)
{
    const LineCase c = GetParam();
    TMemorySheet sheet;
    sheet.type = c.type;
    sheet.SetBlock('C', c.first, c.second);
    // The doubles are compared exactly; each expected value, including the subnormal ones, is
    // exactly the result the conversion and arithmetic give.
    EXPECT_EQ(Work(sheet, c.type), c.result);
    EXPECT_EQ(sheet.lastAnswer, c.line);
}

// Integer sums and differences wrap in 32 bits (2147483647 + 1 gives -2147483648) and products
// wrap in 64 bits (9223372036854775807 x 2 = 2^64 - 2, seen as -2). A product below 2^63 can still
// print rounded to 15 digits, as 3037000499 squared does. Division truncates towards zero, and the
// remainder takes the dividend's sign (-17 / 5 is -3, remainder -2). In the subnormal case
// 1.5E-323 and 0.5E-323 round to 3 and 1 units of the smallest subnormal, so the difference is 2
// units, 9.88E-324.
static const LineCase lineCases[] = {
    // the four operations as dealt
    {"Addition", ptAddition, "7", "5", 12, "7 + 5 = 12"},
    {"SubtractionOfEquals", ptSubtraction, "52", "52", 0, "52 - 52 = 0"},
    {"MultiplicationOfSixNines", ptMultiplication, "999999", "999999", 999998000001.0,
     "999999 x 999999 = 999998000001"},
    {"DivisionWithRemainder", ptDivision, "17", "5", 3, "17 \xF7 5 = 3 remainder 2"},
    {"DivisionWithoutRemainder", ptDivision, "15", "5", 3, "15 \xF7 5 = 3"},
    {"SixDigitQuotient", ptDivision, "999999", "7", 142857, "999999 \xF7 7 = 142857"},
    {"SixDigitDivisor", ptDivision, "999999", "123456", 8, "999999 \xF7 123456 = 8 remainder 12351"},
    // texts as typed are repeated, not re-formatted
    {"LeadingZerosKept", ptAddition, "007", "5", 12, "007 + 5 = 12"},
    {"HexOperand", ptAddition, "$A", " 2", 12, "$A +  2 = 12"},
    // edited operands
    {"NegativeDifference", ptSubtraction, "3", "10", -7, "3 - 10 = -7"},
    {"FloatingDifference", ptSubtraction, "7.5", "2", 5.5, "7.5 - 2 = 5.5"},
    {"FloatingQuarter", ptSubtraction, "0.5", ".25", 0.25, "0.5 - .25 = 0.25"},
    {"FloatingToWhole", ptSubtraction, "2.5", "0.5", 2, "2.5 - 0.5 = 2"},
    {"PointOnlyInSecondStaysInteger", ptSubtraction, "9", "4", 5, "9 - 4 = 5"},
    {"DenormalDifference", ptSubtraction, "3.0E-308", "1.0E-308", 2e-308, "3.0E-308 - 1.0E-308 = 2E-308"},
    {"DenormalDifferenceOfTwoTinyValues", ptSubtraction, "1.5E-323", "0.5E-323", 9.8813129168249309e-324,
     "1.5E-323 - 0.5E-323 = 9.88131291682493E-324"},
    // wrapping arithmetic
    {"SumWrapsIn32Bits", ptAddition, "2147483647", "1", -2147483648.0, "2147483647 + 1 = -2147483648"},
    {"DifferenceWrapsIn32Bits", ptSubtraction, "-2147483648", "1", 2147483647,
     "-2147483648 - 1 = 2147483647"},
    {"ProductBeyond32Bits", ptMultiplication, "99999", "99999", 9999800001.0, "99999 x 99999 = 9999800001"},
    {"ProductWrapsIn64Bits", ptMultiplication, "9223372036854775807", "2", -2,
     "9223372036854775807 x 2 = -2"},
    {"ProductOf64BitOperands", ptMultiplication, "4294967296", "4294967296", 0, "4294967296 x 4294967296 = 0"},
    {"ProductRoundedToDouble", ptMultiplication, "3037000499", "3037000499", 9223372030926249001.0,
     "3037000499 x 3037000499 = 9.22337203092625E18"},
    // the quotient that does not fit wraps; negative operands divide towards zero
    {"SmallestByMinusOne", ptDivision, "-2147483648", "-1", -2147483648.0, "-2147483648 \xF7 -1 = -2147483648"},
    {"NegativeDividend", ptDivision, "-17", "5", -3, "-17 \xF7 5 = -3 remainder -2"},
};

INSTANTIATE_TEST_SUITE_P(Lines, WorkedLines, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

// Unlike DivisionQuotient, the remainder call only returns its value (2 for 17 / 5) and leaves the
// last-answer line untouched.
TEST(DivisionRemainder, WritesNothing)
{
    TMemorySheet sheet;
    sheet.type = ptDivision;
    sheet.SetBlock('A', "17", "5");
    sheet.lastAnswer = "before";
    EXPECT_EQ(DivisionRemainder(sheet.Block('A')), 2);
    EXPECT_EQ(sheet.lastAnswer, "before");
}

// Failures write nothing; the message quotes the text the conversion met first.
struct FailureCase {
    const char *name;
    int type;
    const char *first;
    const char *second;
    const char *message;
};

class WorkedFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(WorkedFailures, RaiseAndWriteNothing)
{
    const FailureCase c = GetParam();
    TMemorySheet sheet;
    sheet.type = c.type;
    sheet.SetBlock('E', c.first, c.second);
    // A marker value, so the test can show that a failed working writes no line at all.
    sheet.lastAnswer = "unchanged";
    try {
        (void)Work(sheet, c.type, 'E');
        FAIL() << "expected a failure";
    } catch (const Exception &error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(sheet.lastAnswer, "unchanged");
}

// "$0" converts as a hex zero and so divides by zero, while a bare "x10" does not convert. An
// exponent of 400 converts and then overflows, but an exponent of 5000 already fails as a
// conversion.
static const FailureCase failureCases[] = {
    // conversion order: first then second for addition and subtraction...
    {"AdditionQuotesFirst", ptAddition, "a", "b", "'a' is not a valid integer value"},
    {"SubtractionQuotesFirst", ptSubtraction, "", "b", "'' is not a valid integer value"},
    {"AdditionBadSecond", ptAddition, "1", " 2 ", "' 2 ' is not a valid integer value"},
    // ...second then first for multiplication and division
    {"MultiplicationQuotesSecond", ptMultiplication, "a", "b", "'b' is not a valid integer value"},
    {"MultiplicationBareX", ptMultiplication, "x10", "2", "'x10' is not a valid integer value"},
    {"DivisionQuotesSecond", ptDivision, "a", "b", "'b' is not a valid integer value"},
    {"DivisionByZero", ptDivision, "17", "0", "Division by zero"},
    {"DivisionByHexZero", ptDivision, "17", "$0", "Division by zero"},
    // the floating branch
    {"FloatingBadSecond", ptSubtraction, "7.5", "2,5", "'2,5' is not a valid floating point value"},
    {"FloatingOverflow", ptSubtraction, "1.5e400", "2", "Floating point overflow"},
    {"FloatingOverflowNegative", ptSubtraction, "-1.5e400", "2", "Floating point overflow"},
    {"FloatingBeyondExtended", ptSubtraction, "1.0e5000", "2", "'1.0e5000' is not a valid floating point value"},
};

INSTANTIATE_TEST_SUITE_P(Failures, WorkedFailures, testing::ValuesIn(failureCases),
                         [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// The floating branch is chosen by a literal full stop, whatever the separator in force.
TEST(WorkedResult, FloatingBranchWithCommaSeparator)
{
    // The comma separator holds only for this test; only non-aborting EXPECT checks come before
    // the reset, so the reset is always reached.
    SetDecimalSeparator(',');
    TMemorySheet sheet;
    sheet.type = ptSubtraction;
    sheet.SetBlock('A', "7.5", "2");
    // The inner handler checks the message and then rethrows, so EXPECT_THROW still sees the
    // EConvertError.
    EXPECT_THROW(
        {
            try {
                WorkedResult(sheet.Block('A'));
            } catch (const EConvertError &error) {
                EXPECT_STREQ(error.what(), "'7.5' is not a valid floating point value");
                throw;
            }
        },
        EConvertError);

    sheet.SetBlock('A', "7,5", "2");
    // Without a full stop the integer branch is taken, and it rejects the comma.
    EXPECT_THROW(WorkedResult(sheet.Block('A')), EConvertError) << "no point: the integer branch";

    // The first operand's point picks the floating branch; the test requires only that this pair
    // fails.
    sheet.SetBlock('A', "7.", "0,5");
    EXPECT_THROW(WorkedResult(sheet.Block('A')), EConvertError);
    // Restores the full stop that the other tests expect.
    SetDecimalSeparator('.');
}
