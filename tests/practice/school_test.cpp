// The schools' conventions: finding a school's row from a code or a desktop's region, each
// region inheriting from its language, and worked problems set out as each school writes them
// (the checks against the sheet's verdict for every school are with the written method's).

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "practice/practice.h"
#include "squares.h"

using namespace practice;

namespace {

// Turns a FindSchool result into text so that a failed lookup can be written in a table as
// "(none)" and compared like any row's code; a null pointer is never dereferenced here.
std::string CodeOf(const TSchool *school) { return school ? std::string(school->code) : "(none)"; }

// ---- Finding a school ----

TEST(School, FindSchoolTakesCountryLanguageAndRegionCodes)
{
    // Each pair is the code handed to FindSchool and the code of the row it must find. The cases
    // require lookup to ignore case and to accept '-' as well as '_' ("de-at", "DE_AT" and "es_mx"
    // all hit their rows). A bare country finds its region's row ("AT" gives de_AT, "BE" gives
    // fr_BE). A known language with a region that has no row of its own falls back to the language
    // ("de_DE" and "ru_RU"). An unknown region ("de_XX"), an empty part ("de_", "_AT") or a third
    // part ("en_US_x") must find nothing.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"de_AT", "de_AT"}, {"de-at", "de_AT"}, {"DE_AT", "de_AT"}, {"AT", "de_AT"},  {"de", "de"},
        {"de_DE", "de"},    {"DE", "de"},       {"fr_FR", "fr"},    {"BE", "fr_BE"},  {"nl_BE", "nl_BE"},
        {"pt", "pt_BR"},    {"pt_PT", "pt_PT"}, {"en", "en_US"},    {"GB", "en_GB"},  {"es_mx", "es_MX"},
        {"ru_RU", "ru"},    {"xx", "(none)"},   {"", "(none)"},     {"de_XX", "(none)"}, {"de_", "(none)"},
        {"_AT", "(none)"},  {"en_US_x", "(none)"},
    };
    // Streaming the input code into the failure message names the one table entry that failed,
    // because the loop runs all entries in a single test.
    for (const auto &[code, row] : cases)
        EXPECT_EQ(CodeOf(FindSchool(code)), row) << code;
}

// SchoolFor returns a school by reference rather than a pointer, so it must always produce a row.
// These cases pin the order it tries: the language-and-region row, then the language's own row,
// then en_US.
TEST(School, SchoolForTakesTheRegionThenTheLanguageThenEnglish)
{
    // Each tuple is language, territory and expected row. "de" with "LU" and "es" with "AR" have
    // no region row and land on the language row. "pt" with "AO" lands on pt_BR, which is also
    // what FindSchool gives for plain "pt". "sv" has no row at all, so it ends on en_US. "en" with
    // "AU" also ends on en_US, because English has no plain "en" row. An empty language with "AT"
    // gives en_US, not de_AT, so unlike FindSchool("AT"), the territory alone never picks a row
    // here.
    const std::vector<std::tuple<const char *, const char *, const char *>> cases = {
        {"de", "AT", "de_AT"}, {"de", "CH", "de_CH"}, {"de", "LU", "de"},    {"de", "", "de"},
        {"pt", "PT", "pt_PT"}, {"pt", "AO", "pt_BR"}, {"es", "MX", "es_MX"}, {"es", "AR", "es"},
        {"en", "GB", "en_GB"}, {"en", "AU", "en_US"}, {"sv", "SE", "en_US"}, {"", "AT", "en_US"},
        {"fr", "CA", "fr"},    {"nl", "BE", "nl_BE"},
    };
    // The message rebuilds the "language_territory" form so a failure reads like the code a
    // desktop would report.
    for (const auto &[language, territory, row] : cases)
        EXPECT_EQ(SchoolFor(language, territory).code, std::string(row)) << language << "_" << territory;
}

