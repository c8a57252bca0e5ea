#include "practice/text.h"

#include <gtest/gtest.h>

namespace {

struct FillCase {
    const char *name;
    const char *pattern;
    std::vector<std::string> args;
    const char *expected;
};

class FillPlacesTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillPlacesTest, FillsEachPlaceOnce)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(practice::FillPlaces(c.pattern, c.args), c.expected);
}

const FillCase fillCases[] = {
    {"InOrder", "%1 + %2 = %3", {"7", "5", "12"}, "7 + 5 = 12"},
    {"OutOfOrder", "%2 then %1", {"a", "b"}, "b then a"},
    {"Repeated", "%1%1", {"x"}, "xx"},
    // an argument that holds a place marker is copied, not filled again
    {"ArgumentHoldsMarker", "%1 %2", {"%2", "y"}, "%2 y"},
    // what is not a filled place stays as it stands
    {"MissingArgument", "%1 %2", {"a"}, "a %2"},
    {"PercentSign", "66% ]", {}, "66% ]"},
    {"PercentZero", "%0", {"a"}, "%0"},
    {"TrailingPercent", "50%", {"a"}, "50%"},
    {"NoPlaces", "Division by zero", {"unused"}, "Division by zero"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FillPlacesTest, testing::ValuesIn(fillCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EnglishText, FillsTheSourceWithItsArguments)
{
    const practice::TText text{PRACTICE_TEXT("Errors", "'%1' is not a valid integer value"), {"x"}};
    EXPECT_EQ(practice::English(text), "'x' is not a valid integer value");
    EXPECT_STREQ(text.source.context, "Errors");
}

TEST(EnglishText, WritesTheSourceInWindows1252)
{
    // the catalogue's source is UTF-8; the practice logic's texts are single bytes
    const practice::TText line{PRACTICE_TEXT("Last answer", "%1 ÷ %2 = %3"), {"8", "2", "4"}};
    EXPECT_EQ(practice::English(line), "8 \xF7 2 = 4");
    // a character the code page cannot hold is one "?", and an argument is never converted
    const practice::TText other{PRACTICE_TEXT("Test", "\u2212%1\u00E9"), {"\xF7"}};
    EXPECT_EQ(practice::English(other), "?\xF7\xE9");
}

} // namespace
