#pragma once
// The zoom of a window: every position, size, font and line of its 100 % layout scaled alike, in
// steps from 100 % to 300 %. A window is zoomed by ZoomWindow; each control reads its window's
// zoom when it lays out or paints. At 100 % nothing is changed: the controls draw as they always
// did, with the application's style.

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QProxyStyle>
#include <QRect>
#include <QSize>

#include "widgets/zoomsteps.h"

class QPainter;
class QWidget;

// The zoom of the window `widget` is in, as a factor (1 at 100 %).
qreal ZoomOf(const QWidget &widget);

// Lengths of the 100 % layout at a zoom, in whole pixels: each edge of a rectangle is rounded on
// its own, so that controls that touch at 100 % touch at every zoom.
int Zoomed(int length, qreal zoom);
QSize Zoomed(QSize size, qreal zoom);
QRect Zoomed(const QRect &rect, qreal zoom);
QMargins Zoomed(const QMargins &margins, qreal zoom);
// A font at a zoom: its pixel size (or point size) times the zoom, exactly (a pixel size then
// given as the fractional point size it makes at `dpi` dots per inch).
QFont Zoomed(const QFont &font, qreal zoom, int dpi);

// Places a control of a window's 100 % layout; at other zooms ZoomWindow places it at that zoom.
// A label `sizedToText` keeps only its position and takes the size its text needs.
void PlaceZoomed(QWidget &widget, const QRect &geometry);
void PlaceSizedToText(QWidget &widget, QPoint position);
// Where a control placed so stands at 100 % (its size empty when it is sized to its text).
QRect BaseGeometry(const QWidget &widget);

// Zooms the window `window` and every control in it (but not the windows it owns) to `zoom`:
// the controls placed with PlaceZoomed and the window's minimum size, every font set on a control
// and the window's own, every style metric and everything the style draws. Each control then gets
// a ZoomChange event, for what it sizes itself, children before parents and the window last. The window's own size is the caller's to set.
// Run again at the same zoom, it brings controls made since then to that zoom.
void ZoomWindow(QWidget &window, qreal zoom);

// The event every control of a window gets after its zoom changed.
QEvent::Type ZoomChangeEvent();

// Lines of a control drawn in whole device pixels: a line `width` pixels thick at 100 % is
// round(width x zoom x device pixel ratio) device pixels thick, at least one, so that it stays
// sharp at every zoom and ratio. Construct on a painter of the control; rectangles are given in
// the control's coordinates.
class TDeviceLines
{
public:
    TDeviceLines(QPainter &painter, qreal zoom);
    ~TDeviceLines();
    TDeviceLines(const TDeviceLines &) = delete;
    TDeviceLines &operator=(const TDeviceLines &) = delete;

    // The device pixels of a rectangle of the control, its edges rounded.
    QRect Device(const QRect &rect) const;
    // How thick a line of `width` pixels at 100 % is, in device pixels.
    int Thickness(int width) const;
    // A frame `thickness` device pixels thick on the border of the device rectangle `device`, in
    // `colour`; returns the device rectangle inside it.
    QRect Frame(const QRect &device, int thickness, const QColor &colour) const;
    // The two halves of a 3-D edge: `topLeft` along the top and left, `bottomRight` along the
    // bottom and right, the top-left colour owning the shared corners' far ends.
    QRect Edge(const QRect &device, int thickness, const QColor &topLeft, const QColor &bottomRight) const;
    QPainter &Painter() const { return m_painter; }
    qreal Ratio() const { return m_ratio; }

private:
    QPainter &m_painter;
    qreal m_zoom;
    qreal m_ratio;
};

// A style that draws as its base style does, at a zoom: sizes and metrics are the base's times
// the zoom, and the base draws its 100 % picture on a painter scaled by the zoom. The base style
// works wholly at 100 %: whatever it asks of this style while it works is answered at 100 %.
// Texts a control draws through the style (a label's) are drawn at the control's zoomed font.
class TZoomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes `base`, or a fresh copy of the application's style without one.
    explicit TZoomStyle(QStyle *base = nullptr);

    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    // The zoom the geometry in hand is in: the zoom, or 1 while the base style works.
    qreal effectiveZoom() const { return m_inside > 0 ? 1.0 : m_zoom; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption *option = nullptr,
                      const QWidget *widget = nullptr) const override;

private:
    class Inside;
    bool zooming() const { return m_inside == 0 && m_zoom != 1.0; }

    qreal m_zoom = 1.0;
    mutable int m_inside = 0;
};
