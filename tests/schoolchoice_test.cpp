// The school the program starts with, from the language it speaks and the desktop's region, and
// the names the school rows go by.

#include <gtest/gtest.h>

#include <QSet>

#include "schoolchoice.h"

namespace {

struct DesktopCase {
    const char *name;
    const char *language; // the language the program speaks
    const char *locale;   // the desktop's region, as a locale name
    const char *school;
};

class DesktopSchoolTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopSchoolTest, IsTheRegionsRowElseTheLanguages)
{
    EXPECT_EQ(DesktopSchool(QLatin1String(GetParam().language), QLatin1String(GetParam().locale)).code,
              GetParam().school);
}

const DesktopCase kDesktops[] = {
    // a region with a row of its own
    {"Austria", "de", "de_AT", "de_AT"},
    {"SwitzerlandWithEncoding", "de", "de_CH.UTF-8", "de_CH"},
    {"Mexico", "es", "es_MX", "es_MX"},
    {"Britain", "en", "en_GB", "en_GB"},
    {"PortugalSpeakingBrazilian", "pt_BR", "pt_PT", "pt_PT"},
    {"FlandersWithModifier", "nl", "nl_BE@euro", "nl_BE"},
    // a region without one: the country of the catalogue, else the language's main country
    {"PortugueseOnAnAmericanDesktop", "pt_PT", "en_US", "pt_PT"},
    {"MexicanWithoutRegion", "es_MX", "C", "es_MX"},
    {"MexicanOnASpanishDesktop", "es_MX", "es_ES", "es"},
    {"Germany", "de", "de_DE", "de"},
    {"Luxembourg", "de", "de_LU", "de"},
    {"FrenchOnAGermanSwissDesktop", "fr", "de_CH", "fr"},
    {"Brazil", "pt_BR", "pt_BR", "pt_BR"},
    {"EnglishInIndia", "en", "en_IN", "en_US"},
    // no region at all
    {"CLocale", "en", "C", "en_US"},
    {"RussianWithoutRegion", "ru", "", "ru"},
};

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopSchoolTest, testing::ValuesIn(kDesktops),
                         [](const testing::TestParamInfo<DesktopCase> &info) { return std::string(info.param.name); });

// Every row a list shows has a name of its own: a row added without one would show its code.
TEST(SchoolName, EveryRowHasItsOwnName)
{
    QSet<QString> names;
    for (const practice::TSchool &school : practice::Schools()) {
        const QString name = SchoolName(school.code);
        EXPECT_NE(name, QString::fromUtf8(school.code.data(), qsizetype(school.code.size())));
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(SchoolName("xx_YY"), QStringLiteral("xx_YY"));
}

} // namespace
