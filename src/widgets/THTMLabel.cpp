#include "widgets/THTMLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr qreal kUnbounded = 1e6;

THTMLabel::LinkOpener &Opener()
{
    static THTMLabel::LinkOpener opener;
    return opener;
}

// Only web-like and mail targets are handed on; anything else is a dead link.
bool IsOpenable(const QString &target)
{
    return target.contains(QLatin1String("://")) || target.contains(QLatin1String("mailto:"));
}

void Open(const QString &target)
{
    if (Opener())
        Opener()(target);
    else
        QDesktopServices::openUrl(QUrl(target));
}

// --- reading the HTML -------------------------------------------------------------------------

// A link in the text read from the HTML: its characters [begin, end) and its target.
struct TLinkRun {
    int begin = 0;
    int end = 0;
    QString target;
};

struct TReadHtml {
    QString text;
    QList<TLinkRun> links;
};

// The character a reference names, from its body between "&" and ";" ("amp", "#233", "#xE9"),
// or an empty string for a reference the label does not know.
QString CharacterReference(QStringView body)
{
    static constexpr struct {
        const char *name;
        char16_t character;
    } kNamed[] = {{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'}};
    for (const auto &named : kNamed) {
        if (body == QLatin1String(named.name))
            return QString(QChar(named.character));
    }
    if (body.size() < 2 || body.front() != u'#')
        return {};
    const bool hex = body.at(1) == u'x' || body.at(1) == u'X';
    bool ok = false;
    const uint code = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok)
        return {};
    // A code no character has reads as the replacement character, as browsers show it.
    const bool valid = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    const char32_t character = valid ? char32_t(code) : char32_t(0xFFFD);
    return QString::fromUcs4(&character, 1);
}

// Reads the character reference at `text[at]` into `out` and moves `at` past it; false, leaving
// both alone, when no reference the label knows starts there.
bool TakeReference(QStringView text, qsizetype &at, QString &out)
{
    if (text.at(at) != u'&')
        return false;
    const qsizetype end = text.indexOf(u';', at + 1);
    const QString character = end > at ? CharacterReference(text.mid(at + 1, end - at - 1)) : QString();
    if (character.isEmpty())
        return false;
    out += character;
    at = end + 1;
    return true;
}

// `text` with its character references read; an unknown or unfinished one stays as written.
QString WithReferencesRead(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        if (!TakeReference(text, i, out))
            out += text.at(i++);
    }
    return out;
}

// The value of attribute `name` in the inside of a start tag ("a href=\"x\" title=y"), its
// references read; empty when the tag has no such attribute.
QString Attribute(QStringView tag, QLatin1String name)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < tag.size() && tag.at(i).isSpace())
            ++i;
    };
    while (i < tag.size() && !tag.at(i).isSpace()) // the tag's own name
        ++i;
    while (i < tag.size()) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < tag.size() && !tag.at(i).isSpace() && tag.at(i) != u'=')
            ++i;
        const QStringView attribute = tag.mid(nameStart, i - nameStart);
        skipBlanks();
        QStringView value;
        if (i < tag.size() && tag.at(i) == u'=') {
            ++i;
            skipBlanks();
            if (i < tag.size() && (tag.at(i) == u'"' || tag.at(i) == u'\'')) {
                const QChar quote = tag.at(i);
                const qsizetype close = tag.indexOf(quote, i + 1);
                const qsizetype end = close < 0 ? tag.size() : close;
                value = tag.mid(i + 1, end - i - 1);
                i = end + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < tag.size() && !tag.at(i).isSpace())
                    ++i;
                value = tag.mid(valueStart, i - valueStart);
            }
        }
        if (attribute.compare(name, Qt::CaseInsensitive) == 0)
            return WithReferencesRead(value);
        if (attribute.isEmpty())
            ++i;
    }
    return {};
}

