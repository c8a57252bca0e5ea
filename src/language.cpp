#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

#include "pictures.h"

namespace {

constexpr std::array<TLanguage, 11> Languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"es_MX", "Español (México)"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"pt_PT", "Português (Portugal)"},
    {"ru", "Русский"},
}};

QString LanguageOf(const QString &code) { return code.section(QLatin1Char('_'), 0, 0); }

// A region's catalogue that holds only the words its country says otherwise ("es_MX"): one whose
// language is shipped too, and whose catalogue it falls back to for every other word.
bool IsRegional(const QString &code)
{
    return code.contains(QLatin1Char('_')) && ShippedLanguageCodes().contains(LanguageOf(code));
}

// The language and region of a locale name, "de_AT" from "de-at.UTF-8@euro".
QString LanguageAndRegion(QString locale)
{
    locale = locale.trimmed();
    for (const QChar cut : {QLatin1Char('.'), QLatin1Char('@')}) {
        if (const qsizetype at = locale.indexOf(cut); at >= 0)
            locale.truncate(at);
    }
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype split = locale.indexOf(QLatin1Char('_'));
    if (split < 0)
        return locale.toLower();
    return locale.left(split).toLower() + QLatin1Char('_') + locale.mid(split + 1).toUpper();
}

struct TInstalled {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> language; // the language's catalogue under a regional one
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
};

std::unique_ptr<QTranslator> OurCatalogue(const QString &code)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral(":/i18n/tallimo_") + code))
        return nullptr;
    return catalogue;
}

// Qt's own catalogue for a language of ours: its code's, else its language's (which QTranslator
// tries by itself), else that of another country of the same language that Qt ships (Portugal
// gets Brazil's buttons, the same words), so that no box mixes two languages.
std::unique_ptr<QTranslator> QtsCatalogue(const QString &code)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qts = std::make_unique<QTranslator>();
    if (qts->load(QStringLiteral("qtbase_") + code, folder))
        return qts;
    const QStringList variants = QDir(folder).entryList({QStringLiteral("qtbase_") + LanguageOf(code) + QStringLiteral("_*.qm")},
                                                        QDir::Files, QDir::Name);
    if (!variants.isEmpty() && qts->load(variants.front(), folder))
        return qts;
    return nullptr; // Qt's words stay English; ours are still worth having
}

TInstalled &Installed()
{
    static TInstalled installed;
    return installed;
}

} // namespace

std::span<const TLanguage> ShippedLanguages() { return Languages; }

QStringList ShippedLanguageCodes()
{
    QStringList codes;
    for (const TLanguage &language : Languages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

QString MatchLanguage(const QString &locale)
{
    const QString wanted = LanguageAndRegion(locale);
    if (wanted == QLatin1String("c") || wanted == QLatin1String("posix"))
        return QStringLiteral("en");
    const QString base = wanted.section(QLatin1Char('_'), 0, 0);
    if (base.isEmpty())
        return {};
    const QStringList codes = ShippedLanguageCodes();
    // The exact language and region, the language alone, the language of its own country
    // (Portugal's for "pt" and for Angola), then any country's.
    const QString home = base + QLatin1Char('_') + base.toUpper();
    for (const QString &candidate : {wanted, base, home}) {
        if (codes.contains(candidate))
            return candidate;
    }
    for (const QString &code : codes) {
        if (LanguageOf(code) == base)
            return code;
    }
    return {};
}

QString LanguageFromEnvironment(const std::function<QString(const char *name)> &variable)
{
    QStringList candidates = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        candidates << variable(name);
    for (const QString &candidate : candidates) {
        if (const QString code = MatchLanguage(candidate); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QString LanguageFromEnvironment()
{
    return LanguageFromEnvironment([](const char *name) { return qEnvironmentVariable(name); });
}

bool InstallLanguage(const QString &code)
{
    if (!ShippedLanguageCodes().contains(code))
        return false;
    // English needs its catalogue only for the plural forms of counted texts. A region's catalogue
    // lies over its language's: Qt asks the one installed last first.
    std::unique_ptr<QTranslator> under;
    if (IsRegional(code) && !(under = OurCatalogue(LanguageOf(code))))
        return false;
    std::unique_ptr<QTranslator> ours = OurCatalogue(code);
    if (!ours)
        return false;
    std::unique_ptr<QTranslator> qts = code == QLatin1String("en") ? nullptr : QtsCatalogue(code);
    TInstalled &installed = Installed();
    for (QTranslator *old : {installed.language.get(), installed.ours.get(), installed.qts.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    installed = {code, std::move(under), std::move(ours), std::move(qts)};
    // The program's locale follows its language, so that what asks for it (a screen reader on
    // the accessibility bus) hears the truth; the desktop's region stays where it is the same
    // language.
    const QLocale language(code);
    QLocale::setDefault(QLocale::system().language() == language.language() ? QLocale::system() : language);
    if (installed.language)
        QCoreApplication::installTranslator(installed.language.get());
    QCoreApplication::installTranslator(installed.ours.get());
    if (installed.qts)
        QCoreApplication::installTranslator(installed.qts.get());
    return true;
}

QString InstalledLanguage() { return Installed().code; }

QString PicturesLanguage()
{
    const TInstalled &installed = Installed();
    if (!installed.language)
        return installed.code;
    // The pictures are drawn for a region only where it words one of them itself.
    for (const char *words : {pictures::BannerWords, pictures::CoverWords})
        if (!installed.ours->translate(pictures::WordsContext, words).isEmpty())
            return installed.code;
    return LanguageOf(installed.code);
}