// A region's row differs from its language's only where it says so; every code is listed once.
TEST(School, RegionsInheritFromTheirLanguage)
{
    // Both lookups must succeed; they are dereferenced at once. The expectations below compare
    // de_AT with de field by field: where they differ, the region row overrides, and where they
    // are equal, it inherits.
    const TSchool &de = *FindSchool("de");
    const TSchool &at = *FindSchool("de_AT");
    // de_AT counts up with equal additions, while its language row de decomposes. So subtraction
    // is a field the region overrides.
    EXPECT_EQ(at.subtraction, TSubtractionMethod::EqualAdditionsCountUp);
    EXPECT_EQ(de.subtraction, TSubtractionMethod::Decomposition);
    // These three are checked only on de_AT. The "CarriesAboveTheRule" and
    // "CountedUpCarriesAboveTheRule" cases below show what AboveRule looks like on paper.
    EXPECT_EQ(at.multiplication, TMultiplicationLayout::OneLine);
    EXPECT_EQ(at.carries, TCarryPlace::AboveRule);
    EXPECT_EQ(at.division, TDivisionMethod::GermanLine);
    // The times sign is not overridden by de_AT, so it must come out equal to the language row's.
    EXPECT_EQ(at.timesSign, de.timesSign);
    const TSchool &mx = *FindSchool("es_MX");
    // es_MX overrides only the division layout (the "MexicanBracket" case draws it) and keeps
    // Spanish's times sign.
    EXPECT_EQ(mx.division, TDivisionMethod::EnglishBracket);
    EXPECT_EQ(mx.timesSign, FindSchool("es")->timesSign);
    // pt_PT writes no plus sign and divides with the Potence layout that the "Potence" case draws
    // for fr.
    EXPECT_FALSE(FindSchool("pt_PT")->plusSign);
    EXPECT_EQ(FindSchool("pt_PT")->division, TDivisionMethod::Potence);

    // The list must open with en_US, and no code may appear twice.
    EXPECT_EQ(Schools().front().code, "en_US");
    // insert returns false in .second when the code is already present, so each duplicate fails on
    // its own, named by its code.
    std::set<std::string_view> codes;
    for (const TSchool &school : Schools())
        EXPECT_TRUE(codes.insert(school.code).second) << school.code;
    // WithDivision yields a school that differs only in its division method. The checks show that
    // the other fields and even the code are kept, so the result still reports itself as de_AT.
    const TSchool bites = WithDivision(at, TDivisionMethod::DutchHapjes);
    EXPECT_EQ(bites.division, TDivisionMethod::DutchHapjes);
    EXPECT_EQ(bites.subtraction, at.subtraction);
    EXPECT_EQ(bites.code, at.code);
}

// ---- Worked as each school writes it ----

struct SchoolCase {
    // Used as the instantiated test's name, so each entry needs a distinct name made only of
    // letters, digits and underscores, as gtest requires.
    const char *name;
    // A code given to FindSchool; it must find a row, or the test stops.
    const char *school;
    // When set, it replaces the school's own division through WithDivision. Only "Staartdeling"
    // uses this, to get nl's other long-division layout instead of the bites that plain nl gives.
    std::optional<TDivisionMethod> division; // the command line's choice, if any
    TPracticeType type;
    // Both operands are passed to WorkWritten as decimal digit strings, exactly as typed.
    const char *first;
    const char *second;
    // Compared in order and in full, so an extra, missing or reordered step fails.
    std::vector<std::string> sentences; // one a step, in English
    // One string per paper row, as Squares renders it. Leading spaces and marks such as ' (a 1 or
    // 10 written by a digit), / and . are part of the expected text.
    std::vector<std::string> squares;   // the paper after the last step
};

// Parameterised over SchoolCase; kSchoolCases feeds it through INSTANTIATE_TEST_SUITE_P below.
class SchoolWorked : public testing::TestWithParam<SchoolCase> {};

// Works one problem in one school's way, then checks two things: the English wording of every
// step, and the paper as it stands after the final step.
TEST_P(SchoolWorked, SentencesAndSquares)
{
    const SchoolCase &c = GetParam();
    const TSchool *school = FindSchool(c.school);
    // An ASSERT, so an unknown code ends the test before the pointer is dereferenced on the next
    // line.
    ASSERT_NE(school, nullptr);
    // The override is applied only when the case names one. Otherwise the school's own row is used
    // unchanged.
    const TWorking w = WorkWritten(c.type, c.first, c.second, c.division ? WithDivision(*school, *c.division) : *school);
    // Must hold before the steps are read. The last-step index below is steps.size() - 1, which
    // needs at least one step.
    ASSERT_TRUE(w.Worked());
    std::vector<std::string> sentences;
    // Each step's heading and words are rendered into one English sentence. The cases show the
    // heading becoming a prefix such as "Tens: ".
    for (const TStep &step : w.steps)
        sentences.push_back(English(step.heading, step.words));
    EXPECT_EQ(sentences, c.sentences);
    // Squares is given a step index and shows the paper as it is after that step. Passing the last
    // index shows the finished working, with later crossings-out taken into account.
    EXPECT_EQ(Squares(w, w.steps.size() - 1), c.squares);
}

