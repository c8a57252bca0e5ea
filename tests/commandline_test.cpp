// Reading the command line: which lines start the program, which are answered with the usage or the
// version, and which are refused, with the text each answer prints.

#include <gtest/gtest.h>

#include <QStringList>

#include "commandline.h"

namespace {

using Kind = TCommandLineAnswer::Kind;

struct LineCase {
    // Used by the instantiation below as each test's name, so every entry needs a distinct name
    // made only of letters, digits or underscores, as GoogleTest requires.
    const char *name;
    QStringList arguments;   // after the program's name
    // The only outcome a table row checks; the printed text and the read values are checked by the
    // tests after the table.
    Kind kind;
};

// Puts the program's name in front, because ReadCommandLine takes the whole argument list with the
// name as its first entry, as ArgumentList builds it from argv.
TCommandLineAnswer Read(const QStringList &arguments)
{
    return ReadCommandLine(QStringList{QStringLiteral("tallimo")} + arguments);
}

class CommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, ReadsAs)
{
    // Checks only the kind of answer, so a row can show which kind wins when options meet: help
    // over version in either order, a refused word over help or version, and an unknown school
    // over help.
    EXPECT_EQ(Read(GetParam().arguments).kind, GetParam().kind);
}

// Where the same option is given twice, the later value is the one kept, as the tests on division
// layout, zoom and school show.
const LineCase kLines[] = {
    {"Empty", {}, Kind::Start},
    // the two options, in every spelling
    {"LongHelp", {"--help"}, Kind::Help},
    {"ShortHelp", {"-h"}, Kind::Help},
    {"QtStyleHelp", {"-help"}, Kind::Help},
    {"LongVersion", {"--version"}, Kind::Version},
    {"ShortVersion", {"-v"}, Kind::Version},
    {"QtStyleVersion", {"-version"}, Kind::Version},
    {"HelpBeforeVersion", {"--version", "--help"}, Kind::Help},
    {"RepeatedVersion", {"-v", "--version"}, Kind::Version},
    // refused lines
    {"UnknownLong", {"--bogus"}, Kind::Unreadable},
    {"UnknownShort", {"-x"}, Kind::Unreadable},
    {"ArgumentOutsideAnOption", {"sheet.txt"}, Kind::Unreadable},
    {"ArgumentAfterEndOfOptions", {"--", "--help"}, Kind::Unreadable},
    {"ValueGivenToAFlag", {"--version=2"}, Kind::Unreadable},
    {"UnknownBesideVersion", {"--version", "--bogus"}, Kind::Unreadable},
    {"UnknownBesideHelp", {"--bogus", "-h"}, Kind::Unreadable},
    {"LoneDash", {"-"}, Kind::Unreadable},
    // a single dash starts a whole word, as in Qt's options: -hv is not -h -v
    {"CompactedLettersRefused", {"-hv"}, Kind::Unreadable},
    // Qt's own options are read through with their values, before Qt starts, and left to Qt
    {"QtFlag", {"-reverse"}, Kind::Start},
    {"QtOptionWithValue", {"-platform", "offscreen"}, Kind::Start},
    {"QtOptionsOfEveryKind", {"--platform", "xcb", "-style=fusion", "-display", ":1", "-geometry", "300x200+10+10",
                              "-qwindowtitle", "Sums", "-session", "abc_def", "-widgetcount", "-nograb"}, Kind::Start},
    {"QtOptionBesideVersion", {"-platform", "offscreen", "--version"}, Kind::Version},
    {"QtOptionBesideHelp", {"-h", "-style", "fusion"}, Kind::Help},
    // a value of a Qt option that looks like an option is taken as its value, as Qt takes it
    {"QtOptionWhoseValueIsAnOption", {"-qwindowtitle", "--version"}, Kind::Start},
    {"QtOptionWithoutItsValue", {"-platform"}, Kind::Unreadable},
    {"QtOptionWhoseValueEndsTheLine", {"-style", "fusion", "-plugin"}, Kind::Unreadable},
    {"ValueGivenToAQtFlag", {"-reverse=yes"}, Kind::Unreadable},
    {"NearMissOfAQtOption", {"-platforms", "xcb"}, Kind::Unreadable},
    {"ArgumentAfterAQtOption", {"-style", "fusion", "sheet.txt"}, Kind::Unreadable},
    {"UnknownBesideQtOptions", {"-reverse", "--bogus", "-platform", "offscreen"}, Kind::Unreadable},
    // the layout of long division takes one of its two values
    {"DivisionLayoutEnglish", {"--division-layout", "english"}, Kind::Start},
    {"DivisionLayoutGermanJoined", {"--division-layout=german"}, Kind::Start},
    {"DivisionLayoutBesideHelp", {"--division-layout", "german", "-h"}, Kind::Help},
    {"DivisionLayoutUnknownValue", {"--division-layout", "french"}, Kind::Unreadable},
    {"DivisionLayoutValueInCapitals", {"--division-layout", "German"}, Kind::Start},
    {"DivisionLayoutWithoutValue", {"--division-layout"}, Kind::Unreadable},
    // the school takes a school row's code, a language or a country; an unknown one is refused
    // with the list of schools, even beside --help
    {"SchoolRow", {"--school", "de_AT"}, Kind::Start},
    {"SchoolCountryJoined", {"--school=AT"}, Kind::Start},
    {"SchoolBesideDivisionLayout", {"--school", "fr", "--division-layout", "english"}, Kind::Start},
    {"ZoomStep", {"--zoom", "200"}, Kind::Start},
    {"ZoomJoinedWithPercentSign", {"--zoom=150%"}, Kind::Start},
    {"ZoomNotANumber", {"--zoom", "big"}, Kind::Unreadable},
    {"ZoomZero", {"--zoom", "0"}, Kind::Unreadable},
    {"ZoomFraction", {"--zoom", "1.5"}, Kind::Unreadable},
    {"ZoomWithoutValue", {"--zoom"}, Kind::Unreadable},
    {"ZoomBesideHelp", {"--zoom", "200", "--help"}, Kind::Help},
    {"SchoolUnknown", {"--school", "xx"}, Kind::UnknownSchool},
    {"SchoolEmpty", {"--school="}, Kind::UnknownSchool},
    {"SchoolUnknownBesideHelp", {"--school", "de_XX", "-h"}, Kind::UnknownSchool},
    {"SchoolWithoutValue", {"--school"}, Kind::Unreadable},
};

