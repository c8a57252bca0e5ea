#include "widgets/words.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "widgets/win1252.h"

QString Words(const practice::TText &text)
{
    const QString pattern = QCoreApplication::translate(text.source.context, text.source.source);
    // The places are filled in UTF-8 by the logic's own rule, so that the catalogue's text and
    // the English one fill alike (an argument holding "%2" stays as it is).
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const std::string &arg : text.args)
        args.push_back(FromWin1252(arg).toStdString());
    const std::string filled = practice::FillPlaces(pattern.toStdString(), args);
    return QString::fromStdString(filled);
}

QString ShownSign(int practiceType)
{
    static constexpr const char *signs[] = {
        //: Sign of addition between the two digit counts (16 pixels)
        QT_TRANSLATE_NOOP("Signs", "+"),
        //: Sign of subtraction between the two digit counts (16 pixels)
        QT_TRANSLATE_NOOP("Signs", "-"),
        //: Sign of multiplication between the two digit counts, as schools write it (16 pixels)
        QT_TRANSLATE_NOOP("Signs", "x"),
        //: Sign of division between the two digit counts, as schools write it (16 pixels)
        QT_TRANSLATE_NOOP("Signs", "÷"),
    };
    return QCoreApplication::translate("Signs", signs[std::clamp(practiceType, 0, 3)]);
}