// The same problems are worked in several schools so the layouts can be compared. For 503 - 178:
// fr marks the 10 added on top and the 1 written by the bottom digit with '; es marks only the
// bottom; de_AT writes those 1s as a row above the rule. For 347 x 208: de works from the highest
// digit on one line; fr starts from the ones and pads with zeros. A zero digit of the second
// number makes no row, and a lone row is taken as the result without an adding step.
const SchoolCase kSchoolCases[] = {
    {"EqualAdditionsTakenAway", "fr", std::nullopt, ptSubtraction, "503", "178",
     {
         "Write 178 under 503, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 3 is less than 8, so add 10 to it: 13 - 8 = 5. Write 5, and write 1 by the next digit of the bottom number.",
         "Tens: Add the 1 written by 7: that makes 8. 0 is less than 8, so add 10 to it: 10 - 8 = 2. Write 2, and write 1 by the next digit of the bottom number.",
         "Hundreds: Add the 1 written by 1: that makes 2. 5 - 2 = 3. Write 3. So 503 - 178 = 325.",
     },
     {
         "     5 '0 '3",
         "  - '1 '7  8",
         "------------",
         "     3  2  5",
     }},
    {"EqualAdditionsCountedUp", "es", std::nullopt, ptSubtraction, "503", "178",
     {
         "Write 178 under 503, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: From 8 up to 13 is 5. Write 5, carry 1.",
         "Tens: Add the 1 written by 7: that makes 8. From 8 up to 10 is 2. Write 2, carry 1.",
         "Hundreds: Add the 1 written by 1: that makes 2. From 2 up to 5 is 3. Write 3. So 503 - 178 = 325.",
     },
     {
         "     5  0  3",
         "  - '1 '7  8",
         "------------",
         "     3  2  5",
     }},
    {"CountedUpCarriesAboveTheRule", "de_AT", std::nullopt, ptSubtraction, "503", "178",
     {
         "Write 178 under 503, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: From 8 up to 13 is 5. Write 5, carry 1.",
         "Tens: Add the 1 written by 7: that makes 8. From 8 up to 10 is 2. Write 2, carry 1.",
         "Hundreds: Add the 1 written by 1: that makes 2. From 2 up to 5 is 3. Write 3. So 503 - 178 = 325.",
     },
     {
         "     5  0  3",
         "  -  1  7  8",
         "     1  1",
         "------------",
         "     3  2  5",
     }},
    {"DotsOverTheDigitsThatLend", "ru", std::nullopt, ptSubtraction, "1000", "1",
     {
         "Write 1 under 1000, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 0 is less than 1, and the next column to the left holds 0, so borrow from the first column further left that is not 0.",
         "Thousands: Put a dot over 1: it lends 1 to the next column to the right and now counts as 0.",
         "Hundreds: This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.",
         "Tens: This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.",
         "Ones: 0 and the 10 lent make 10. 10 - 1 = 9. Write 9.",
         "Tens: Only 9 here, so write 9.",
         "Hundreds: Only 9 here, so write 9.",
         "Thousands: Only 0 is left. A 0 in front of a number is not written. So 1000 - 1 = 999.",
     },
     {
         "     .  .  .",
         "     1  0  0  0",
         "  -           1",
         "---------------",
         "        9  9  9",
     }},
    {"EqualAdditionsThroughZeros", "fr", std::nullopt, ptSubtraction, "1000", "999",
     {
         "Write 999 under 1000, ones under ones. Subtract column by column, starting with the ones.",
         "Ones: 0 is less than 9, so add 10 to it: 10 - 9 = 1. Write 1, and write 1 by the next digit of the bottom number.",
         "Tens: Add the 1 written by 9: that makes 10. 0 is less than 10, so add 10 to it: 10 - 10 = 0, and write 1 by the next digit of the bottom number. A 0 in front of a number is not written.",
         "Hundreds: Add the 1 written by 9: that makes 10. 0 is less than 10, so add 10 to it: 10 - 10 = 0, and write 1 by the next digit of the bottom number. A 0 in front of a number is not written.",
         "Thousands: Only the 1 written at the bottom is to be taken away here. 1 - 1 = 0. A 0 in front of a number is not written. So 1000 - 999 = 1.",
     },
     {
         "     1 '0 '0 '0",
         "  - '1 '9 '9  9",
         "---------------",
         "              1",
     }},
    {"OneLineFromTheHighestDigit", "de", std::nullopt, ptMultiplication, "347", "208",
     {
         "Write 347 x 208 on one line. Multiply 347 by each digit of 208 in turn, starting with its highest digit, and then add the rows.",
         "Multiply 347 by 2, the first digit of the second number. Its row ends under the 2. 7 x 2 = 14. Write 4, carry 1.",
         "4 x 2 + 1 = 9. Write 9.",
         "3 x 2 = 6. Write 6.",
         "The next digit of 208 is 0, and 347 x 0 = 0: its row would hold only zeros, so it is left out, and the next row ends one more place to the right.",
         "Now multiply 347 by 8, the next digit of the second number. Its row ends under the 8. 7 x 8 = 56. Write 6, carry 5.",
         "4 x 8 + 5 = 37. Write 7, carry 3.",
         "3 x 8 + 3 = 27. Write 7, carry 2.",
         "Write the carry 2.",
         "Ones: Now add the rows column by column, starting with the ones. Only 6 here, so write 6.",
         "Tens: Only 7 here, so write 7.",
         "Hundreds: 7 + 4 = 11. Write 1, carry 1.",
         "Thousands: 2 + 9 + 1 = 12. Write 2, carry 1.",
         "Ten thousands: 6 + 1 = 7. Write 7. So 347 x 208 = 72176.",
     },
     {
         "  3  4  7  *  2  0  8",
         "        6  9  4",
         "           2  7  7  6",
         "        1  1",
         "      ---------------",
         "        7  2  1  7  6",
     }},
    {"PlaceholderZeros", "fr", std::nullopt, ptMultiplication, "347", "208",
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
         "           1",
         "       /3 /5",
         "        3  4  7",
         "     X  2  0  8",
         "   ------------",
         "     2  7  7  6",
         "  6  9  4  0  0",
         "  1  1",
         "---------------",
         "  7  2  1  7  6",
     }},
    {"PlusBeforeTheRows", "pt_BR", std::nullopt, ptMultiplication, "123", "45",
     {
         "Write 45 under 123, ones under ones. Multiply 123 by each digit of 45 in turn, starting with its ones digit, and then add the rows.",
         "Multiply 123 by 5, the ones digit of the second number. 3 x 5 = 15. Write 5, carry 1.",
         "2 x 5 + 1 = 11. Write 1, carry 1.",
         "1 x 5 + 1 = 6. Write 6.",
         "Now multiply 123 by 4, the next digit of the second number. Its row starts under the 4. 3 x 4 = 12. Write 2, carry 1.",
         "2 x 4 + 1 = 9. Write 9.",
         "1 x 4 = 4. Write 4.",
         "Ones: Now add the rows column by column, starting with the ones. Only 5 here, so write 5.",
         "Tens: 1 + 2 = 3. Write 3.",
         "Hundreds: 6 + 9 = 15. Write 5, carry 1.",
         "Thousands: 4 + 1 = 5. Write 5. So 123 x 45 = 5535.",
     },
     {
         "           1",
         "       /1 /1",
         "        1  2  3",
         "     X     4  5",
         "   ------------",
         "        6  1  5",
         "  +  4  9  2",
         "     1",
         "   ------------",
         "     5  5  3  5",
     }},
    {"SingleRowIsTheResult", "en_US", std::nullopt, ptMultiplication, "123", "40",
     {
         "Write 40 under 123, ones under ones. Multiply 123 by each digit of 40 in turn, starting with its ones digit, and then add the rows.",
         "The ones digit of 40 is 0, and 123 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one place to the left.",
         "Now multiply 123 by 4, the next digit of the second number. First write 0 in each place to the right of the 4. 3 x 4 = 12. Write 2, carry 1.",
         "2 x 4 + 1 = 9. Write 9.",
         "1 x 4 = 4. Write 4. Only one row is written, so it is the result. So 123 x 40 = 4920.",
     },
     {
         "        1",
         "     1  2  3",
         "  x     4  0",
         "------------",
         "  4  9  2  0",
     }},
    {"OneLineSingleRow", "de", std::nullopt, ptMultiplication, "87", "60",
     {
         "Write 87 x 60 on one line. Multiply 87 by each digit of 60 in turn, starting with its highest digit, and then add the rows.",
         "Multiply 87 by 6, the first digit of the second number. Its row ends under the 6. First write 0 in each place to its right. 7 x 6 = 42. Write 2, carry 4.",
         "8 x 6 + 4 = 52. Write 2, carry 5.",
         "Write the carry 5.",
         "The next digit of 60 is 0, and 87 x 0 = 0: its row would hold only zeros, so it is left out, and the next row ends one more place to the right. Only one row is written, so it is the result. So 87 x 60 = 5220.",
     },
     {
         "  8  7  *  6  0",
         "     5  2  2  0",
     }},
    {"CarriesAboveTheRule", "de", std::nullopt, ptAddition, "47", "85",
     {
         "Write 85 under 47, ones under ones. Add column by column, starting with the ones.",
         "Ones: 7 + 5 = 12. Write 2, carry 1.",
         "Tens: 4 + 8 + 1 = 13. Write 3, carry 1.",
         "Hundreds: Write the carry 1. So 47 + 85 = 132.",
     },
     {
         "     4  7",
         "  +  8  5",
         "  1  1",
         "---------",
         "  1  3  2",
     }},
    {"BracketSmallR", "en_GB", std::nullopt, ptDivision, "100", "7",
     {
         "Divide 100 by 7 from the left, one digit at a time.",
         "7 does not go into 1, so take the next digit too: 10.",
         "How many times does 7 go into 10? 1, and 3 is left over. Write 1 in the quotient and 3 small before the next digit: that makes 30.",
         "How many times does 7 go into 30? 4, and 2 is left over: write 4 in the quotient.",
         "No digits are left, and 2 is left over: the remainder is 2. So 100 divided by 7 is 14, remainder 2.",
     },
     {
         "           1  4     r     2",
         "    ___________",
         "  7)    1  0 '0",
     }},
    {"GermanLineRest", "de", std::nullopt, ptDivision, "975", "4",
     {
         "Divide 975 by 4 from the left, one digit at a time.",
         "How many times does 4 go into 9? 2: write 2 in the quotient.",
         "2 x 4 = 8, and 9 - 8 = 1.",
         "Bring down 7: that makes 17.",
         "How many times does 4 go into 17? 4: write 4 in the quotient.",
         "4 x 4 = 16, and 17 - 16 = 1.",
         "Bring down 5: that makes 15.",
         "How many times does 4 go into 15? 3: write 3 in the quotient.",
         "3 x 4 = 12, and 15 - 12 = 3.",
         "No digits are left to bring down, and 3 is left over: the remainder is 3. So 975 divided by 4 is 243, remainder 3.",
     },
     {
         "     9  7  5  :  4  =  2  4  3     Rest     3",
         "  -  8",
         "   ---",
         "     1  7",
         "  -  1  6",
         "   ------",
         "        1  5",
         "     -  1  2",
         "      ------",
         "           3",
     }},
    {"Potence", "fr", std::nullopt, ptDivision, "975", "4",
     {
         "Divide 975 by 4 from the left, one digit at a time.",
         "How many times does 4 go into 9? 2: write 2 in the quotient.",
         "2 x 4 = 8, and 9 - 8 = 1.",
         "Bring down 7: that makes 17.",
         "How many times does 4 go into 17? 4: write 4 in the quotient.",
         "4 x 4 = 16, and 17 - 16 = 1.",
         "Bring down 5: that makes 15.",
         "How many times does 4 go into 15? 3: write 3 in the quotient.",
         "3 x 4 = 12, and 15 - 12 = 3.",
         "No digits are left to bring down, and 3 is left over: the remainder is 3. So 975 divided by 4 is 243, remainder 3.",
     },
     {
         "     9  7  5| 4",
         "            ---------",
         "  -  8      | 2  4  3",
         "   ---",
         "     1  7   |",
         "  -  1  6   |",
         "   ------",
         "        1  5|",
         "     -  1  2|",
         "      ------",
         "           3|",
     }},
    {"Polish", "pl", std::nullopt, ptDivision, "1215", "4",
     {
         "Divide 1215 by 4 from the left, one digit at a time.",
         "4 does not go into 1, so take the next digit too: 12.",
         "How many times does 4 go into 12? 3: write 3 in the quotient.",
         "3 x 4 = 12, and 12 - 12 = 0.",
         "Bring down 1: that makes 1.",
         "4 does not go into 1: write 0 in the quotient.",
         "Bring down 5: that makes 15.",
         "How many times does 4 go into 15? 3: write 3 in the quotient.",
         "3 x 4 = 12, and 15 - 12 = 3.",
         "No digits are left to bring down, and 3 is left over: the remainder is 3. So 1215 divided by 4 is 303, remainder 3.",
     },
     {
         "        3  0  3     r     3",
         "---------------------",
         "     1  2  1  5  :  4",
         "  -  1  2",
         "   ------",
         "           1  5",
         "        -  1  2",
         "         ------",
         "              3",
     }},
    {"Bites", "nl", std::nullopt, ptDivision, "1001", "7",
     {
         "Divide 1001 by 7 in bites: take away as many times 7 as fit, a round number of times, and write each count beside its bite.",
         "100 x 7 = 700 fits into 1001. Take it away: 1001 - 700 = 301. Write 100 beside it.",
         "40 x 7 = 280 fits into 301. Take it away: 301 - 280 = 21. Write 40 beside it.",
         "3 x 7 = 21 fits into 21. Take it away: 21 - 21 = 0. Write 3 beside it.",
         "0 is left, less than 7, so no more bites fit: the remainder is 0. Add the counts: 100 + 40 + 3 = 143. That is the quotient. So 1001 divided by 7 is 143 exactly.",
     },
     {
         "  7  /     1  0  0  1  \\",
         "        -     7  0  0        1  0  0  X",
         "         ------------",
         "              3  0  1",
         "           -  2  8  0           4  0  X",
         "            ---------",
         "                 2  1",
         "              -  2  1              3  X",
         "               ------      ---------",
         "                    0        1  4  3",
     }},
    {"BitesNoneFits", "nl", std::nullopt, ptDivision, "5", "7",
     {
         "Divide 5 by 7 in bites: take away as many times 7 as fit, a round number of times, and write each count beside its bite.",
         "7 does not go into 5, so no bite fits: the quotient is 0 and the remainder is 5. So 5 divided by 7 is 0, remainder 5.",
     },
     {
         "  7  /  5  \\",
         "                 0     rest     5",
     }},
    {"Staartdeling", "nl", TDivisionMethod::DutchStaartdeling, ptDivision, "745", "6",
     {
         "Divide 745 by 6 from the left, one digit at a time.",
         "How many times does 6 go into 7? 1: write 1 in the quotient.",
         "1 x 6 = 6, and 7 - 6 = 1.",
         "Bring down 4: that makes 14.",
         "How many times does 6 go into 14? 2: write 2 in the quotient.",
         "2 x 6 = 12, and 14 - 12 = 2.",
         "Bring down 5: that makes 25.",
         "How many times does 6 go into 25? 4: write 4 in the quotient.",
         "4 x 6 = 24, and 25 - 24 = 1.",
         "No digits are left to bring down, and 1 is left over: the remainder is 1. So 745 divided by 6 is 124, remainder 1.",
     },
     {
         "  6  /     7  4  5  \\  1  2  4     rest     1",
         "        -  6",
         "         ---",
         "           1  4",
         "        -  1  2",
         "         ------",
         "              2  5",
         "           -  2  4",
         "            ------",
         "                 1",
     }},
    {"MexicanBracket", "es_MX", std::nullopt, ptDivision, "975", "4",
     {
         "Divide 975 by 4 from the left, one digit at a time.",
         "How many times does 4 go into 9? 2: write 2 in the quotient.",
         "2 x 4 = 8, and 9 - 8 = 1.",
         "Bring down 7: that makes 17.",
         "How many times does 4 go into 17? 4: write 4 in the quotient.",
         "4 x 4 = 16, and 17 - 16 = 1.",
         "Bring down 5: that makes 15.",
         "How many times does 4 go into 15? 3: write 3 in the quotient.",
         "3 x 4 = 12, and 15 - 12 = 3.",
         "No digits are left to bring down, and 3 is left over: the remainder is 3. So 975 divided by 4 is 243, remainder 3.",
     },
     {
         "           2  4  3",
         "    ______________",
         "  4)       9  7  5",
         "        -  8",
         "         ---",
         "           1  7",
         "        -  1  6",
         "         ------",
         "              1  5",
         "           -  1  2",
         "            ------",
         "                 3",
     }},
};