// The third argument turns each row's name into the test's name, such as
// Lines/CommandLine.ReadsAs/LongHelp.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST(CommandLineAnswer, VersionLineNamesTheProgramAndItsVersion)
{
    const TCommandLineAnswer answer = Read({"--version"});
    // TALLIMO_EXPECTED_VERSION must be a string-literal macro, since it is joined to the literals
    // beside it at compile time.
    EXPECT_EQ(answer.text, QStringLiteral("tallimo " TALLIMO_EXPECTED_VERSION "\n"));
}

TEST(CommandLineAnswer, UsageListsBothOptions)
{
    // The help text doubles as the usage, so the same text is checked here and at the end of every
    // refusal below.
    const QString usage = Read({"--help"}).text;
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: tallimo [options]\n"))) << usage.toStdString();
    for (const char *option : {"-h, --help", "-v, --version"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(usage.endsWith(QLatin1Char('\n')));
}

// A refusal's first line names the word it stumbled on and the usage follows it.
TEST(CommandLineAnswer, RefusalNamesTheCulpritThenGivesTheUsage)
{
    const QString usage = Read({"--help"}).text;
    struct {
        QStringList arguments;
        // An unknown long option is quoted without its dashes ('bogus'), a stray argument whole,
        // and a Qt option lacking its value with its dash ('-platform').
        const char *culprit;
    } const cases[] = {
        {{"--bogus"}, "'bogus'"},
        {{"sheet.txt"}, "'sheet.txt'"},
        {{"-v", "--frobnicate"}, "'frobnicate'"},
        {{"-reverse", "-platform"}, "'-platform'"},
    };
    for (const auto &c : cases) {
        const QString text = Read(c.arguments).text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("tallimo: "))) << text.toStdString();
        // section with 0, 0 keeps the text up to the first newline, so the culprit must be named
        // on the first line and not only in the usage after it.
        EXPECT_TRUE(text.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String(c.culprit))) << text.toStdString();
        // The refusal must end with the whole help text, not just some of its lines.
        EXPECT_TRUE(text.endsWith(usage)) << text.toStdString();
    }
}

