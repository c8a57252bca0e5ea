#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

constexpr std::array<TLanguage, 9> Languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
}};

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
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
};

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
    for (const QString &candidate : {wanted, base}) {
        if (codes.contains(candidate))
            return candidate;
    }
    for (const QString &code : codes) {
        if (code.section(QLatin1Char('_'), 0, 0) == base)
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
    // English needs its catalogue only for the plural forms of counted texts.
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/tallimo_") + code))
        return false;
    std::unique_ptr<QTranslator> qts;
    if (code != QLatin1String("en")) {
        qts = std::make_unique<QTranslator>();
        if (!qts->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qts.reset(); // Qt's words stay English; ours are still worth having
    }
    TInstalled &installed = Installed();
    for (QTranslator *old : {installed.ours.get(), installed.qts.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    installed = {code, std::move(ours), std::move(qts)};
    // The program's locale follows its language, so that what asks for it (a screen reader on
    // the accessibility bus) hears the truth; the desktop's region stays where it is the same
    // language.
    const QLocale language(code);
    QLocale::setDefault(QLocale::system().language() == language.language() ? QLocale::system() : language);
    QCoreApplication::installTranslator(installed.ours.get());
    if (installed.qts)
        QCoreApplication::installTranslator(installed.qts.get());
    return true;
}

QString InstalledLanguage() { return Installed().code; }
