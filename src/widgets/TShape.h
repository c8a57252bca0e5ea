#pragma once
// A rectangle with a 1-pixel outline and a fill: the page ground, frames, rules and the
// indicator bars.

#include <QColor>
#include <QWidget>

class QPainter;

class TShape : public QWidget
{
    Q_OBJECT

public:
    // A white rectangle with a black solid outline.
    explicit TShape(QWidget *parent = nullptr);

    // The outline: its colour and style (Qt::NoPen for none, Qt::DashDotDotLine and so on).
    // The outline covers the border pixels, so an 80 x 6 shape has a 78 x 4 inside and an
    // 80 x 1 shape is a line in the outline colour.
    void setPen(const QColor &color, Qt::PenStyle style = Qt::SolidLine);
    QColor penColor() const;
    Qt::PenStyle penStyle() const;

    // The fill of the inside: its colour, and its style (Qt::NoBrush leaves the inside
    // transparent, Qt::SolidPattern fills it).
    void setBrushColor(const QColor &color);
    QColor brushColor() const;
    void setBrushStyle(Qt::BrushStyle style);
    Qt::BrushStyle brushStyle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintZoomed(QPainter &painter, qreal zoom) const;

    QColor m_penColor = Qt::black;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};
