#include "widgets/words.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "widgets/win1252.h"

namespace {

// The argument with the operator signs of a number worked out in the school's or the spoken
// signs; any other argument as it stands.
QString WithSigns(const std::string &arg, TSigns signs)
{
    const QString text = FromWin1252(arg);
    static constexpr std::pair<const char *, int> operators[] = {{"+", 0}, {"-", 1}, {"x", 2}};
    QStringList tokens = text.split(QLatin1Char(' '));
    bool worked = signs != TSigns::AsWritten && tokens.size() >= 3;
    for (const QString &token : tokens) {
        bool number = !token.isEmpty();
        for (const QChar c : token)
            number = number && c.isDigit();
        bool sign = token == QLatin1String("=");
        for (const auto &[op, type] : operators)
            sign = sign || token == QLatin1String(op);
        worked = worked && (number || sign);
    }
    if (!worked)
        return text;
    for (QString &token : tokens)
        for (const auto &[op, type] : operators)
            if (token == QLatin1String(op))
                token = ShownSign(type);
    return tokens.join(QLatin1Char(' '));
}

} // namespace

QString Words(const practice::TText &text, TSigns signs)
{
    const QString pattern = QCoreApplication::translate(text.source.context, text.source.source);
    // The places are filled in UTF-8 by the logic's own rule, so that the catalogue's text and
    // the English one fill alike (an argument holding "%2" stays as it is).
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const std::string &arg : text.args)
        args.push_back(WithSigns(arg, signs).toStdString());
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
