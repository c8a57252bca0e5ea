/*
 * Paints a panel framed by two bevels and keeps its contents margins at the bevel width scaled by
 * the window's zoom. After alignToBottom it watches its parent's resizes and places itself along
 * the parent's bottom edge.
 */
#include "widgets/TPanel.h"

#include "widgets/bevel.h"
#include "widgets/zoom.h"

#include <QEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    // These margins hold at 100 % until a zoom change event replaces them with zoomed ones.
    setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawBevels(painter, rect(), {Bevel::Lowered, Bevel::Raised}, palette(), ZoomOf(*this));
}

bool TPanel::event(QEvent *event)
{
    if (event->type() == ZoomChangeEvent()) {
        const int bevels = Zoomed(kBevelWidth, ZoomOf(*this));
        setContentsMargins(bevels, bevels, bevels, bevels);
        if (m_bottomAligned)
            followParent();
    }
    return QFrame::event(event);
}

void TPanel::alignToBottom()
{
    QWidget *parent = parentWidget();
    // A second call returns early, so the filter is not installed twice; without a parent there is
    // nothing to follow.
    if (m_bottomAligned || !parent)
        return;
    m_bottomAligned = true;
    parent->installEventFilter(this);
    // Placed at once instead of waiting for the parent's next resize.
    followParent();
}

bool TPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_bottomAligned && watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QFrame::eventFilter(watched, event);
}

void TPanel::followParent()
{
    const QSize area = parentWidget()->size();
    // For example, a 600 x 400 parent and a 40-pixel-high panel give the geometry (0, 360, 600,
    // 40).
    setGeometry(0, area.height() - height(), area.width(), height());
}