// The generator names each instance after its case, so a failure is reported as, for example,
// "Schools/SchoolWorked.SentencesAndSquares/Potence".
INSTANTIATE_TEST_SUITE_P(Schools, SchoolWorked, testing::ValuesIn(kSchoolCases),
                         [](const testing::TestParamInfo<SchoolCase> &info) { return std::string(info.param.name); });

// The learner's wrong digit and its hint, as each method explains it.
TEST(School, WrongDigitsAndHintsFollowTheMethod)
{
    // A problem, a learner's wrong answer, and the exact English hint that the school's method
    // must give for the first wrong digit.
    struct Case {
        const char *school;
        TPracticeType type;
        const char *first, *second, *answer;
        std::string words;
    };
    // Worked through the first case: fr 503 - 178 is 325, so the answer 335 is wrong in the tens
    // and the hint asks about adding 10 to the top digit. For 583 - 178 = 405, the answer 415 is
    // wrong in the tens, where the 1 written by the bottom digit was left out. ru gives the same
    // wrong tens a lending hint instead. For 7 + 6 = 13, the answer "3" has no tens digit at all.
    // Multiplication and addition give no method hint, only the digit.
    const std::vector<Case> cases = {
        {"fr", ptSubtraction, "503", "178", "335", "Tens: Your answer has 3 here; the right digit is 2. Did you add 10 to the top digit? Here it is smaller than the digit under it."},
        {"fr", ptSubtraction, "583", "178", "415", "Tens: Your answer has 1 here; the right digit is 0. Did you add the 1 written by the bottom digit?"},
        {"es", ptSubtraction, "503", "178", "425", "Hundreds: Your answer has 4 here; the right digit is 3. Did you add the 1 written by the bottom digit?"},
        {"ru", ptSubtraction, "503", "178", "335", "Tens: Your answer has 3 here; the right digit is 2. Did you take away the 1 that this column lent?"},
        {"ru", ptSubtraction, "503", "178", "425", "Hundreds: Your answer has 4 here; the right digit is 3. Did you take away the 1 that this column lent?"},
        {"de", ptMultiplication, "7", "8", "46", "Tens: Your answer has 4 here; the right digit is 5."},
        {"de", ptAddition, "7", "6", "3", "Tens: Your answer has no digit here; the right digit is 1."},
        {"nl", ptDivision, "1001", "7", "133", "Your quotient has 3 here; the right digit is 4."},
    };
    // Every case is checked even after one fails, and the message names the school, problem and
    // answer.
    for (const Case &c : cases) {
        // Each case's school is dereferenced without a check, so every code in the table must have
        // a row.
        const TWorking w = WorkWritten(c.type, c.first, c.second, *FindSchool(c.school));
        // The same "0" is passed as the third argument in every case.
        const TWrongDigit wrong = FindWrongDigit(w, c.answer, "0");
        EXPECT_EQ(English(wrong.heading, wrong.words), c.words) << c.school << " " << c.first << " " << c.answer;
    }
}

