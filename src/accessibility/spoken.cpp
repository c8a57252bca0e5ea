#include "accessibility/spoken.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <utility>

#include "accessibility/accessible.h"
#include "widgets/words.h"

namespace {

// A pattern of Spoken(): its \\s, \\d and \\w take in every script's spaces (the no-break space
// French writes before a colon), digits and letters.
QRegularExpression Pattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// A pattern replaced by a fixed text.
struct TPause {
    QRegularExpression pattern;
    QString replacement;
};

// Replaces every match of `pattern` in `text` by what `spoken` makes of it.
template <typename Make>
QString ReplaceEach(const QString &text, const QRegularExpression &pattern, Make spoken)
{
    QString result;
    qsizetype last = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        result += spoken(match);
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}


// "%n percent", as the language says it after a number.
QString SpokenPercent(const QString &number)
{
    bool whole = false;
    const int n = number.toInt(&whole);
    const int count = whole ? n : 2; // a figure too long for an int takes the plural
    //: Screen reader: a per cent figure as it is said ("50 percent"); the word, never the sign
    const QString words = QCoreApplication::translate("Spoken", "%n percent", nullptr, count);
    return whole ? words : QString(words).replace(QString::number(2), number);
}

// The screen's patterns that are set out for the eye, and how they are said.
struct TSpokenPattern {
    const char *context;
    const char *shown;
    const char *spoken; // in the context "Spoken"; %3 of the score is a whole "%n percent"
};
constexpr TSpokenPattern SpokenPatterns[] = {
    //: Screen reader: the score after each judged block, said in the words a teacher says it to the
    //: child ("1 out of 2, 50 percent"), right after the verdict: %1 right answers out of %2 judged,
    //: %3 the per cent figure with its word ("50 percent")
    {"Score", "Score: %1 from %2 [ %3% ]", QT_TRANSLATE_NOOP("Spoken", "%1 out of %2, %3")},
    //: Screen reader: the last answer of a division with a remainder ("7 ÷ 2 = 3, remainder 1");
    //: write the remainder as a word, never as an abbreviation or in brackets
    {"Last answer", "%1 ÷ %2 = %3 remainder %4", QT_TRANSLATE_NOOP("Spoken", "%1 ÷ %2 = %3, remainder %4")},
};

} // namespace

QString SpokenSign(int practiceType)
{
    static constexpr const char *signs[] = {
        //: Screen reader: addition inside a problem ("3 + 4"), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "+"),
        //: Screen reader: subtraction inside a problem (a true minus sign), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "−"),
        //: Screen reader: multiplication inside a problem (a true times sign), as speech should read it: the sign or the word
        QT_TRANSLATE_NOOP("Spoken signs", "×"),
        //: Screen reader: division inside a problem ("826 divided by 60"), as speech should read it: the
        //: word the teacher says (speech reads the sign itself badly)
        QT_TRANSLATE_NOOP("Spoken signs", "divided by"),
    };
    return QCoreApplication::translate("Spoken signs", signs[std::clamp(practiceType, 0, 3)]);
}

QString SpokenEquals()
{
    //: Screen reader: the equals sign between two numbers ("3 + 4 = 7"), as speech should read it: the sign or the word
    return QCoreApplication::translate("Spoken signs", "=");
}

QString SpokenSignOf(QChar sign)
{
    switch (sign.unicode()) {
    case u'+': return SpokenSign(0);
    case u'-':
    case u'\u2212': return SpokenSign(1);
    case u'x':
    case u'\u00D7':
    case u'\u00B7': return SpokenSign(2);
    case u':':
    case u'\u00F7':
    case u'/': return SpokenSign(3);
    case u'=': return SpokenEquals();
    default: return {};
    }
}

QString Spoken(const QString &shown)
{
    if (shown.isEmpty())
        return shown;
    // A sign spaced between two numbers (a number may be cut short with "…" or be negative).
    static const QRegularExpression between = Pattern(
        QStringLiteral("(?<=[\\d\u2026]) ([+\\-\u2212x\u00D7\u00B7:\u00F7/=]) (?=[\\-\u2212]?\\d)"));
    // A line of the working that starts with its sign ("- 78").
    static const QRegularExpression leading = Pattern(QStringLiteral("^([+\\-\u2212x\u00D7\u00B7:\u00F7]) (?=\\d)"));
    static const QRegularExpression middleDot = Pattern(QStringLiteral("\\s*\u00B7\\s*"));
    static const QRegularExpression negative = Pattern(QStringLiteral("(?<![\\w\\d])[\\-\u2212](?=\\d)"));
    static const QRegularExpression percent = Pattern(QStringLiteral("(\\d+)\\s?%"));
    // A number joined to a word by a hyphen ("1-mal"): speech reads the two as one word.
    static const QRegularExpression joined = Pattern(QStringLiteral("(?<=\\d)-(?=\\p{L})"));
    static const TPause pauses[] = {
        {Pattern(QStringLiteral("[\"\u201C\u201D\u201E\u00AB\u00BB\u2039\u203A\u2018]")), QString()},
        {Pattern(QStringLiteral("(?<!\\p{L})['\u2019]|['\u2019](?!\\p{L})")), QString()},
        {Pattern(QStringLiteral("#\\s*")), QString()},
        {Pattern(QStringLiteral("\\s*[:;]+(?=\\s|$)")), QStringLiteral(",")},
        {Pattern(QStringLiteral("\\s*[(\\[]\\s*")), QStringLiteral(", ")},
        {Pattern(QStringLiteral("\\s*[)\\]]")), QString()},
        {Pattern(QStringLiteral("\\s+[\\-\u2013\u2014]\\s+")), QStringLiteral(", ")},
        {Pattern(QStringLiteral("\\s{2,}")), QStringLiteral(" ")},
        {Pattern(QStringLiteral("\\s+(?=[,.!?])")), QString()},
        {Pattern(QStringLiteral(",(?:\\s*,)+")), QStringLiteral(",")},
        {Pattern(QStringLiteral(",\\s*(?=[.!?]|$)")), QString()},
        {Pattern(QStringLiteral("^\\s*,\\s*")), QString()},
    };

    QString text = ReplaceEach(shown, between, [](const QRegularExpressionMatch &m) {
        return QLatin1Char(' ') + SpokenSignOf(m.captured(1).front()) + QLatin1Char(' ');
    });
    text = ReplaceEach(text, leading, [](const QRegularExpressionMatch &m) {
        return SpokenSignOf(m.captured(1).front()) + QLatin1Char(' ');
    });
    text = ReplaceEach(text, middleDot, [](const QRegularExpressionMatch &) {
        return QLatin1Char(' ') + SpokenSign(2) + QLatin1Char(' ');
    });
    text = ReplaceEach(text, negative, [](const QRegularExpressionMatch &) { return SpokenSign(1) + QLatin1Char(' '); });
    text = ReplaceEach(text, percent, [](const QRegularExpressionMatch &m) { return SpokenPercent(m.captured(1)); });
    text.replace(joined, QStringLiteral(" "));
    for (const TPause &pause : pauses)
        text.replace(pause.pattern, pause.replacement);
    text = text.trimmed();
    // A number at the very end: a comma closes it, so that no full stop follows it.
    if (text.endsWith(QLatin1Char('.')) && text.size() > 1 && text.at(text.size() - 2).isDigit())
        text.chop(1);
    if (!text.isEmpty() && text.back().isDigit())
        text += QLatin1Char(',');
    return text;
}

