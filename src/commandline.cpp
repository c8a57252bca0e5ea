// The command line: the options, their usage text and the version line.

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "language.h"
#include "practice/school.h"
#include "schoolchoice.h"
#include "widgets/zoomsteps.h"

namespace {

constexpr const char *kProgram = "tallimo";

// A text of the options' table, marked for the catalogue where the table stands.
QString Translated(const char *source) { return QCoreApplication::translate("Command line", source); }

// The options with their names and the line the usage gives each; the parser and the usage are both
// made from this table. An option with a value names it (its name is not translated); an option
// without a short name has none.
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
    //: --division-layout LAYOUT in the usage (terminal lines; keep "Show how" as the window's title
    //: reads in your language, and the word LAYOUT; the layouts are listed after the options)
    OptionRow{nullptr, "division-layout", "LAYOUT",
              QT_TRANSLATE_NOOP("Command line",
                                "Set out long division in the \"Show how\" window in LAYOUT, whatever the "
                                "school (default: the school's own).")},
    //: --school CODE in the usage (terminal lines; keep "Show how" as the window's title reads in
    //: your language, and the word CODE)
    OptionRow{nullptr, "school", "CODE",
              QT_TRANSLATE_NOOP("Command line",
                                "Write the working in the \"Show how\" window as the schools of CODE do, a "
                                "country or language code (default: the desktop's region).")},
    //: --zoom PERCENT in the usage (terminal lines; keep the word PERCENT and the numbers; Ctrl+Plus,
    //: Ctrl+Minus and Ctrl+0 as your keyboard's keys are named)
    OptionRow{nullptr, "zoom", "PERCENT",
              QT_TRANSLATE_NOOP("Command line",
                                "Open the window zoomed to PERCENT: 100, 125, 150, 175, 200, 250 or 300, or the "
                                "nearest of these (Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom it later).")},
};
constexpr std::size_t kHelp = 0, kVersion = 1, kLanguage = 2, kDivisionLayout = 3, kSchool = 4, kZoom = 5;

// The values of --division-layout: every layout the window draws, with what it looks like.
struct LayoutRow {
    const char *name;
    TDivisionLayout layout;
    const char *looks;
};
constexpr LayoutRow kLayouts[] = {
    //: Usage, the list of division layouts: the English one (terminal line, about 50 characters)
    {"english", TDivisionLayout::English, QT_TRANSLATE_NOOP("Command line", "the divisor left of a bracket, the quotient above")},
    //: Usage, the list of division layouts: the German one (terminal line, about 50 characters)
    {"german", TDivisionLayout::German, QT_TRANSLATE_NOOP("Command line", "dividend : divisor = quotient, the working below")},
    //: Usage, the list of division layouts: the potence of France, Spain, Italy, Brazil and Russia
    //: (terminal line, about 50 characters)
    {"potence", TDivisionLayout::Potence, QT_TRANSLATE_NOOP("Command line", "the divisor right of the dividend, the quotient under it")},
    //: Usage, the list of division layouts: the Polish one (terminal line, about 50 characters)
    {"polish", TDivisionLayout::Polish, QT_TRANSLATE_NOOP("Command line", "the quotient above a rule over dividend : divisor")},
    //: Usage, the list of division layouts: the Dutch staartdeling (terminal line, about 50 characters)
    {"staartdeling", TDivisionLayout::Staartdeling, QT_TRANSLATE_NOOP("Command line", "divisor / dividend \\ quotient on one line")},
    //: Usage, the list of division layouts: the Dutch bites (hapjes; terminal line, about 50 characters)
    {"hapjes", TDivisionLayout::Hapjes, QT_TRANSLATE_NOOP("Command line", "bites of the divisor taken off, their counts beside them")},
};

// The names --division-layout takes, "english, german, ...".
QString LayoutNames()
{
    QStringList names;
    for (const LayoutRow &row : kLayouts)
        names << QString::fromLatin1(row.name);
    return names.join(QStringLiteral(", "));
}

// The layouts --division-layout takes, one a line: name and look.
QString LayoutList()
{
    //: Usage, before the list of the division layouts (terminal line; keep LAYOUT)
    QString text = QCoreApplication::translate("Command line", "The layouts of long division; LAYOUT is one of:\n");
    qsizetype width = 0;
    for (const LayoutRow &row : kLayouts)
        width = std::max(width, qsizetype(qstrlen(row.name)));
    for (const LayoutRow &row : kLayouts)
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(row.name).leftJustified(width), Translated(row.looks));
    return text;
}

// Qt's own options, as Qt 6 reads them when QApplication starts (the application classes and the X11
// platform plugin), each with the name of its value if it takes one. They are known here only so that
// the whole line is read, values and all, before anything needs a display; Qt acts on them, and the
// usage names just the common ones.
struct QtOptionRow {
    const char *name;
    const char *valueName;   // nullptr: a flag
};

constexpr QtOptionRow kQtOptions[] = {
    {"platform", "name"},
    {"platformpluginpath", "path"},
    {"platformtheme", "name"},
    {"plugin", "name"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "file"},
    {"qwindowtitle", "title"},
    {"session", "id"},
    {"style", "name"},
    {"stylesheet", "file"},
    {"qmljsdebugger", "settings"},
    {"reverse", nullptr},
    {"testability", nullptr},
    {"widgetcount", nullptr},
    // the X11 platform plugin's
    {"display", "name"},
    {"geometry", "geometry"},
    {"title", "title"},
    {"icon", "file"},
    {"name", "name"},
    {"visual", "id"},
    {"nograb", nullptr},
    {"dograb", nullptr},
};

