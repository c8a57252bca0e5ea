// Dealing a sheet: the invariants of a fresh sheet for every practice type and pair of digit
// counts, the nested lowering of the second count, and a deal that fails half-way.

#include <gtest/gtest.h>

#include <string>

#include "memory_sheet.h"
#include "practice/practice.h"

using namespace practice;

namespace {

// True only for a non-empty run of ASCII decimal digits, so an empty operand fails every check
// that uses it.
bool AllDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

TEST(MakeNumberText, GivesExactlyTheCountWithoutLeadingZero)
{
    // A fixed seed makes the 1,800 draws (nine counts, 200 each) the same on every run.
    RandSeed(7);
    for (int count = 1; count <= 9; ++count) {
        for (int draw = 0; draw < 200; ++draw) {
            const std::string text = MakeNumberText(count);
            ASSERT_EQ(text.size(), static_cast<std::size_t>(count)) << text;
            ASSERT_TRUE(AllDigits(text)) << text;
            ASSERT_NE(text.front(), '0') << text;
        }
    }
}

TEST(MakeNumberText, OneDigitCoversOneToNineUniformly)
{
    RandSeed(11);
    // Indexed by digit value; slot 0 is kept only to show that a leading zero never comes up.
    int seen[10] = {};
    constexpr int draws = 90000;
    for (int i = 0; i < draws; ++i)
        ++seen[MakeNumberText(1)[0] - '0'];
    EXPECT_EQ(seen[0], 0);
    for (int digit = 1; digit <= 9; ++digit) {
        // With 90,000 draws each digit expects 10,000; the bounds are 10000 * 9 / 10 = 9000 and
        // 10000 * 11 / 10 = 11000, so each count must lie within 10% of its even share.
        EXPECT_GT(seen[digit], draws / 9 * 9 / 10) << digit;
        EXPECT_LT(seen[digit], draws / 9 * 11 / 10) << digit;
    }
}

TEST(MakeNumberText, CountsOutsideTheUsualRange)
{
    // Zero, negative and most-negative counts all give an empty text rather than a failure.
    EXPECT_EQ(MakeNumberText(0), "");
    EXPECT_EQ(MakeNumberText(-5), "");
    EXPECT_EQ(MakeNumberText(INT32_MIN), "");
    // A count typed far beyond 6 must not exhaust memory: it is capped.
    EXPECT_EQ(MakeNumberText(INT32_MAX).size(), static_cast<std::size_t>(MaxNumberDigits));
}

TEST(MakeNumberText, SameSeedRepeatsTheDeal)
{
    RandSeed(42);
    // Two draws are joined so that the whole sequence after the seed is compared, not just its
    // first value.
    const std::string first = MakeNumberText(6) + MakeNumberText(6);
    RandSeed(42);
    EXPECT_EQ(MakeNumberText(6) + MakeNumberText(6), first);
}

// Every practice type with every pair of digit counts 1..6, over several seeds.
struct DealCase {
    int type;
    int firstDigits;
    int secondDigits;
};

class DealInvariants : public testing::TestWithParam<DealCase> {};

TEST_P(DealInvariants, FreshSheetHoldsTheRules)
{
    const DealCase c = GetParam();
    // Subtraction and division keep the first operand at least the second, so their second count
    // is capped at the first. For example, subtraction with 2 over 5 expects 2, while addition
    // with 2 over 5 keeps 5.
    const bool ordered = c.type == ptSubtraction || c.type == ptDivision;
    const int expectedSecond = ordered && c.secondDigits > c.firstDigits ? c.firstDigits : c.secondDigits;
    // Twenty seeds for each of the 144 cases gives 2,880 deals in all.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandSeed(seed);
        TMemorySheet sheet;
        sheet.type = c.type;
        sheet.firstDigits = std::to_string(c.firstDigits);
        sheet.secondDigits = std::to_string(c.secondDigits);
        // Block C, its mark, the last answer and the score start out stale, so the checks below
        // show what a deal resets and what it leaves alone.
        sheet.SetBlock('C', "1", "2", "99", "7");
        sheet.marks['C'] = bmWrong;
        sheet.lastAnswer = "old line";
        sheet.scoreLine = "Score: 1 from 2 [ 50% ]";

        GenerateSheet(sheet);

        // The lowered count is read back from the sheet, so the lowering must be written into the
        // field, not just used for the deal.
        EXPECT_EQ(sheet.SecondDigits(), expectedSecond);
        for (char letter : BlockLetters) {
            const std::string first = sheet.Text(letter, TBlockField::First);
            const std::string second = sheet.Text(letter, TBlockField::Second);
            ASSERT_EQ(first.size(), static_cast<std::size_t>(c.firstDigits)) << letter;
            ASSERT_EQ(second.size(), static_cast<std::size_t>(expectedSecond)) << letter;
            ASSERT_TRUE(AllDigits(first) && first[0] != '0') << first;
            ASSERT_TRUE(AllDigits(second) && second[0] != '0') << second;
            if (ordered) {
                // std::stoi is enough here because at most six digits always fit in an int.
                ASSERT_GE(std::stoi(first), std::stoi(second)) << letter;
            }
            // Each block's answer is emptied and its remainder set to "0", whatever it held
            // before.
            EXPECT_EQ(sheet.Text(letter, TBlockField::Answer), "");
            EXPECT_EQ(sheet.Text(letter, TBlockField::Remainder), "0");
            EXPECT_EQ(sheet.marks[letter], bmNone);
        }
        EXPECT_EQ(sheet.lastAnswer, "");
        EXPECT_EQ(sheet.scoreLine, "Score: 1 from 2 [ 50% ]") << "a deal never touches the score";
        // At least one focus move, because a nested deal adds its own.
        EXPECT_GE(sheet.focusMoves, 1);
        EXPECT_EQ(sheet.events.back(), "focus") << "the deal ends by moving the focus";
    }
}

