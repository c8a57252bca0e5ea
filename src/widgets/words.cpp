#include "widgets/words.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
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

// The operator signs as speech reads them best: a true minus and times sign in English, the
// spoken word where the language's speech reads a sign badly (a colon is read as "colon").
QString SpokenSign(int practiceType)
{
    static constexpr const char *signs[] = {
        //: Screen reader: addition inside a problem ("3 + 4"), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "+"),
        //: Screen reader: subtraction inside a problem (a true minus sign), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "−"),
        //: Screen reader: multiplication inside a problem (a true times sign), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "×"),
        //: Screen reader: division inside a problem, as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "÷"),
    };
    return QCoreApplication::translate("Spoken signs", signs[std::clamp(practiceType, 0, 3)]);
}

QString SpokenEquals()
{
    //: Screen reader: the equals sign inside a problem ("3 + 4 = 7"), as speech should read it: the sign or the word (French speech drops the sign: "égale")
    return QCoreApplication::translate("Spoken signs", "=");
}

QString SpokenText(const QString &shown)
{
    // The signs a shown text may hold alone between blanks, by the operation they mean; -1 is "=".
    static const std::pair<QChar, int> signs[] = {
        {u'+', 0},     {u'-', 1},     {QChar(0x2212), 1}, {u'x', 2}, {QChar(0x00D7), 2},
        {QChar(0x00B7), 2}, {u':', 3}, {QChar(0x00F7), 3}, {u'=', -1},
    };
    QString out;
    out.reserve(shown.size());
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = shown[i];
        const bool alone = (i == 0 || shown[i - 1].isSpace()) && (i + 1 == n || shown[i + 1].isSpace());
        const bool negative = (c == u'-' || c == QChar(0x2212)) && (i == 0 || shown[i - 1].isSpace() || shown[i - 1] == u'(') &&
                              i + 1 < n && shown[i + 1].isDigit();
        const auto sign = std::find_if(std::begin(signs), std::end(signs), [c](const auto &s) { return s.first == c; });
        if (negative)
            out += SpokenSign(1) + QLatin1Char(' ');
        else if (alone && sign != std::end(signs))
            out += sign->second < 0 ? SpokenEquals() : SpokenSign(sign->second);
        else
            out += c;
    }
    return out;
}
