// The learner's language: which language the desktop's settings and --language choose, and what
// installing a language brings with it (Qt's own catalogue only for a language of ours).

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>

#include "commandline.h"
#include "language.h"

namespace {

struct TEnvironmentCase {
    const char *name;
    QMap<QString, QString> variables; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char *language;
};

class LanguageFromSettings : public testing::TestWithParam<TEnvironmentCase> {};

TEST_P(LanguageFromSettings, Chooses)
{
    const TEnvironmentCase &c = GetParam();
    const QString chosen =
        LanguageFromEnvironment([&c](const char *name) { return c.variables.value(QString::fromLatin1(name)); });
    EXPECT_EQ(chosen, QString::fromLatin1(c.language));
}

const TEnvironmentCase environmentCases[] = {
    {"NothingSet", {}, "en"},
    {"CLocale", {{"LANG", "C"}}, "en"},
    {"PosixLocale", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
    {"EnglishRegion", {{"LANG", "en_GB.UTF-8"}}, "en"},
    // each of the four, alone
    {"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"LcMessages", {{"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
    {"LcAll", {{"LC_ALL", "it_IT.UTF-8"}}, "it"},
    {"Language", {{"LANGUAGE", "nl"}}, "nl"},
    // their order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    {"LanguageBeforeLcAll", {{"LANGUAGE", "pl"}, {"LC_ALL", "ru_RU.UTF-8"}}, "pl"},
    {"LcAllBeforeLcMessages", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "es"},
    {"LcMessagesBeforeLang", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
    {"EmptyLanguageIgnored", {{"LANGUAGE", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
    // the first shipped language of a list wins; one not shipped is passed over
    {"ListFirstShipped", {{"LANGUAGE", "ar:fr:de"}}, "fr"},
    {"ListWithEmptyEntries", {{"LANGUAGE", "::ja_JP:pt_BR"}}, "pt_BR"},
    {"UnshippedFallsToLang", {{"LANGUAGE", "ar_EG"}, {"LANG", "it_IT.UTF-8"}}, "it"},
    {"UnshippedOnly", {{"LANG", "ar_EG.UTF-8"}}, "en"},
    {"UnshippedWithRightToLeft", {{"LANGUAGE", "he:ar"}, {"LANG", "fa_IR.UTF-8"}}, "en"},
    // regional variants: the base language, then the nearest variant shipped
    {"AustrianGerman", {{"LANG", "de_AT.UTF-8"}}, "de"},
    {"SwissGermanWithModifier", {{"LANG", "de_CH.UTF-8@euro"}}, "de"},
    {"CanadianFrench", {{"LC_ALL", "fr_CA"}}, "fr"},
    {"MexicanSpanish", {{"LANG", "es_MX.UTF-8"}}, "es_MX"},
    {"ArgentineSpanish", {{"LANG", "es_AR.UTF-8"}}, "es"},
    {"BelgianDutch", {{"LANG", "nl_BE.UTF-8"}}, "nl"},
    {"BrazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
    {"EuropeanPortuguese", {{"LANG", "pt_PT.UTF-8"}}, "pt_PT"},
    {"BarePortuguese", {{"LANGUAGE", "pt"}}, "pt_PT"},
    {"AngolanPortuguese", {{"LANG", "pt_AO.UTF-8"}}, "pt_PT"}, // the language of its own country first
    {"UkrainianRussian", {{"LANG", "ru_UA.UTF-8"}}, "ru"},
    {"DashAndLowerCase", {{"LANGUAGE", "pt-br"}}, "pt_BR"},
};

INSTANTIATE_TEST_SUITE_P(Settings, LanguageFromSettings, testing::ValuesIn(environmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --language against the language it starts the program in.
struct TOptionCase {
    const char *name;
    QStringList arguments;
    TCommandLineAnswer::Kind kind;
    const char *language;
};

class LanguageOption : public testing::TestWithParam<TOptionCase> {};

TEST_P(LanguageOption, ReadsAs)
{
    const TOptionCase &c = GetParam();
    const TCommandLineAnswer answer = ReadCommandLine(QStringList{QStringLiteral("tallimo")} + c.arguments);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.language, QString::fromLatin1(c.language));
}

using Kind = TCommandLineAnswer::Kind;
const TOptionCase optionCases[] = {
    {"None", {}, Kind::Start, ""},
    {"Long", {"--language", "de"}, Kind::Start, "de"},
    {"LongWithEquals", {"--language=pl"}, Kind::Start, "pl"},
    {"Short", {"-l", "ru"}, Kind::Start, "ru"},
    {"QtStyle", {"-language", "fr"}, Kind::Start, "fr"},
    {"RegionalCode", {"-l", "pt_BR"}, Kind::Start, "pt_BR"},
    {"Portugal", {"-l", "pt_PT"}, Kind::Start, "pt_PT"},
    {"Mexico", {"--language", "es_MX"}, Kind::Start, "es_MX"},
    {"English", {"-l", "en"}, Kind::Start, "en"},
    {"LastOneWins", {"-l", "de", "-l", "it"}, Kind::Start, "it"},
    {"WithHelp", {"--help", "-l", "nl"}, Kind::Help, "nl"},
    {"WithVersion", {"-l", "es", "--version"}, Kind::Version, "es"},
    // as --school takes a code: any case, and a region, whose language is that language
    {"Capitals", {"-l", "DE"}, Kind::Start, "de"},
    {"LanguageOfARegion", {"-l", "de_AT"}, Kind::Start, "de"},
    {"RegionWithADash", {"-l", "pt-br"}, Kind::Start, "pt_BR"},
    {"LanguageAloneOfShippedRegions", {"-l", "pt"}, Kind::Start, "pt_PT"},
    {"AnotherRegionOfShippedRegions", {"-l", "pt_AO"}, Kind::Start, "pt_PT"},
    {"AnotherRegionOfARegionalLanguage", {"-l", "es_AR"}, Kind::Start, "es"},
    // codes that are not shipped
    {"UnknownCode", {"-l", "ar"}, Kind::UnknownLanguage, ""},
    {"UnknownRegionOfNoShippedLanguage", {"-l", "ar_EG"}, Kind::UnknownLanguage, ""},
    {"EmptyCode", {"--language="}, Kind::UnknownLanguage, ""},
    {"MissingCode", {"--language"}, Kind::Unreadable, ""},
};

INSTANTIATE_TEST_SUITE_P(Options, LanguageOption, testing::ValuesIn(optionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LanguageOption, UnknownCodeNamesItAndListsEveryCode)
{
    const TCommandLineAnswer answer = ReadCommandLine({"tallimo", "--language", "xx"});
    EXPECT_TRUE(answer.text.startsWith(QStringLiteral("tallimo: unknown language 'xx'.\n"))) << answer.text.toStdString();
    for (const QString &code : ShippedLanguageCodes())
        EXPECT_TRUE(answer.text.contains(QStringLiteral("\n  ") + code + QLatin1Char(' '))) << code.toStdString();
    EXPECT_EQ(PrintAnswer(answer), 2);
}

TEST(LanguageOption, UsageListsEveryCode)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en"))); // the English plural forms
    const QString usage = ReadCommandLine({"tallimo", "--help"}).text;
    EXPECT_TRUE(usage.contains(QStringLiteral("-l, --language CODE"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("Tallimo speaks %1 languages;").arg(ShippedLanguageCodes().size())))
        << usage.toStdString();
    for (const QString &code : ShippedLanguageCodes())
        EXPECT_TRUE(usage.contains(QStringLiteral("\n  ") + code + QLatin1Char(' '))) << code.toStdString();
}

// What the catalogues change once installed; an application object holds them.
class Installing : public testing::Test {
protected:
    void TearDown() override { InstallLanguage(QStringLiteral("en")); }
};

QString QtsOk() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// Portugal and Brazil each speak in their own catalogue, and Qt's buttons are Portuguese in both.
TEST_F(Installing, PortugalAndBrazilEachTheirOwn)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("pt_PT")));
    EXPECT_EQ(QCoreApplication::translate("ShowHow", "Your answer:"), QStringLiteral("A tua resposta:"));
    EXPECT_EQ(QCoreApplication::translate("Signs", "÷"), QStringLiteral(":"));
    EXPECT_EQ(QtsOk(), QStringLiteral("Cancelar"));
    EXPECT_EQ(PicturesLanguage(), QStringLiteral("pt_PT"));
    ASSERT_TRUE(InstallLanguage(QStringLiteral("pt_BR")));
    EXPECT_EQ(QCoreApplication::translate("ShowHow", "Your answer:"), QStringLiteral("Sua resposta:"));
    EXPECT_EQ(QCoreApplication::translate("Signs", "÷"), QStringLiteral("÷"));
}

TEST_F(Installing, BringsOursAndQtsOwnWords)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "AGAIN"), QStringLiteral("NEU"));
    EXPECT_EQ(QtsOk(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("Signs", "÷"), QStringLiteral(":"));
    ASSERT_TRUE(InstallLanguage(QStringLiteral("pl")));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Remainder"), QStringLiteral("Reszta"));
    EXPECT_EQ(QtsOk(), QStringLiteral("Anuluj")); // German is gone, not mixed in
}

// A region's catalogue lies over its language's: the region's words where its schools say
// another, the language's everywhere else, and Qt's words of the language; installing another
// language takes both away.
TEST_F(Installing, ARegionOverItsLanguage)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("es_MX")));
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("es_MX"));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Remainder"), QStringLiteral("Residuo"));
    EXPECT_EQ(QCoreApplication::translate("Signs", "÷"), QStringLiteral("÷"));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "AGAIN"), QStringLiteral("OTRA")); // Spain's word, Mexico's too
    EXPECT_EQ(QCoreApplication::translate("ShowHow", "You did the same in %n other sum(s) on this sheet.", nullptr, 2),
              QStringLiteral("Hiciste lo mismo en 2 operaciones más de esta hoja."));
    EXPECT_EQ(QtsOk(), QStringLiteral("Cancelar"));
    EXPECT_EQ(PicturesLanguage(), QStringLiteral("es_MX")); // its cover has words of its own
    ASSERT_TRUE(InstallLanguage(QStringLiteral("es")));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Remainder"), QStringLiteral("Resto"));
    EXPECT_EQ(QCoreApplication::translate("Signs", "÷"), QStringLiteral(":"));
    EXPECT_EQ(PicturesLanguage(), QStringLiteral("es"));
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Remainder"), QStringLiteral("Rest"));
}