QString SpokenWords(const practice::TText &text)
{
    for (const TSpokenPattern &pattern : SpokenPatterns) {
        if (std::strcmp(pattern.context, text.source.context) != 0 || std::strcmp(pattern.shown, text.source.source) != 0)
            continue;
        practice::TText spoken = text;
        spoken.source = {"Spoken", pattern.spoken};
        if (std::strcmp(pattern.context, "Score") == 0 && spoken.args.size() == 3) {
            // The per cent figure said with its word, filled in as it is said.
            const QString filled = Words({{"Spoken", pattern.spoken}, {spoken.args[0], spoken.args[1], "%3"}});
            return Spoken(QString(filled).replace(QStringLiteral("%3"), SpokenPercent(QString::fromStdString(spoken.args[2]))));
        }
        return Spoken(Words(spoken));
    }
    return Spoken(Words(text));
}

namespace {

// The names and descriptions given while no screen reader listens. Wording them for the ear
// compiles the patterns of Spoken(), which nothing on the way to the first frame needs: each
// widget holds its shown text until a screen reader starts to listen, and is worded then.
struct TUnspoken {
    QPointer<QWidget> widget; // null once the widget is gone
    QString name;             // null: none given
    QString description;
};

QHash<const QWidget *, TUnspoken> &Unspoken()
{
    static QHash<const QWidget *, TUnspoken> unspoken;
    return unspoken;
}

// Gives `widget` `text` as its name or description, sending a change only when the text changes.
void SetText(QWidget *widget, QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Name && widget->accessibleName() != text)
        widget->setAccessibleName(text);
    if (t == QAccessible::Description && widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

// Words every widget's held texts once a screen reader listens. The screen reader has asked
// for nothing yet, so the changes are not sent: it reads the spoken texts when it first looks.
class TFirstListener final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        const TQuietNames quiet;
        const QHash<const QWidget *, TUnspoken> unspoken = std::exchange(Unspoken(), {});
        for (const TUnspoken &held : unspoken) {
            if (!held.widget)
                continue;
            if (!held.name.isNull())
                SetText(held.widget, QAccessible::Name, Spoken(held.name));
            if (!held.description.isNull())
                SetText(held.widget, QAccessible::Description, Spoken(held.description));
        }
    }
};

// Holds `shown` for `widget` until a screen reader listens; the widget shows it meanwhile, so
// that a control named and a control left unnamed stay told apart.
void Hold(QWidget *widget, const QString &shown, QAccessible::Text t)
{
    static const bool observing = [] {
        static TFirstListener listener;
        QAccessible::installActivationObserver(&listener);
        return true;
    }();
    Q_UNUSED(observing);
    auto &unspoken = Unspoken();
    // Widgets that went before a screen reader came are let go as they pile up, so that a long
    // session without one holds no more than twice the widgets alive.
    static qsizetype pruneAt = 64;
    if (unspoken.size() >= pruneAt) {
        unspoken.removeIf([](const auto &held) { return held.value().widget.isNull(); });
        pruneAt = std::max<qsizetype>(64, 2 * unspoken.size());
    }
    TUnspoken &held = unspoken[widget];
    if (held.widget != widget) // new, or another widget's leftover at the same address
        held = {widget, {}, {}};
    (t == QAccessible::Name ? held.name : held.description) = shown;
    SetText(widget, t, shown);
}

void SetSpoken(QWidget *widget, const QString &shown, QAccessible::Text t)
{
    if (!widget)
        return;
    if (!QAccessible::isActive()) {
        Hold(widget, shown, t);
        return;
    }
    SetText(widget, t, Spoken(shown));
}

} // namespace

void SetSpokenName(QWidget *widget, const QString &shown)
{
    SetSpoken(widget, shown, QAccessible::Name);
}

void SetSpokenDescription(QWidget *widget, const QString &shown)
{
    SetSpoken(widget, shown, QAccessible::Description);
}
