#include "widgets/TShape.h"

#include "widgets/zoom.h"

#include <QPainter>
#include <QPen>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
}

void TShape::setPen(const QColor &color, Qt::PenStyle style)
{
    m_penColor = color;
    m_penStyle = style;
    update();
}

QColor TShape::penColor() const
{
    return m_penColor;
}

Qt::PenStyle TShape::penStyle() const
{
    return m_penStyle;
}

void TShape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

QColor TShape::brushColor() const
{
    return m_brushColor;
}

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    m_brushStyle = style;
    update();
}

Qt::BrushStyle TShape::brushStyle() const
{
    return m_brushStyle;
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const qreal zoom = ZoomOf(*this); zoom != 1.0) {
        paintZoomed(painter, zoom);
        return;
    }
    const bool outlined = m_penStyle != Qt::NoPen;
    const QRect inside = outlined ? rect().adjusted(1, 1, -1, -1) : rect();
    if (m_brushStyle != Qt::NoBrush && !inside.isEmpty())
        painter.fillRect(inside, QBrush(m_brushColor, m_brushStyle));
    if (!outlined)
        return;

    // A cosmetic 1-pixel pen on the border pixels; a shape one pixel thin is a single line.
    painter.setPen(QPen(m_penColor, 0, m_penStyle));
    painter.setBrush(Qt::NoBrush);
    const QRect r = rect();
    if (r.height() == 1 || r.width() == 1)
        painter.drawLine(r.topLeft(), r.bottomRight());
    else
        painter.drawRect(r.adjusted(0, 0, -1, -1));
}

// The same shape at a zoom, its outline as thick as the zoom makes a 1-pixel line, in whole
// device pixels; a shape no thicker than that line is the line.
void TShape::paintZoomed(QPainter &painter, qreal zoom) const
{
    const TDeviceLines lines(painter, zoom);
    const QRect device = lines.Device(rect());
    const bool outlined = m_penStyle != Qt::NoPen;
    const int thickness = outlined ? lines.Thickness(1) : 0;
    const bool line = outlined && (device.height() <= thickness || device.width() <= thickness);
    if (line) {
        if (m_penStyle == Qt::SolidLine)
            painter.fillRect(device, m_penColor);
        else
            painter.fillRect(device, QBrush(m_penColor, Qt::Dense4Pattern));
        return;
    }
    const QRect inside = device.adjusted(thickness, thickness, -thickness, -thickness);
    if (m_brushStyle != Qt::NoBrush && !inside.isEmpty())
        painter.fillRect(inside, QBrush(m_brushColor, m_brushStyle));
    if (!outlined)
        return;
    if (m_penStyle == Qt::SolidLine) {
        lines.Frame(device, thickness, m_penColor);
        return;
    }
    // A dashed outline: the pen's pattern scales with its width, along the middle of the border.
    QPen pen(m_penColor, thickness, m_penStyle, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = thickness / 2.0;
    painter.drawRect(QRectF(device).adjusted(half, half, -half, -half));
}
