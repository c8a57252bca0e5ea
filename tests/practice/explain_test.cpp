// Explaining a judged block: one explanation for one answer, nothing said twice in a step, the
// same mistake counted on the sheet only where it is the same mistake.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/practice.h"

using namespace practice;

namespace {

std::string Said(const TToldAt &told) { return English(told.heading, told.words); }

// Everything said about the learner's answer, step by step.
std::vector<std::string> AllSaid(const TExplanation &e)
{
    std::vector<std::string> out;
    for (const TToldAt &told : e.told)
        if (!told.words.empty())
            out.push_back(Said(told));
    return out;
}

TEST(Explain, ARightAnswerOpensOnTheWholeWorkingAndSaysNothing)
{
    const TExplanation e = Explain({ptAddition, "47", "85", "132", "", true}, {}, Schools().front());
    EXPECT_EQ(e.opening, e.working.steps.size());
    EXPECT_TRUE(AllSaid(e).empty());
    EXPECT_TRUE(e.mistake.id.empty());
}

// 954 - 449 answered 515: the ones were taken smaller from larger; the tens digit is the first
// wrong one. The window opens where the mistake shows and says it; the tens say only what the
// answer has there, no hint of another story ("the 1 that this column lent").
TEST(Explain, OneAnswerGetsOneExplanation)
{
    const TExplanation e = Explain({ptSubtraction, "954", "449", "515", "", false}, {}, Schools().front());
    ASSERT_EQ(e.mistake.id, "sub.smaller-from-larger");
    EXPECT_EQ(e.opening, e.mistake.step);
    const std::vector<std::string> said = AllSaid(e);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("You took 4 from 9"), std::string::npos) << said[0];
    EXPECT_EQ(said[1], "Your answer has 1 here; the right digit is 0.");
    for (const std::string &s : said)
        EXPECT_EQ(s.find("Did you"), std::string::npos) << s;
    // Without a named mistake the wrong digit keeps its hint.
    const TExplanation unexplained = Explain({ptSubtraction, "954", "449", "415", "", false}, {}, Schools().front());
    EXPECT_TRUE(unexplained.mistake.id.empty());
    EXPECT_EQ(unexplained.opening, unexplained.wrong.step);
    EXPECT_NE(Said(unexplained.told[unexplained.wrong.step]).find("Did you"), std::string::npos);
}

// No sentence of the learner's is one the step already says, and no heading is said twice.
TEST(Explain, NothingIsSaidTwiceInAStep)
{
    for (const char *code : {"en_US", "en_GB", "de", "de_AT", "fr", "es", "nl", "ru"}) {
        SCOPED_TRACE(code);
        for (const TJudgedBlock &block : {TJudgedBlock{ptDivision, "618", "6", "13", "0", false},
                                          TJudgedBlock{ptDivision, "4012", "4", "13", "0", false},
                                          TJudgedBlock{ptAddition, "47", "85", "122", "", false},
                                          TJudgedBlock{ptSubtraction, "503", "278", "335", "", false}}) {
            const TExplanation e = Explain(block, {}, *FindSchool(code));
            for (std::size_t s = 0; s < e.told.size(); ++s) {
                const TStep &step = e.working.steps[s];
                for (const TText &text : e.told[s].words)
                    for (const TText &own : step.words)
                        EXPECT_NE(English(text), English(own)) << block.first << " step " << s;
                if (Headed(e.told[s].heading) && Headed(step.heading)) {
                    EXPECT_NE(English(e.told[s].heading), English(step.heading));
                }
            }
        }
    }
}

// The same mistake on the sheet: counted on the school's own paper; two slips of different
// facts are not the same mistake, nor is another mistake, a right block or another type.
TEST(Explain, TheSameMistakeElsewhereIsTheSameMistake)
{
    const std::vector<TJudgedBlock> sheet = {
        {ptAddition, "36", "27", "53", "", false},  // carry forgotten too
        {ptAddition, "58", "67", "115", "", false}, // carry forgotten too
        {ptAddition, "47", "85", "22", "", false},  // never carried: another mistake
        {ptAddition, "36", "27", "63", "", true},   // right
        {ptSubtraction, "52", "17", "45", "", false},
    };
    const TExplanation e = Explain({ptAddition, "47", "85", "122", "", false}, sheet, Schools().front());
    EXPECT_EQ(e.mistake.id, "add.carry-forgotten");
    EXPECT_EQ(e.sameElsewhere, 2);
    // 8 + 7 = 14 and 2 + 3 = 6 are slips of two facts, not one mistake made twice.
    const std::vector<TJudgedBlock> slips = {{ptAddition, "12", "23", "36", "", false}};
    const TExplanation slip = Explain({ptAddition, "8", "7", "14", "", false}, slips, Schools().front());
    EXPECT_EQ(slip.mistake.id, "add.fact-slip");
    EXPECT_EQ(slip.sameElsewhere, 0);
}

} // namespace