TEST(CommandLineAnswer, DivisionLayoutIsTheOneAskedFor)
{
    struct {
        QStringList arguments;
        // With no option the layout is FromLanguage, which the help calls the school's own.
        TDivisionLayout layout;
    } const cases[] = {
        {{}, TDivisionLayout::FromLanguage},
        {{"--division-layout", "english"}, TDivisionLayout::English},
        {{"--division-layout", "german"}, TDivisionLayout::German},
        {{"--division-layout", "english", "--division-layout", "german"}, TDivisionLayout::German},
        {{"--division-layout", "potence"}, TDivisionLayout::Potence},
        {{"--division-layout", "polish"}, TDivisionLayout::Polish},
        {{"--division-layout", "staartdeling"}, TDivisionLayout::Staartdeling},
        {{"--division-layout", "hapjes"}, TDivisionLayout::Hapjes},
        {{"--division-layout", "Staartdeling"}, TDivisionLayout::Staartdeling},
    };
    // The last two rows show that values are matched whatever their case and that a repeated
    // option keeps its last value.
    for (const auto &c : cases)
        EXPECT_EQ(Read(c.arguments).divisionLayout, c.layout) << c.arguments.join(u' ').toStdString();
    const QString refusal = Read({"--division-layout", "french"}).text;
    // The refusal lists the six layouts in a fixed order, so adding a layout changes this expected
    // line.
    EXPECT_EQ(refusal.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("tallimo: unknown division layout 'french'; use one of english, german, potence, polish, "
                             "staartdeling, hapjes."));
    // the help lists every layout, and says the default is the school's own
    const QString help = Read({"--help"}).text;
    // Four spaces before the option and two after its placeholder; the usage's column layout
    // depends on this spacing.
    EXPECT_TRUE(help.contains(QLatin1String("    --division-layout LAYOUT  "))) << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("(default: the school's own)"))) << help.toStdString();
    // Each layout must begin a line of its own, indented by two spaces and followed by a space
    // before its description.
    for (const char *layout : {"english", "german", "potence", "polish", "staartdeling", "hapjes"})
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(layout)))) << layout;
}

// --zoom takes the step nearest its percentage; a value that is no percentage is refused by name.
TEST(CommandLineAnswer, ZoomIsTheNearestStep)
{
    struct {
        QStringList arguments;
        // The expected step, not the number given; 100 is also the zoom when the option is absent.
        int zoom;
    } const cases[] = {
        {{}, 100},
        {{"--zoom", "100"}, 100},
        {{"--zoom", "300"}, 300},
        {{"--zoom", "160"}, 150},
        {{"--zoom", "170"}, 175},
        {{"--zoom", "1000"}, 300},
        {{"--zoom", "1"}, 100},
        {{"--zoom", "250%"}, 250},
        {{"--zoom", "125", "--zoom", "200"}, 200},
    };
    // Rounding goes to the nearest step: 160 gives 150 and 170 gives 175, so the steps around them
    // are 150 and 175. 1000 gives 300, the highest step, and 1 gives 100, the nearest one.
    for (const auto &c : cases)
        EXPECT_EQ(Read(c.arguments).zoom, c.zoom) << c.arguments.join(u' ').toStdString();
    // 1000 is read but 1001 is refused, so the accepted range ends at 1000. A negative number, an
    // empty value and a number too large for an int are refused too, each quoted on the first
    // line.
    for (const char *bad : {"big", "-150", "1001", "150 %%", "", "99999999999"}) {
        const TCommandLineAnswer refused = Read({"--zoom", QString::fromLatin1(bad)});
        EXPECT_EQ(refused.kind, TCommandLineAnswer::Kind::Unreadable) << bad;
        // The value is quoted as given, between single quotes, so an empty value shows as ''.
        EXPECT_TRUE(refused.text.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("'%1'").arg(QLatin1String(bad))))
            << refused.text.toStdString();
    }
    EXPECT_TRUE(Read({"--help"}).text.contains(QLatin1String("    --zoom PERCENT  ")));
}

