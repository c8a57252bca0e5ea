#include "schoolchoice.h"

#include <QCoreApplication>

namespace {

// The names of the school rows, by code.
struct TSchoolName {
    std::string_view code;
    const char *name;
};

constexpr TSchoolName SchoolNames[] = {
    //: Show how window and the command line: the schools of this country (a short name)
    {"en_US", QT_TRANSLATE_NOOP("Schools", "United States")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"en_GB", QT_TRANSLATE_NOOP("Schools", "United Kingdom")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"de", QT_TRANSLATE_NOOP("Schools", "Germany")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"de_AT", QT_TRANSLATE_NOOP("Schools", "Austria")},
    //: Show how window and the command line: the German-speaking schools of Switzerland (a short name)
    {"de_CH", QT_TRANSLATE_NOOP("Schools", "Switzerland")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"fr", QT_TRANSLATE_NOOP("Schools", "France")},
    //: Show how window and the command line: the French-speaking schools of Belgium (a short name)
    {"fr_BE", QT_TRANSLATE_NOOP("Schools", "Belgium (French-speaking)")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"es", QT_TRANSLATE_NOOP("Schools", "Spain")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"es_MX", QT_TRANSLATE_NOOP("Schools", "Mexico")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"it", QT_TRANSLATE_NOOP("Schools", "Italy")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"nl", QT_TRANSLATE_NOOP("Schools", "Netherlands")},
    //: Show how window and the command line: the Dutch-speaking schools of Belgium (a short name)
    {"nl_BE", QT_TRANSLATE_NOOP("Schools", "Belgium (Flanders)")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"pl", QT_TRANSLATE_NOOP("Schools", "Poland")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"pt_BR", QT_TRANSLATE_NOOP("Schools", "Brazil")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"pt_PT", QT_TRANSLATE_NOOP("Schools", "Portugal")},
    //: Show how window and the command line: the schools of this country (a short name)
    {"ru", QT_TRANSLATE_NOOP("Schools", "Russia")},
};

} // namespace

QString SchoolName(std::string_view code)
{
    for (const TSchoolName &row : SchoolNames)
        if (row.code == code)
            return QCoreApplication::translate("Schools", row.name);
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

const practice::TSchool &DesktopSchool(const QString &language, const QString &locale)
{
    const QString region = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 1, 1);
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    // The desktop's region first, then the country of the language's own catalogue (pt_PT, es_MX):
    // a Portuguese catalogue on a desktop of another language's region writes as Portugal does.
    for (const QString &territory : {region, language.section(QLatin1Char('_'), 1, 1)}) {
        if (territory.isEmpty())
            continue;
        if (const practice::TSchool *school = practice::FindSchool((base + QLatin1Char('_') + territory).toStdString()))
            return *school;
    }
    return practice::SchoolFor(base.toStdString(), {});
}
