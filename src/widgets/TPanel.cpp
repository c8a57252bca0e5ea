#include "widgets/TPanel.h"

#include "widgets/bevel.h"

#include <QEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inner = DrawBevel(painter, rect(), Bevel::Lowered, palette());
    DrawBevel(painter, inner, Bevel::Raised, palette());
}

void TPanel::alignToBottom()
{
    QWidget *parent = parentWidget();
    if (m_bottomAligned || !parent)
        return;
    m_bottomAligned = true;
    parent->installEventFilter(this);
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
    setGeometry(0, area.height() - height(), area.width(), height());
}