// The largest six-digit problems fit the window's paper in every school's layout.
TEST(School, SixDigitWorkingsStaySmall)
{
    // Every school, each of the four practice types cast from 0 to 3, and five operand pairs. The
    // pairs are the largest six-digit numbers, a one-digit operand, a first operand smaller than
    // the second, a one-digit divisor and mixed digits. Together they cover the widest and tallest
    // papers each layout produces.
    for (const TSchool &school : Schools())
        for (const int type : {0, 1, 2, 3})
            for (const auto &[first, second] : std::vector<std::pair<const char *, const char *>>{
                     {"999999", "999999"}, {"999999", "1"}, {"100000", "999999"}, {"987654", "7"}, {"999999", "123456"}}) {
                const TWorking w = WorkWritten(static_cast<TPracticeType>(type), first, second, school);
                // An ASSERT, so a problem that fails to work ends the test instead of measuring a
                // paper that was never made.
                ASSERT_TRUE(w.Worked());
                // The paper must stay within 26 columns and 16 rows. The message names the school,
                // type and operands of any working that grows past that.
                EXPECT_LE(w.paperColumns, 26) << school.code << " " << type << " " << first << " " << second;
                EXPECT_LE(w.paperRows, 16) << school.code << " " << type << " " << first << " " << second;
            }
}

} // namespace
