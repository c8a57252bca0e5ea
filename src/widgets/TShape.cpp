#include "widgets/TShape.h"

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