QCommandLineOption MakeOption(const OptionRow &row)
{
    QStringList names{QString::fromLatin1(row.longName)};
    if (row.shortName)
        names.prepend(QString::fromLatin1(row.shortName));
    if (!row.valueName)
        return QCommandLineOption(names, QString::fromLatin1(row.description));
    return QCommandLineOption(names, QString::fromLatin1(row.description), QString::fromLatin1(row.valueName));
}

// "-h, --help" or "    --division-layout english|german": the option as the usage lists it.
QString UsageName(const OptionRow &row)
{
    QString name = row.shortName ? QStringLiteral("-%1, ").arg(QLatin1String(row.shortName)) : QStringLiteral("    ");
    name += QStringLiteral("--") + QLatin1String(row.longName);
    if (row.valueName)
        name += QLatin1Char(' ') + QLatin1String(row.valueName);
    return name;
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

// The schools --school knows, one a line: code and name.
QString SchoolList()
{
    //: Usage, before the list of the codes --school takes (terminal line)
    QString text = QCoreApplication::translate("Command line", "The schools --school knows; CODE is one of these, or a language or a country alone (de, AT):\n");
    for (const practice::TSchool &school : practice::Schools())
        text += QStringLiteral("  %1  %2\n").arg(QString::fromUtf8(school.code.data(), qsizetype(school.code.size())).leftJustified(5),
                                                SchoolName(school.code));
    return text;
}

QCommandLineOption MakeOption(const QtOptionRow &row)
{
    QCommandLineOption option(QString::fromLatin1(row.name), QString());
    if (row.valueName)
        option.setValueName(QString::fromLatin1(row.valueName));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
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
        width = std::max(width, UsageName(row).size());
    for (const OptionRow &row : kOptions)
        text += QStringLiteral("  %1  %2\n").arg(UsageName(row).leftJustified(width), Translated(row.description));
    text += QLatin1Char('\n') + LanguageList();
    text += QLatin1Char('\n') + SchoolList();
    text += QLatin1Char('\n') + LayoutList();
    //: Usage, its end; %1 is the program's name, %1(1) its manual page (terminal lines)
    text += QCoreApplication::translate("Command line", "\nQt's own options (-platform, -style, -reverse and the like) are accepted too.\n"
               "With no options the program opens its window; the keys are listed in %1(1).\n")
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
    for (const QtOptionRow &row : kQtOptions)
        parser.addOption(MakeOption(row));

    if (!parser.parse(arguments))
        return Unreadable(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        //: Terminal, refusing a word outside any option; %1 is that word
        return Unreadable(QCoreApplication::translate("Command line", "unexpected argument '%1'.").arg(extra.front()));
    // The language is read first, so that the usage and the version line are in it too.
    QString language;
    if (parser.isSet(options[kLanguage])) {
        // Any case and a region, as --school takes them: a region's language is that language.
        const QString asked = parser.value(options[kLanguage]);
        language = MatchLanguage(asked);
        if (language.isEmpty())
            //: Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)
            return {TCommandLineAnswer::Kind::UnknownLanguage,
                    QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram),
                                                   QCoreApplication::translate("Command line", "unknown language '%1'.")
                                                       .arg(asked))
                        + LanguageList(),
                    {}};
    }
    QString school;
    if (parser.isSet(options[kSchool])) {
        const QString value = parser.value(options[kSchool]);
        const practice::TSchool *row = practice::FindSchool(value.toStdString());
        if (!row)
            //: Terminal, refusing --school with a code it does not know; %1 is that code (the list follows)
            return {TCommandLineAnswer::Kind::UnknownSchool,
                    QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram),
                                                   QCoreApplication::translate("Command line", "unknown school '%1'.")
                                                       .arg(value))
                        + SchoolList(),
                    language};
        school = QString::fromUtf8(row->code.data(), qsizetype(row->code.size()));
    }
    if (parser.isSet(options[kHelp]))
        return {TCommandLineAnswer::Kind::Help, UsageText(), language};
    if (parser.isSet(options[kVersion]))
        return {TCommandLineAnswer::Kind::Version,
                QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(TALLIMO_VERSION)), language};
    TCommandLineAnswer start{TCommandLineAnswer::Kind::Start, {}, language};
    start.school = school;
    if (parser.isSet(options[kDivisionLayout])) {
        const QString value = parser.value(options[kDivisionLayout]);
        const auto row = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                      [&](const LayoutRow &layout) { return value.compare(QLatin1String(layout.name), Qt::CaseInsensitive) == 0; });
        if (row == std::end(kLayouts))
            //: Terminal, refusing --division-layout with another value; %1 is that value, %2 the values
            //: it takes, as they stand ("english, german, ...")
            return Unreadable(QCoreApplication::translate("Command line", "unknown division layout '%1'; use one of %2.")
                                  .arg(value, LayoutNames()));
        start.divisionLayout = row->layout;
    }
    if (parser.isSet(options[kZoom])) {
        const QString value = parser.value(options[kZoom]);
        QString digits = value.trimmed();
        if (digits.endsWith(QLatin1Char('%')))
            digits.chop(1);
        bool number = false;
        const int percent = digits.toInt(&number);
        if (!number || percent < 1 || percent > 1000)
            //: Terminal, refusing --zoom with a value that is not a zoom; %1 is that value (keep the
            //: numbers as they stand)
            return Unreadable(QCoreApplication::translate("Command line", "unknown zoom '%1'; use a percentage "
                                                                          "from 100 to 300, such as 150.")
                                  .arg(value));
        start.zoom = NearestZoomStep(percent);
    }
    return start;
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
                         || answer.kind == TCommandLineAnswer::Kind::UnknownLanguage
                         || answer.kind == TCommandLineAnswer::Kind::UnknownSchool;
    std::fputs(answer.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
