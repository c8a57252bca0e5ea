// The command line: the options, their usage text and the version line.

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "language.h"

namespace {

constexpr const char *kProgram = "tallimo";

// A text of the options' table, marked for the catalogue where the table stands.
QString Translated(const char *source) { return QCoreApplication::translate("Command line", source); }

// The options with their names and the line the usage gives each; the parser and the usage are both
// made from this table. An option with a value names it (its name is not translated).
struct OptionRow {
    const char *shortName;
    const char *longName;
    const char *valueName;
    const char *description;
};

constexpr std::array kOptions{
    //: --help in the usage (terminal line, about 50 characters)
    OptionRow{"h", "help", nullptr, QT_TRANSLATE_NOOP("Command line", "Show this help and exit.")},
    //: --version in the usage (terminal line, about 50 characters)
    OptionRow{"v", "version", nullptr, QT_TRANSLATE_NOOP("Command line", "Show the program's version and exit.")},
    //: --language CODE in the usage (terminal line, about 50 characters; keep the word CODE)
    OptionRow{"l", "language", "CODE",
              QT_TRANSLATE_NOOP("Command line", "Speak the language CODE instead of the desktop's.")},
};
constexpr std::size_t kHelp = 0, kVersion = 1, kLanguage = 2;

QCommandLineOption MakeOption(const OptionRow &row)
{
    QCommandLineOption option({QString::fromLatin1(row.shortName), QString::fromLatin1(row.longName)},
                              QString::fromLatin1(row.description));
    if (row.valueName)
        option.setValueName(QString::fromLatin1(row.valueName));
    return option;
}

QString OptionWords(const OptionRow &row)
{
    QString words = QString::fromLatin1(row.longName);
    if (row.valueName)
        words += QLatin1Char(' ') + QString::fromLatin1(row.valueName);
    return words;
}

// The shipped languages, one a line: code and name.
QString LanguageList()
{
    //: Usage, before the list of language codes; %n is how many there are (terminal line)
    QString text = QCoreApplication::translate("Command line", "Tallimo speaks %n language(s); CODE is one of:\n",
                                              nullptr, int(ShippedLanguages().size()));
    for (const TLanguage &language : ShippedLanguages())
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(language.code).leftJustified(5),
                                                QString::fromUtf8(language.name));
    return text;
}

QString UsageText()
{
    //: Usage, its head; %1 is the program's name (terminal lines; keep "[options]" as it stands)
    QString text = QCoreApplication::translate("Command line", "Usage: %1 [options]\n"
                      "Mental arithmetic practice: sheets of ten written sums, each judged as you "
                      "leave its answer.\n\nOptions:\n")
                       .arg(QLatin1String(kProgram));
    qsizetype width = 0;
    for (const OptionRow &row : kOptions)
        width = std::max(width, OptionWords(row).size());
    for (const OptionRow &row : kOptions)
        text += QStringLiteral("  -%1, --%2  %3\n")
                    .arg(QLatin1String(row.shortName), OptionWords(row).leftJustified(width), Translated(row.description));
    text += QLatin1Char('\n') + LanguageList();
    //: Usage, its end; %1 is the program's name, %1(6) its manual page (terminal lines)
    text += QCoreApplication::translate("Command line", "\nQt's own options (-platform, -style, -reverse and the like) are accepted too.\n"
               "With no options the program opens its window; the keys are listed in %1(6).\n")
                .arg(QLatin1String(kProgram));
    return text;
}

TCommandLineAnswer Unreadable(const QString &complaint)
{
    return {TCommandLineAnswer::Kind::Unreadable,
            QStringLiteral("%1: %2\n\n").arg(QLatin1String(kProgram), complaint) + UsageText(), {}};
}

} // namespace

TCommandLineAnswer ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Words after a single dash are whole option names, as Qt's own options are (-platform, not -p -l ...).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    std::vector<QCommandLineOption> options;
    for (const OptionRow &row : kOptions) {
        options.push_back(MakeOption(row));
        parser.addOption(options.back());
    }

    if (!parser.parse(arguments))
        return Unreadable(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        //: Terminal, refusing a word outside any option; %1 is that word
        return Unreadable(QCoreApplication::translate("Command line", "unexpected argument '%1'.").arg(extra.front()));
    // The language is read first, so that the usage and the version line are in it too.
    QString language;
    if (parser.isSet(options[kLanguage])) {
        language = parser.value(options[kLanguage]);
        if (!ShippedLanguageCodes().contains(language))
            //: Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)
            return {TCommandLineAnswer::Kind::UnknownLanguage,
                    QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram),
                                                   QCoreApplication::translate("Command line", "unknown language '%1'.")
                                                       .arg(language))
                        + LanguageList(),
                    {}};
    }
    if (parser.isSet(options[kHelp]))
        return {TCommandLineAnswer::Kind::Help, UsageText(), language};
    if (parser.isSet(options[kVersion]))
        return {TCommandLineAnswer::Kind::Version,
                QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(TALLIMO_VERSION)), language};
    return {TCommandLineAnswer::Kind::Start, {}, language};
}

QStringList ArgumentList(int argc, const char *const *argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

int PrintAnswer(const TCommandLineAnswer &answer)
{
    const bool refused = answer.kind == TCommandLineAnswer::Kind::Unreadable
                         || answer.kind == TCommandLineAnswer::Kind::UnknownLanguage;
    std::fputs(answer.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
