#include "widgets/THTMLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <utility>

namespace {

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

// The runs of linked text in `document`, in order.
struct LinkRun {
    int begin, end;
    QString target;
};
QList<LinkRun> LinkRuns(const QTextDocument &document)
{
    QList<LinkRun> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QString target = piece.charFormat().anchorHref();
            if (piece.charFormat().isAnchor() && !target.isEmpty())
                links.append({piece.position(), piece.position() + piece.length(), target});
        }
    }
    return links;
}

} // namespace

THTMLabel::THTMLabel(QWidget *parent)
    : QWidget(parent), m_document(new QTextDocument(this))
{
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
    setMouseTracking(true);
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
    return m_document->documentLayout()->anchorAt(pos);
}

void THTMLabel::openFirstLink() const
{
    const QList<LinkRun> links = LinkRuns(*m_document);
    if (!links.isEmpty() && IsOpenable(links.first().target))
        Open(links.first().target);
}

void THTMLabel::setLinkOpener(LinkOpener opener)
{
    Opener() = std::move(opener);
}

QSize THTMLabel::sizeHint() const
{
    return m_document->size().toSize();
}

void THTMLabel::paintEvent(QPaintEvent *)
{
    // No background: the page shows through.
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = rect();
    m_document->documentLayout()->draw(&painter, context);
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        rebuild();
    QWidget::changeEvent(event);
}

void THTMLabel::rebuild()
{
    // The drawn document is also the one hit-tested, so the link area matches what shows.
    m_document->setDefaultFont(font());
    m_document->setHtml(m_html);
    // Collect the link runs first: formatting them changes the fragments being walked.
    const QList<LinkRun> links = LinkRuns(*m_document);
    QTextCharFormat link;
    link.setForeground(m_urlColor);
    link.setFontUnderline(true);
    for (const LinkRun &run : links) {
        QTextCursor cursor(m_document);
        cursor.setPosition(run.begin);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link);
    }
    updateGeometry();
    update();
}

void THTMLabel::updateCursor(const QPoint &pos)
{
    if (linkAt(pos).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}
