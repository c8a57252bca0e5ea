#include "widgets/TPanel.h"

#include "widgets/bevel.h"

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
