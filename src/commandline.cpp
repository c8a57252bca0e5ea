// The command line: the two options, their usage text and the version line.

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

constexpr const char *kProgram = "tallimo";

// The options with their names and the line the usage gives each; the parser and the usage are both
// made from this table. An option with a value names it; an option without a short name has none.
struct OptionRow {
    const char *shortName;
    const char *longName;
    const char *valueName;
    const char *description;
};

constexpr std::array kOptions{
    OptionRow{"h", "help", nullptr, "Show this help and exit."},
    OptionRow{"v", "version", nullptr, "Show the program's version and exit."},
    OptionRow{nullptr, "division-layout", "english|german",
              "Set out long division in the \"Show how\" window as English or German schools do "
              "(default: German when the window is in German, English otherwise)."},
};
constexpr std::size_t kHelp = 0, kVersion = 1, kDivisionLayout = 2;

// The values of --division-layout.
struct LayoutRow {
    const char *name;
    TDivisionLayout layout;
};
constexpr LayoutRow kLayouts[] = {
    {"english", TDivisionLayout::English},
    {"german", TDivisionLayout::German},
};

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
    QString text = QStringLiteral("Usage: %1 [options]\n"
                                  "Mental arithmetic practice: sheets of ten written sums, each judged as you "
                                  "leave its answer.\n\nOptions:\n")
                       .arg(QLatin1String(kProgram));
    qsizetype width = 0;
    for (const OptionRow &row : kOptions)
        width = std::max(width, UsageName(row).size());
    for (const OptionRow &row : kOptions)
        text += QStringLiteral("  %1  %2\n").arg(UsageName(row).leftJustified(width), QLatin1String(row.description));
    text += QStringLiteral("\nQt's own options (-platform, -style, -reverse and the like) are accepted too.\n"
                           "With no options the program opens its window; the keys are listed in %1(1).\n")
                .arg(QLatin1String(kProgram));
    return text;
}

TCommandLineAnswer Unreadable(const QString &complaint)
{
    return {TCommandLineAnswer::Kind::Unreadable,
            QStringLiteral("%1: %2\n\n").arg(QLatin1String(kProgram), complaint) + UsageText()};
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
        return Unreadable(QStringLiteral("unexpected argument '%1'.").arg(extra.front()));
    if (parser.isSet(options[kHelp]))
        return {TCommandLineAnswer::Kind::Help, UsageText()};
    if (parser.isSet(options[kVersion]))
        return {TCommandLineAnswer::Kind::Version,
                QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(TALLIMO_VERSION))};
    TCommandLineAnswer start;
    if (parser.isSet(options[kDivisionLayout])) {
        const QString value = parser.value(options[kDivisionLayout]);
        const auto row = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                      [&](const LayoutRow &layout) { return value == QLatin1String(layout.name); });
        if (row == std::end(kLayouts))
            return Unreadable(QStringLiteral("unknown division layout '%1'; use english or german.").arg(value));
        start.divisionLayout = row->layout;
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
    const bool refused = answer.kind == TCommandLineAnswer::Kind::Unreadable;
    std::fputs(answer.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
