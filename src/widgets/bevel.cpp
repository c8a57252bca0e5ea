#include "widgets/bevel.h"

#include <QPainter>
#include <QPalette>

QRect DrawBevel(QPainter &painter, const QRect &rect, Bevel bevel, const QPalette &palette)
{
    if (rect.isEmpty())
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor &topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor &bottomRight = bevel == Bevel::Raised ? dark : light;

    // Bottom and right first, so the top-left colour owns the two shared corners' far ends
    // the way the classic 3-D frame does.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
    return rect.adjusted(1, 1, -1, -1);
}
