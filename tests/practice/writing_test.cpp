// Writing the working on the paper: the right working typed square by square in every school,
// each catalogue mistake's working typed until the mistake is named, the nudges, the hints, and
// moving the frame.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "practice/practice.h"
#include "practice/writing.h"

using namespace practice;

namespace {

struct TProblem {
    TPracticeType type;
    const char *first;
    const char *second;
};

// Every operation with carries, lending past 0s, rows with 0 digits, quotient 0s and remainders,
// up to six digits each.
const TProblem kProblems[] = {
    {ptAddition, "47", "85"},          {ptAddition, "7", "5"},           {ptAddition, "999999", "1"},
    {ptAddition, "3", "804217"},       {ptSubtraction, "52", "17"},      {ptSubtraction, "904", "237"},
    {ptSubtraction, "100000", "1"},    {ptSubtraction, "17", "52"},      {ptSubtraction, "503", "278"},
    {ptMultiplication, "347", "6"},    {ptMultiplication, "347", "208"}, {ptMultiplication, "999999", "999999"},
    {ptMultiplication, "7", "100000"}, {ptDivision, "975", "4"},         {ptDivision, "618", "6"},
    {ptDivision, "47", "5"},           {ptDivision, "5", "7"},           {ptDivision, "999999", "123456"},
    {ptDivision, "100000", "7"},       {ptDivision, "704", "32"},
};

// Types `text` into the framed square, up to its first wrong digit; the last judgement.
TJudgement TypeText(TWritingPaper &paper, const std::string &text)
{
    TJudgement last;
    for (const char c : text)
        if ((last = paper.Type(c)).verdict == TVerdict::Wrong)
            break;
    return last;
}

std::string Said(const TJudgement &j) { return English(j.heading, j.words); }

// What a mistaken working writes in the learner's squares, by role, column and how many of the
// same come before; its remainder digit by digit (a remainder of 0 writes no squares on the paper
// of its own, but the learner with the mistake writes 0 in the right working's).
std::map<std::tuple<TMarkRole, int, int>, std::string> Keyed(const TWorking &mistaken)
{
    std::map<std::tuple<TMarkRole, int, int>, std::string> keyed;
    for (const TSquare &s : WritableSquares(mistaken))
        keyed[{s.role, s.column, s.occurrence}] = s.right;
    for (std::size_t i = 0; i < mistaken.remainder.size(); ++i)
        keyed[{TMarkRole::Remainder, static_cast<int>(i), 0}] = std::string(1, mistaken.remainder[i]);
    return keyed;
}

// Types the squares of `mistaken` (by role, column and how many come before) on the right
// working's paper in the school's order, leaving empty those it does not write, up to its first
// wrong digit: that digit's judgement; a judgement of Empty verdict when every square agrees.
TJudgement TypeMistake(const TWorking &right, const TWorking &mistaken)
{
    const auto keyed = Keyed(mistaken);
    TWritingPaper paper(right);
    for (std::size_t i = 0; i < paper.Squares().size(); ++i) {
        const TSquare &s = paper.Squares()[i];
        const auto found = keyed.find({s.role, s.column, s.occurrence});
        if (found == keyed.end())
            continue; // the learner with the mistake leaves it empty
        paper.MoveTo(i);
        const TJudgement j = TypeText(paper, found->second);
        if (j.verdict == TVerdict::Wrong)
            return j;
    }
    return {};
}


TEST(WritingPaper, TheRightWorkingTypedInTheSchoolsOrderIsRightAtEverySquare)
{
    for (const TSchool &school : Schools())
        for (const TProblem &p : kProblems) {
            SCOPED_TRACE(std::string(school.code) + " " + p.first + " " + OperatorSign(p.type) + " " + p.second);
            TWritingPaper paper(WorkWritten(p.type, p.first, p.second, school));
            const auto &squares = paper.Squares();
            ASSERT_FALSE(squares.empty());
            for (std::size_t i = 0; i < squares.size(); ++i) {
                ASSERT_EQ(paper.Current(), i);
                const TJudgement j = TypeText(paper, squares[i].right);
                EXPECT_EQ(j.verdict, TVerdict::Right) << i;
                EXPECT_TRUE(j.words.empty());
                // Every square stands on the paper, on a mark of the right working.
                EXPECT_LT(squares[i].x, paper.Working().paperColumns);
                EXPECT_LT(squares[i].y, paper.Working().paperRows);
                if (i > 0) {
                    EXPECT_LE(squares[i - 1].step, squares[i].step);
                }
            }
            EXPECT_EQ(paper.Current(), squares.size());
            EXPECT_TRUE(paper.Done());
            EXPECT_EQ(paper.Answer(), paper.Working().result);
            if (p.type == ptDivision) {
                EXPECT_EQ(paper.Remainder(), paper.Working().remainder);
            }
            EXPECT_EQ(FindWrongDigit(paper.Working(), paper.Answer(), paper.Remainder()).at, TWrongAt::Nothing);
            EXPECT_EQ(paper.RightFirstTime(), static_cast<int>(squares.size()));
            EXPECT_EQ(paper.HintsUsed(), 0);
        }
}

TEST(WritingPaper, TheSquaresAreWhatTheLearnerWritesNotTheProblemOrTheLayout)
{
    // 47 + 85 on the United States paper: the ones, the carry, the tens, the last carry.
    TWritingPaper sum(WorkWritten(ptAddition, "47", "85"));
    std::vector<std::tuple<TMarkRole, int, std::string>> got;
    for (const TSquare &s : sum.Squares())
        got.emplace_back(s.role, s.column, s.right);
    const std::vector<std::tuple<TMarkRole, int, std::string>> want = {
        {TMarkRole::Result, 0, "2"}, {TMarkRole::Carry, 1, "1"}, {TMarkRole::Result, 1, "3"},
        {TMarkRole::Carry, 2, "1"},  {TMarkRole::Result, 2, "1"}};
    EXPECT_EQ(got, want);
    // Kept in mind where the school keeps its carries in mind: no carry squares in Germany's
    // multiplication, where the United States paper has them.
    const auto carries = [](const char *school) {
        int count = 0;
        for (const TSquare &s : TWritingPaper(WorkWritten(ptMultiplication, "347", "6", *FindSchool(school))).Squares())
            count += s.role == TMarkRole::Carry ? 1 : 0;
        return count;
    };
    EXPECT_EQ(carries("de"), 0);
    EXPECT_EQ(carries("en_US"), 2);
    // A long division writes quotient digit, product, difference, digit brought down, from the left.
    TWritingPaper division(WorkWritten(ptDivision, "975", "4", *FindSchool("de")));
    std::string order;
    for (const TSquare &s : division.Squares())
        order += s.right;
    EXPECT_EQ(order.substr(0, 5), "28174");
}

// The mistakes of the catalogue's examples, typed on the United States paper: named on the very
// square where the learner's squares first leave the right working.
TEST(WritingPaper, EachMistakesWorkingTypedNamesItAtItsFirstDifferingSquare)
{
    struct TCase {
        TProblem problem;
        const char *school;
        const char *id;
    };
    const TCase cases[] = {
        {{ptAddition, "47", "85"}, "en_US", "add.carry-forgotten"},
        {{ptAddition, "36", "27"}, "en_US", "add.carry-added-twice"},
        {{ptSubtraction, "52", "17"}, "en_US", "sub.smaller-from-larger"},
        {{ptSubtraction, "50", "23"}, "en_US", "sub.zero-minus-n-is-n"},
        {{ptSubtraction, "52", "17"}, "fr", "sub.one-in-same-column"},
        {{ptMultiplication, "123", "45"}, "en_US", "mul.carry-forgotten"},
        {{ptMultiplication, "347", "6"}, "en_US", "mul.carry-added-first"},
        {{ptDivision, "47", "5"}, "de", "div.last-digit-too-small"},
        {{ptDivision, "47", "5"}, "de", "div.remainder-left-out"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.school);
        const TWorking right = WorkWritten(c.problem.type, c.problem.first, c.problem.second, *FindSchool(c.school));
        bool typed = false;
        for (const TMistakeRow &row : Mistakes()) {
            if (row.id != c.id || !BelongsTo(row, right))
                continue;
            const TMistake turned = TurnedMistake(right, row, 0, 0);
            ASSERT_EQ(turned.id, row.id);
            const TJudgement j = TypeMistake(right, turned.mistaken);
            EXPECT_EQ(j.verdict, TVerdict::Wrong);
            EXPECT_EQ(j.mistake, c.id);
            EXPECT_EQ(Said(j), English(turned.heading, turned.words));
            typed = true;
            break;
        }
        EXPECT_TRUE(typed);
    }
}

// In every school, every mistake of its methods typed as far as its first differing square is
// named there (by itself or by one the catalogue names before it that writes the same squares).
TEST(WritingPaper, EveryMistakeTypedInEverySchoolIsNamedNeverNudged)
{
    const TProblem problems[] = {
        {ptAddition, "47", "85"},       {ptAddition, "36", "27"},    {ptSubtraction, "904", "237"},
        {ptSubtraction, "503", "278"},  {ptSubtraction, "52", "17"}, {ptMultiplication, "347", "26"},
        {ptMultiplication, "581", "57"}, {ptDivision, "975", "4"},   {ptDivision, "618", "6"},
        {ptDivision, "47", "5"},        {ptDivision, "645", "5"},
    };
    int named = 0;
    for (const TSchool &school : Schools())
        for (const TProblem &p : problems) {
            const TWorking right = WorkWritten(p.type, p.first, p.second, school);
            for (const TMistakeRow &row : Mistakes()) {
                if (!BelongsTo(row, right))
                    continue;
                const TMistake turned = TurnedMistake(right, row, 0, 0);
                if (turned.id.empty())
                    continue;
                SCOPED_TRACE(std::string(school.code) + " " + p.first + " " + OperatorSign(p.type) + " " + p.second + " " +
                             std::string(row.id));
                const TJudgement j = TypeMistake(right, turned.mistaken);
                if (j.verdict != TVerdict::Wrong)
                    continue; // an omission only: nothing on the paper differs
                EXPECT_FALSE(j.mistake.empty());
                EXPECT_FALSE(j.words.empty());
                ++named;
            }
        }
    EXPECT_GT(named, 0);
}

TEST(WritingPaper, AWrongDigitNoMistakeWritesGetsTheNudgeOfItsKindAndKeepsTheFrame)
{
    struct TCase {
        TProblem problem;
        std::string typed; // the squares typed right before the wrong one
        char wrong;
        const char *said;
    };
    const TCase cases[] = {
        {{ptAddition, "47", "85"}, "", '9', "Ones: Add this column again, with its carry: write the ones digit of the sum."},
        {{ptAddition, "47", "85"}, "2", '7', "Ones: Check the carry: it is the tens of the column before."},
        {{ptDivision, "975", "4"}, "", '7', "How many times does the divisor go in? Check with the times table."},
    };
    for (const TCase &c : cases) {
        TWritingPaper paper(WorkWritten(c.problem.type, c.problem.first, c.problem.second));
        TypeText(paper, c.typed);
        const std::size_t at = paper.Current();
        const TJudgement j = paper.Type(c.wrong);
        EXPECT_EQ(j.verdict, TVerdict::Wrong);
        EXPECT_TRUE(j.mistake.empty());
        EXPECT_EQ(Said(j), c.said);
        EXPECT_EQ(paper.Current(), at);
        EXPECT_EQ(paper.Verdict(at), TVerdict::Wrong);
        // Written again right, the square is right but no longer right at the first try.
        EXPECT_EQ(paper.Type(paper.Squares()[at].right[0]).verdict, TVerdict::Right);
        EXPECT_EQ(paper.RightFirstTime(), static_cast<int>(c.typed.size()));
    }
}

TEST(WritingPaper, HintsSayWhatTheSquareIsForThenTheStepThenShowTheDigit)
{
    TWritingPaper paper(WorkWritten(ptAddition, "47", "85"));
    paper.Type('2');
    ASSERT_EQ(paper.Squares()[paper.Current()].role, TMarkRole::Carry);
    EXPECT_FALSE(paper.HintOffered());
    paper.Type('5');
    paper.Type('6');
    EXPECT_TRUE(paper.HintOffered());
    const THint first = paper.Hint();
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(English(first.heading, first.words), "Ones: This square is for the carry into the next column.");
    EXPECT_FALSE(paper.HintOffered());
    const THint second = paper.Hint();
    EXPECT_EQ(second.level, 2);
    const TStep &step = paper.Working().steps[paper.Squares()[1].step];
    EXPECT_EQ(English(second.heading, second.words), English(step.heading, step.words));
    const THint third = paper.Hint();
    EXPECT_EQ(third.level, 3);
    EXPECT_EQ(paper.Written(1), "1");
    EXPECT_EQ(paper.Verdict(1), TVerdict::Shown);
    EXPECT_EQ(paper.Current(), 2u);
    EXPECT_EQ(paper.HintsUsed(), 3);
    TypeText(paper, "311");
    EXPECT_TRUE(paper.Done());
    EXPECT_EQ(paper.Answer(), "132");
    EXPECT_EQ(paper.RightFirstTime(), 4);
    // A quotient digit is counted from the left.
    TWritingPaper division(WorkWritten(ptDivision, "975", "4"));
    TypeText(division, "2");
    std::size_t second_digit = 0;
    while (division.Squares()[second_digit].role != TMarkRole::Quotient || division.Squares()[second_digit].right != "4")
        ++second_digit;
    division.MoveTo(second_digit);
    const THint quotient = division.Hint();
    EXPECT_EQ(English(quotient.heading, quotient.words).find("This square is for digit 2 of the quotient."), 0u);
}

TEST(WritingPaper, TheFrameMovesByArrowClickBackspaceAndDelete)
{
    TWritingPaper paper(WorkWritten(ptAddition, "47", "85"));
    const auto &s = paper.Squares(); // result ones, carry, result tens, result hundreds
    paper.Move(-1, 0);
    EXPECT_EQ(paper.Current(), 2u); // left of the ones: the tens of the result
    paper.Move(0, -1);
    EXPECT_EQ(paper.Current(), 1u); // above it: the carry
    paper.Move(0, -1);
    EXPECT_EQ(paper.Current(), 1u); // nothing above
    paper.MoveTo(0);
    paper.Type('2');
    paper.Type('1');
    EXPECT_EQ(paper.Written(1), "1");
    paper.Back(); // frames the carry and clears it
    EXPECT_EQ(paper.Current(), 1u);
    EXPECT_EQ(paper.Written(1), "");
    paper.MoveTo(0);
    paper.Clear();
    EXPECT_EQ(paper.Verdict(0), TVerdict::Empty);
    paper.MoveTo(s.size()); // off the paper: ignored
    EXPECT_EQ(paper.Current(), 0u);
    paper.Type('x'); // not a digit: nothing written
    EXPECT_EQ(paper.Written(0), "");
    // A two-digit new value is right so far after its first digit.
    TWritingPaper lend(WorkWritten(ptSubtraction, "52", "17"));
    std::size_t i = 0;
    while (lend.Squares()[i].right.size() < 2)
        ++i;
    lend.MoveTo(i);
    EXPECT_EQ(lend.Type(lend.Squares()[i].right[0]).verdict, TVerdict::Partly);
    EXPECT_EQ(lend.Type(lend.Squares()[i].right[1]).verdict, TVerdict::Right);
}

TEST(WritingPaper, AProblemNotWorkedHasNoSquares)
{
    TWritingPaper paper(WorkWritten(ptDivision, "12", "0"));
    EXPECT_TRUE(paper.Squares().empty());
    EXPECT_FALSE(paper.Done());
    EXPECT_EQ(paper.Type('1').verdict, TVerdict::Empty);
    paper.Move(1, 0);
    paper.Back();
    EXPECT_EQ(paper.Hint().level, 0);
}

} // namespace