TEST(CommandLineAnswer, SchoolIsTheRowAskedFor)
{
    struct {
        QStringList arguments;
        // The row code kept in the answer, or an empty string when no school is asked for.
        const char *school;
    } const cases[] = {
        {{}, ""},
        {{"--school", "de_AT"}, "de_AT"},
        {{"--school", "de-at"}, "de_AT"},
        {{"--school", "AT"}, "de_AT"},
        {{"--school", "de"}, "de"},
        {{"--school", "de_DE"}, "de"},
        {{"--school", "en"}, "en_US"},
        {{"--school", "pt_PT", "--school", "ru"}, "ru"},
    };
    // Read across the rows: a dash and lower case are matched (de-at gives de_AT), a country alone
    // finds its row (AT), a language with its own country collapses to the bare row (de_DE gives
    // de), and a language without a bare row takes a chosen country (en gives en_US).
    for (const auto &c : cases)
        EXPECT_EQ(Read(c.arguments).school, QLatin1String(c.school)) << c.arguments.join(u' ').toStdString();
    // --division-layout is kept beside it, to set the school's division apart
    const TCommandLineAnswer both = Read({"--school", "fr", "--division-layout", "german"});
    EXPECT_EQ(both.school, QStringLiteral("fr"));
    EXPECT_EQ(both.divisionLayout, TDivisionLayout::German);
}

TEST(CommandLineAnswer, UnknownSchoolIsRefusedWithTheList)
{
    const TCommandLineAnswer answer = Read({"--school", "Atlantis"});
    // PrintAnswer returns 2 for this answer, the status the program can end with when a school is
    // refused.
    EXPECT_EQ(PrintAnswer(answer), 2);
    EXPECT_EQ(answer.text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("tallimo: unknown school 'Atlantis'."));
    const QString usage = Read({"--help"}).text;
    EXPECT_TRUE(usage.contains(QLatin1String("    --school CODE  ")));
    // The code column is padded, so a short code such as ru is followed by spaces until the names
    // line up; both the refusal and the usage must hold these same rows.
    for (const char *row : {"  en_US  United States\n", "  de_AT  Austria\n", "  nl_BE  Belgium (Flanders)\n",
                            "  ru     Russia\n"}) {
        EXPECT_TRUE(answer.text.contains(QLatin1String(row))) << row;
        EXPECT_TRUE(usage.contains(QLatin1String(row))) << row;
    }
}

TEST(CommandLineAnswer, StartPrintsNothing)
{
    // A line that starts the program leaves text empty, so nothing is printed before the window
    // opens.
    EXPECT_TRUE(Read({}).text.isEmpty());
}

TEST(CommandLineAnswer, ArgumentListKeepsEveryArgumentInOrder)
{
    // The escaped bytes must come back as QString::fromUtf8 gives them, so arguments are read as
    // UTF-8. The trailing empty string must be kept as an entry of its own rather than dropped.
    const char *const argv[] = {"tallimo", "-platform", "offscreen", "na\xC3\xAFve", ""};
    EXPECT_EQ(ArgumentList(5, argv),
              (QStringList{"tallimo", "-platform", "offscreen", QString::fromUtf8("na\xC3\xAFve"), ""}));
}

} // namespace