// Four types times six by six counts gives 144 cases; the loop needs ptAddition to ptDivision to
// be consecutive values.
static std::vector<DealCase> AllDealCases()
{
    std::vector<DealCase> cases;
    for (int type = ptAddition; type <= ptDivision; ++type)
        for (int first = 1; first <= 6; ++first)
            for (int second = 1; second <= 6; ++second)
                cases.push_back({type, first, second});
    return cases;
}

static std::string DealCaseName(const testing::TestParamInfo<DealCase> &info)
{
    // Indexed by the type value itself, so this matches only while ptAddition to ptDivision are 0
    // to 3 in this order.
    static const char *const names[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    // The result is a name such as "Subtraction_2_over_4", made only of letters, digits and
    // underscores, which gtest accepts as a test name.
    return std::string(names[info.param.type]) + "_" + std::to_string(info.param.firstDigits) + "_over_" +
           std::to_string(info.param.secondDigits);
}

INSTANTIATE_TEST_SUITE_P(EveryTypeAndCount, DealInvariants, testing::ValuesIn(AllDealCases()), DealCaseName);

TEST(GenerateSheet, EqualOperandsAreAllowedInSubtraction)
{
    // With one digit each, some blocks over many deals must hold equal operands.
    RandSeed(3);
    TMemorySheet sheet;
    sheet.type = ptSubtraction;
    bool sawEqual = false;
    // The same sheet is dealt again and again; the loop stops at the first equal pair or after 50
    // deals.
    for (int deal = 0; deal < 50 && !sawEqual; ++deal) {
        GenerateSheet(sheet);
        for (char letter : BlockLetters)
            sawEqual |= sheet.Text(letter, TBlockField::First) == sheet.Text(letter, TBlockField::Second);
    }
    EXPECT_TRUE(sawEqual);
}

// Subtraction with 2 over 4: the second count drops to 2 through its field, whose change event
// deals from inside the running deal; the outer deal then finishes and deals again.
TEST(GenerateSheet, LoweringTheSecondCountDealsAgainFromInside)
{
    RandSeed(5);
    TMemorySheet sheet;
    sheet.type = ptSubtraction;
    sheet.firstDigits = "2";
    sheet.secondDigits = "4";
    GenerateSheet(sheet);

    // The lowered count is written back into the field text.
    EXPECT_EQ(sheet.secondDigits, "2");
    EXPECT_EQ(sheet.deals, 1) << "one nested deal through the change event";
    // The only "SetSecondDigits" event comes before any focus, so the count is lowered before any
    // focus move. The inner deal's focus is recorded before the outer deal's.
    const std::vector<std::string> expected = {"SetSecondDigits 2", "focus", "focus"};
    EXPECT_EQ(sheet.events, expected) << "inner deal finishes first, then the outer one";
    for (char letter : BlockLetters)
        EXPECT_EQ(sheet.Text(letter, TBlockField::Second).size(), 2u);
}

TEST(GenerateSheet, AdditionAndMultiplicationKeepUnequalCounts)
{
    // No seed is set: only the sizes and the events are checked, not the digits.
    for (int type : {ptAddition, ptMultiplication}) {
        TMemorySheet sheet;
        sheet.type = type;
        sheet.firstDigits = "1";
        sheet.secondDigits = "6";
        GenerateSheet(sheet);
        EXPECT_EQ(sheet.secondDigits, "6");
        EXPECT_EQ(sheet.Text('J', TBlockField::Second).size(), 6u);
        // No "SetSecondDigits" event appears, so for these types the count is never written back,
        // even when the second count is larger.
        EXPECT_TRUE(sheet.events == std::vector<std::string>{"focus"});
    }
}

// Counts the learner is still typing: read unclamped, so operands may be empty or too long.
TEST(GenerateSheet, CountBeyondThirtyTwoBitsFailsPartWayInSubtraction)
{
    // Eleven digits are more than 2147483647 can hold, so converting block A's operands for the
    // ordering check fails on the very first block.
    RandSeed(9);
    TMemorySheet sheet;
    sheet.type = ptSubtraction;
    sheet.firstDigits = "11";
    sheet.secondDigits = "11";
    try {
        GenerateSheet(sheet);
        FAIL() << "an eleven-digit operand cannot be read back as a 32-bit integer";
    } catch (const EConvertError &error) {
        const std::string first = sheet.Text('A', TBlockField::First);
        // The message quotes block A's first operand exactly as it was dealt.
        EXPECT_EQ(std::string(error.what()), "'" + first + "' is not a valid integer value");
    }
    EXPECT_EQ(sheet.Text('A', TBlockField::First).size(), 11u);
    // Block B still holds its starting "0", so the deal stopped after writing block A's first
    // operand.
    EXPECT_EQ(sheet.Text('B', TBlockField::First), "0") << "the rest of the sheet stays as it was";
    EXPECT_EQ(sheet.Text('A', TBlockField::Answer), "");
    EXPECT_EQ(sheet.focusMoves, 0) << "a failed deal does not move the focus";
}

TEST(GenerateSheet, CountOfZeroFailsOnTheEmptyOperandInDivision)
{
    TMemorySheet sheet;
    sheet.type = ptDivision;
    sheet.firstDigits = "0";
    sheet.secondDigits = "5"; // lowered to 0, which the field clamps to 1: a change, so one nested deal
    try {
        GenerateSheet(sheet);
        FAIL() << "an empty first operand cannot be compared";
    } catch (const EConvertError &error) {
        // A count of 0 deals an empty first operand, and the message quotes that empty text.
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    // Lowering to 0 is clamped by the field to 1, which is written back.
    EXPECT_EQ(sheet.secondDigits, "1");
    EXPECT_EQ(sheet.deals, 1) << "the nested deal sets 1 again, which changes nothing";
    EXPECT_EQ(sheet.focusMoves, 0);
}

TEST(GenerateSheet, AdditionDealsEmptyAndLongOperandsWithoutConverting)
{
    TMemorySheet sheet;
    // A negative count deals empty operands and a huge count is capped. Addition never converts
    // its operands, so neither case fails.
    sheet.firstDigits = "-3";
    sheet.secondDigits = "2147483647";
    GenerateSheet(sheet);
    EXPECT_EQ(sheet.Text('A', TBlockField::First), "");
    EXPECT_EQ(sheet.Text('A', TBlockField::Second).size(), static_cast<std::size_t>(MaxNumberDigits));
    EXPECT_EQ(sheet.focusMoves, 1);
}

TEST(OperatorSign, OneSignPerType)
{
    EXPECT_EQ(OperatorSign(ptAddition), "+");
    EXPECT_EQ(OperatorSign(ptSubtraction), "-");
    EXPECT_EQ(OperatorSign(ptMultiplication), "x");
    // The division sign is the single byte 0xF7, the Windows-1252 form of "÷".
    EXPECT_EQ(OperatorSign(ptDivision), "\xF7");
}
