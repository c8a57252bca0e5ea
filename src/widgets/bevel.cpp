/*
 * Draws the thin 3-D edges from the palette's Light and Dark colours. DrawBevel paints one 1-pixel
 * ring and returns the rectangle inside it. DrawBevels nests several rings, using DrawBevel at 100
 * % and device-pixel lines when zoomed.
 */
#include "widgets/bevel.h"

#include "widgets/zoom.h"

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
    // The top and left strokes are one pixel short, so the top-right and bottom-left corners keep
    // the bottom-right colour. On a 10×4 rect the top row covers x 0–8 and the left column y 0–2,
    // and (1,1) 8×2 is returned.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
    return rect.adjusted(1, 1, -1, -1);
}

void DrawBevels(QPainter &painter, const QRect &rect, std::initializer_list<Bevel> bevels, const QPalette &palette,
                qreal zoom)
{
    if (zoom == 1.0) {
        QRect inner = rect;
        for (const Bevel bevel : bevels)
            inner = DrawBevel(painter, inner, bevel, palette);
        return;
    }
    // Every ring gets the device thickness of one pixel at this zoom, and each Edge call returns
    // the device rectangle inside the ring it drew.
    const TDeviceLines lines(painter, zoom);
    const int thickness = lines.Thickness(1);
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    QRect inner = lines.Device(rect);
    for (const Bevel bevel : bevels)
        inner = bevel == Bevel::Raised ? lines.Edge(inner, thickness, light, dark)
                                       : lines.Edge(inner, thickness, dark, light);
}
