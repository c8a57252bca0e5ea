#pragma once
// What a listener would hear wrongly in a text given to a screen reader.

#include <QRegularExpression>
#include <QString>

// What a desktop's speech reads out by name at its usual punctuation level: colons, semicolons,
// brackets, quotation marks, the middle dot, dashes and a hyphen or apostrophe that stands alone.
inline bool ReadOutByName(const QString &text)
{
    static const QRegularExpression symbols(
        QStringLiteral("[:;\\[\\]()\"\u201C\u201D\u201E\u00AB\u00BB\u2039\u203A\u00B7\u2013\u2014#]|(?<!\\p{L})['\u2019]|"
                       "['\u2019](?!\\p{L})|(?<![\\p{L}\\d])-|-(?![\\p{L}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return symbols.match(text).hasMatch();
}

// A number at the end, or closed by a full stop: German and Dutch speech read it as an ordinal.
inline bool EndsInNumber(const QString &text)
{
    static const QRegularExpression end(QStringLiteral("\\d\\.?$"));
    return end.match(text).hasMatch();
}
