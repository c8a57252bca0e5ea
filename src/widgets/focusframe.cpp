#include "widgets/focusframe.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour, int width)
{
    if (rect.isEmpty() || width <= 0)
        return;
    width = std::min({width, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}