// The text and links of a small piece of HTML. Runs of blanks (space, tab, line feed, carriage
// return) count as one space, none at the start or end of a line; <br> ends a line; an <a> with
// an href starts a link that </a>, the next <a> or the end closes; comments and every other tag
// are left out. A "<" that opens no tag is text.
TReadHtml ReadHtml(const QString &html)
{
    TReadHtml read;
    bool blank = false;
    int linkBegin = -1;
    QString linkTarget;
    const auto lineStart = [&] { return read.text.isEmpty() || read.text.back() == QChar::LineSeparator; };
    const auto putBlank = [&] {
        if (blank && !lineStart())
            read.text += u' ';
        blank = false;
    };
    const auto closeLink = [&] {
        if (linkBegin >= 0 && read.text.size() > linkBegin)
            read.links.append({linkBegin, int(read.text.size()), linkTarget});
        linkBegin = -1;
    };

    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html.at(i);
        if (c == u'<' && QStringView(html).mid(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        // A tag starts with a letter, "/", "!" or "?" after the "<"; any other "<" is text ("1 < 2").
        const QChar next = i + 1 < html.size() ? html.at(i + 1) : QChar();
        const bool tagStart = c == u'<' && (next.isLetter() || next == u'/' || next == u'!' || next == u'?');
        const qsizetype close = tagStart ? html.indexOf(u'>', i + 1) : -1;
        if (close > i) {
            const QStringView tag = QStringView(html).mid(i + 1, close - i - 1);
            i = close + 1;
            const bool ending = tag.startsWith(u'/');
            QStringView name = tag.mid(ending ? 1 : 0);
            qsizetype length = 0;
            while (length < name.size() && name.at(length).isLetterOrNumber())
                ++length;
            name = name.first(length);
            if (name.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0) {
                read.text += QChar::LineSeparator;
                blank = false;
            } else if (name.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0) {
                closeLink();
                if (!ending) {
                    linkTarget = Attribute(tag, QLatin1String("href"));
                    if (!linkTarget.isEmpty()) {
                        putBlank();
                        linkBegin = int(read.text.size());
                    }
                }
            }
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            blank = true;
            ++i;
            continue;
        }
        putBlank();
        if (!TakeReference(html, i, read.text))
            read.text += html.at(i++);
    }
    closeLink();
    return read;
}

} // namespace

THTMLabel::THTMLabel(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    rebuild();
}

void THTMLabel::setHTMLText(const QString &html)
{
    m_html = html;
    rebuild();
}

QString THTMLabel::htmlText() const
{
    return m_html;
}

QString THTMLabel::plainText() const
{
    return m_layout.text();
}

void THTMLabel::setURLColor(const QColor &color)
{
    m_urlColor = color;
    rebuild();
}

QColor THTMLabel::urlColor() const
{
    return m_urlColor;
}

QString THTMLabel::linkAt(const QPoint &pos) const
{
    const QTextLayout &text = layout();
    for (int i = 0; i < text.lineCount(); ++i) {
        const QTextLine line = text.lineAt(i);
        if (!QRectF(line.x(), line.y(), line.naturalTextWidth(), line.height()).contains(pos))
            continue;
        const int at = line.xToCursor(pos.x() - line.x(), QTextLine::CursorOnCharacter);
        for (const Link &link : m_links) {
            if (at >= link.begin && at < link.end)
                return link.target;
        }
        break;
    }
    return {};
}

void THTMLabel::openFirstLink() const
{
    if (!m_links.isEmpty() && IsOpenable(m_links.first().target))
        Open(m_links.first().target);
}

void THTMLabel::setLinkOpener(LinkOpener opener)
{
    Opener() = std::move(opener);
}

QSize THTMLabel::sizeHint() const
{
    const QTextLayout &text = layout();
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < text.lineCount(); ++i) {
        const QTextLine line = text.lineAt(i);
        width = std::max(width, line.naturalTextWidth());
        height = line.y() + line.height();
    }
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void THTMLabel::paintEvent(QPaintEvent *)
{
    // No background: the page shows through.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout().draw(&painter, QPointF(0, 0));
}

void THTMLabel::mousePressEvent(QMouseEvent *event)
{
    // Any button opens the link; a double-click arrives here twice (Qt's default double-click
    // handling calls this again), so it opens twice.
    const QString target = linkAt(event->position().toPoint());
    if (!target.isEmpty() && IsOpenable(target))
        Open(target);
    QWidget::mousePressEvent(event);
}

void THTMLabel::mouseMoveEvent(QMouseEvent *event)
{
    updateCursor(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void THTMLabel::leaveEvent(QEvent *event)
{
    unsetCursor();
    QWidget::leaveEvent(event);
}

void THTMLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        rebuild();
    QWidget::changeEvent(event);
}

void THTMLabel::rebuild()
{
    const TReadHtml read = ReadHtml(m_html);
    m_links.clear();
    QList<QTextLayout::FormatRange> formats;
    for (const TLinkRun &run : read.links) {
        m_links.append({run.begin, run.end, run.target});
        QTextLayout::FormatRange link;
        link.start = run.begin;
        link.length = run.end - run.begin;
        link.format.setForeground(m_urlColor);
        link.format.setFontUnderline(true);
        formats.append(link);
    }
    m_layout.clearLayout();
    m_layout.setText(read.text);
    m_layout.setFormats(formats);
    m_laidOut = false;
    updateGeometry();
    update();
}

// The drawn text is also the one hit-tested, so the link area matches what shows. Laid out
// when first needed, in the font the label has then.
const QTextLayout &THTMLabel::layout() const
{
    if (!m_laidOut) {
        m_laidOut = true;
        m_layout.setFont(font());
        m_layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(kUnbounded); // lines end only at a <br>
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
    }
    return m_layout;
}

void THTMLabel::updateCursor(const QPoint &pos)
{
    if (linkAt(pos).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}