// The program's locale is its language's, whatever the desktop's, so that a screen reader that
// asks the program for its language hears the language its words are in.
TEST_F(Installing, TellsItsLanguageAsTheProgramsLocale)
{
    for (const QString &code : ShippedLanguageCodes()) {
        ASSERT_TRUE(InstallLanguage(code));
        EXPECT_EQ(QLocale().language(), QLocale(code).language()) << code.toStdString();
    }
}

TEST_F(Installing, EnglishHasItsPluralsAndQtsEnglish)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("ru")));
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(QtsOk(), QStringLiteral("Cancel"));
    const char *counted = "Tallimo speaks %n language(s); CODE is one of:\n";
    EXPECT_EQ(QCoreApplication::translate("Command line", counted, nullptr, 1),
              QStringLiteral("Tallimo speaks 1 language; CODE is one of:\n"));
    EXPECT_EQ(QCoreApplication::translate("Command line", counted, nullptr, 9),
              QStringLiteral("Tallimo speaks 9 languages; CODE is one of:\n"));
}

TEST_F(Installing, RussianPluralForms)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("ru")));
    const char *counted = "Tallimo speaks %n language(s); CODE is one of:\n";
    const struct {
        int count;
        const char *words;
    } forms[] = {{1, "1 язык;"}, {2, "2 языка;"}, {5, "5 языков;"}, {11, "11 языков;"}, {21, "21 язык;"}, {24, "24 языка;"}};
    for (const auto &form : forms)
        EXPECT_TRUE(QCoreApplication::translate("Command line", counted, nullptr, form.count)
                        .contains(QString::fromUtf8(form.words)))
            << form.count;
}

TEST_F(Installing, RefusesWhatIsNotShipped)
{
    ASSERT_TRUE(InstallLanguage(QStringLiteral("fr")));
    for (const char *code : {"ar", "he", "", "de_DE", "../fr"})
        EXPECT_FALSE(InstallLanguage(QString::fromLatin1(code))) << code;
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("fr")); // what was installed stays
}

TEST_F(Installing, AnUnshippedDesktopLanguageKeepsTheWindowLeftToRight)
{
    // Arabic desktop settings choose English, so Qt's Arabic catalogue (right to left) never loads.
    const QString chosen = LanguageFromEnvironment([](const char *name) {
        return QByteArrayView(name) == "LANG" ? QStringLiteral("ar_EG.UTF-8") : QString();
    });
    ASSERT_TRUE(InstallLanguage(chosen));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QtsOk(), QStringLiteral("Cancel"));
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // No display, even while the test runner lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
