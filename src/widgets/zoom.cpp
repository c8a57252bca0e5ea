/*
 * Lays out a window and its controls at a zoom factor. ZoomWindow stores the zoom as a property of
 * the window, gives the window's controls a shared TZoomStyle, and rescales fonts, the minimum
 * size and placed geometries from 100 % values saved in properties the first time. Each zoom
 * therefore starts from 100 % and rounding does not build up. It then sends ZoomChangeEvent to
 * children before parents and activates layouts. TZoomStyle hands its base style unzoomed copies
 * of style options and a painter scaled by the zoom, so the base style works at 100 % and its
 * output comes out magnified. TDeviceLines draws frames in whole device pixels.
 */
#include "widgets/zoom.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// What a window and its controls keep of their 100 % layout, as properties.
constexpr const char *kZoomProperty = "tallimoZoom";
constexpr const char *kBaseGeometry = "tallimoBaseGeometry";
constexpr const char *kSizedToText = "tallimoSizedToText";
constexpr const char *kBaseFont = "tallimoBaseFont";
constexpr const char *kBaseMinimum = "tallimoBaseMinimum";
constexpr const char *kWindowStyle = "tallimoZoomStyle";

// Rounds to the nearest integer, halves away from zero: 7 at 1.5 gives 10.5, which becomes 11.
int Up(int length, qreal zoom) { return static_cast<int>(std::lround(length * zoom)); }

// Scales the edges, not the width, so rectangles that touch still touch. At 1.5, (0,0 1x1) gives
// left 0 and right 2, and (1,0 1x1) gives left 2 and right 3; they meet at 2.
QRect ScaledRect(const QRect &rect, qreal factor)
{
    const int left = Up(rect.left(), factor);
    const int top = Up(rect.top(), factor);
    const int right = Up(rect.left() + rect.width(), factor);
    const int bottom = Up(rect.top() + rect.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}

// A negative dimension, such as one of QSize()'s -1, means unset and stays unchanged.
QSize ScaledSize(QSize size, qreal factor)
{
    return QSize(size.width() < 0 ? size.width() : Up(size.width(), factor),
                 size.height() < 0 ? size.height() : Up(size.height(), factor));
}

// A font `factor` times as large, exactly: a font set in pixels gets the fractional size in
// points that its scaled pixels make at `dpi` dots per inch.
QFont ScaledFont(QFont font, qreal factor, int dpi)
{
    // A font at 12 px, factor 1.5 and 96 dpi gets 18 * 72 / 96 = 13.5 pt. The max(1, dpi) keeps a
    // zero dpi from dividing by zero. A font with neither size set comes back unchanged.
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * factor * 72.0 / std::max(1, dpi));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// A copy of a style option at 100 %: its rectangles, sizes, line widths and font metrics divided
// by the zoom. Null for an option of a kind not known here, which is then drawn without zoom.
// Style options have no virtual destructor: the shared pointer deletes each as the type it was
// made as.
std::shared_ptr<QStyleOption> Unzoomed(const QStyleOption &option, qreal zoom, const QWidget *widget)
{
    const qreal down = 1.0 / zoom;
    // Zero and negative widths stay as they are, and a positive width never drops below 1, so a
    // 1-pixel line at zoom 3 (0.33) stays 1 rather than vanishing.
    const auto line = [down](int width) { return width <= 0 ? width : std::max(1, Up(width, down)); };
    std::shared_ptr<QStyleOption> copy;
    // Each copy is built as the concrete type that option.type names, so the qstyleoption_cast
    // matches and the shared pointer deletes the right type.
    switch (option.type) {
    case QStyleOption::SO_Default:
        copy = std::make_shared<QStyleOption>(option);
        break;
    case QStyleOption::SO_Complex:
        copy = std::make_shared<QStyleOptionComplex>(*qstyleoption_cast<const QStyleOptionComplex *>(&option));
        break;
    case QStyleOption::SO_FocusRect:
        copy = std::make_shared<QStyleOptionFocusRect>(*qstyleoption_cast<const QStyleOptionFocusRect *>(&option));
        break;
    case QStyleOption::SO_Frame: {
        auto frame = std::make_shared<QStyleOptionFrame>(*qstyleoption_cast<const QStyleOptionFrame *>(&option));
        frame->lineWidth = line(frame->lineWidth);
        frame->midLineWidth = line(frame->midLineWidth);
        copy = std::move(frame);
        break;
    }
    case QStyleOption::SO_TabWidgetFrame: {
        auto frame = std::make_shared<QStyleOptionTabWidgetFrame>(
            *qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(&option));
        frame->lineWidth = line(frame->lineWidth);
        frame->midLineWidth = line(frame->midLineWidth);
        frame->tabBarSize = ScaledSize(frame->tabBarSize, down);
        frame->rightCornerWidgetSize = ScaledSize(frame->rightCornerWidgetSize, down);
        frame->leftCornerWidgetSize = ScaledSize(frame->leftCornerWidgetSize, down);
        frame->tabBarRect = ScaledRect(frame->tabBarRect, down);
        frame->selectedTabRect = ScaledRect(frame->selectedTabRect, down);
        copy = std::move(frame);
        break;
    }
    case QStyleOption::SO_TabBarBase: {
        auto base = std::make_shared<QStyleOptionTabBarBase>(*qstyleoption_cast<const QStyleOptionTabBarBase *>(&option));
        base->tabBarRect = ScaledRect(base->tabBarRect, down);
        base->selectedTabRect = ScaledRect(base->selectedTabRect, down);
        copy = std::move(base);
        break;
    }
    case QStyleOption::SO_Button: {
        auto button = std::make_shared<QStyleOptionButton>(*qstyleoption_cast<const QStyleOptionButton *>(&option));
        button->iconSize = ScaledSize(button->iconSize, down);
        copy = std::move(button);
        break;
    }
    case QStyleOption::SO_Tab: {
        auto tab = std::make_shared<QStyleOptionTab>(*qstyleoption_cast<const QStyleOptionTab *>(&option));
        tab->iconSize = ScaledSize(tab->iconSize, down);
        tab->leftButtonSize = ScaledSize(tab->leftButtonSize, down);
        tab->rightButtonSize = ScaledSize(tab->rightButtonSize, down);
        copy = std::move(tab);
        break;
    }
    case QStyleOption::SO_ToolButton: {
        auto button = std::make_shared<QStyleOptionToolButton>(*qstyleoption_cast<const QStyleOptionToolButton *>(&option));
        button->iconSize = ScaledSize(button->iconSize, down);
        copy = std::move(button);
        break;
    }
    case QStyleOption::SO_ComboBox: {
        auto combo = std::make_shared<QStyleOptionComboBox>(*qstyleoption_cast<const QStyleOptionComboBox *>(&option));
        combo->iconSize = ScaledSize(combo->iconSize, down);
        combo->popupRect = ScaledRect(combo->popupRect, down);
        copy = std::move(combo);
        break;
    }
    case QStyleOption::SO_GroupBox: {
        auto group = std::make_shared<QStyleOptionGroupBox>(*qstyleoption_cast<const QStyleOptionGroupBox *>(&option));
        group->lineWidth = line(group->lineWidth);
        group->midLineWidth = line(group->midLineWidth);
        copy = std::move(group);
        break;
    }
    case QStyleOption::SO_SizeGrip:
        copy = std::make_shared<QStyleOptionSizeGrip>(*qstyleoption_cast<const QStyleOptionSizeGrip *>(&option));
        break;
    case QStyleOption::SO_MenuItem: {
        auto item = std::make_shared<QStyleOptionMenuItem>(*qstyleoption_cast<const QStyleOptionMenuItem *>(&option));
        item->maxIconWidth = Up(item->maxIconWidth, down);
        item->reservedShortcutWidth = Up(item->reservedShortcutWidth, down);
        copy = std::move(item);
        break;
    }
    case QStyleOption::SO_ViewItem: {
        auto item = std::make_shared<QStyleOptionViewItem>(*qstyleoption_cast<const QStyleOptionViewItem *>(&option));
        item->decorationSize = ScaledSize(item->decorationSize, down);
        // Without a widget, 96 dpi is assumed.
        item->font = ScaledFont(item->font, down, widget ? widget->logicalDpiY() : 96);
        copy = std::move(item);
        break;
    }
    default:
        // Every caller treats null as "draw or measure with the original option".
        return nullptr;
    }
    // The rectangle of every known kind is scaled down here, after the kind's own fields.
    copy->rect = ScaledRect(copy->rect, down);
    // The control's font at 100 %: the base style measures its texts with it.
    if (widget)
        copy->fontMetrics = QFontMetrics(ScaledFont(widget->font(), down, widget->logicalDpiY()));
    return copy;
}

} // namespace

// The zoom always belongs to the top-level window, so every control in it reads the same value. A
// window that was never zoomed reads 1.0.
qreal ZoomOf(const QWidget &widget)
{
    const QVariant zoom = widget.window()->property(kZoomProperty);
    return zoom.isValid() ? zoom.toReal() : 1.0;
}

// At exactly 1.0 the input comes back untouched, skipping the rounding in Up.
int Zoomed(int length, qreal zoom) { return zoom == 1.0 ? length : Up(length, zoom); }
QSize Zoomed(QSize size, qreal zoom) { return zoom == 1.0 ? size : ScaledSize(size, zoom); }
QRect Zoomed(const QRect &rect, qreal zoom) { return zoom == 1.0 ? rect : ScaledRect(rect, zoom); }
QMargins Zoomed(const QMargins &margins, qreal zoom)
{
    return {Zoomed(margins.left(), zoom), Zoomed(margins.top(), zoom), Zoomed(margins.right(), zoom),
            Zoomed(margins.bottom(), zoom)};
}
QFont Zoomed(const QFont &font, qreal zoom, int dpi) { return zoom == 1.0 ? font : ScaledFont(font, zoom, dpi); }

// The 100 % rectangle is saved, so each later ZoomWindow scales it afresh and sets the whole
// geometry, not just the position.
void PlaceZoomed(QWidget &widget, const QRect &geometry)
{
    widget.setProperty(kBaseGeometry, geometry);
    widget.setProperty(kSizedToText, false);
    widget.setGeometry(Zoomed(geometry, ZoomOf(widget)));
}

// Only the position is saved, with an invalid size. ZoomWindow then moves the widget and lets
// adjustSize size it to its text in the zoomed font.
void PlaceSizedToText(QWidget &widget, QPoint position)
{
    widget.setProperty(kBaseGeometry, QRect(position, QSize()));
    widget.setProperty(kSizedToText, true);
    widget.move(Zoomed(QRect(position, QSize()), ZoomOf(widget)).topLeft());
    widget.adjustSize();
}

// Gives an invalid rectangle for a widget never placed through PlaceZoomed or PlaceSizedToText.
QRect BaseGeometry(const QWidget &widget) { return widget.property(kBaseGeometry).toRect(); }

QEvent::Type ZoomChangeEvent()
{
    // Registered once, so every call returns the same event type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void ZoomWindow(QWidget &window, qreal zoom)
{
    window.setProperty(kZoomProperty, zoom);
    // One zoom style for the controls that draw with the application's style; a control with a
    // zoom style of its own (the page control's) gets the zoom.
    auto *shared = window.findChild<TZoomStyle *>(QLatin1String(kWindowStyle), Qt::FindDirectChildrenOnly);
    // The shared style is created only when the zoom differs from 1.0. The window owns it as a
    // child and finds it again by its object name on later calls.
    if (!shared && zoom != 1.0) {
        shared = new TZoomStyle;
        shared->setParent(&window);
        shared->setObjectName(QLatin1String(kWindowStyle));
    }
    if (shared)
        shared->setZoom(zoom);

    // Only widgets whose window is this one are collected. A child that is a window of its own (a
    // dialog) is skipped and is zoomed by its own call.
    QList<QWidget *> controls{&window};
    for (QWidget *child : window.findChildren<QWidget *>())
        if (child->window() == &window)
            controls.append(child);
    for (QWidget *control : std::as_const(controls)) {
        // A control with its own zoom style gets the zoom and a StyleChange event so it measures
        // again. A control without a style of its own gets the shared one. A control already on
        // the shared one returns to the application style at 1.0, or else is told its style
        // changed. Since setStyle marks the control with WA_SetStyle, later zooms reach the third
        // branch.
        if (auto *own = qobject_cast<TZoomStyle *>(control->style()); own && own != shared) {
            own->setZoom(zoom);
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(control, &changed);
        } else if (!control->testAttribute(Qt::WA_SetStyle) && shared && zoom != 1.0) {
            control->setStyle(shared);
        } else if (shared && control->style() == shared) {
            if (zoom == 1.0) {
                // A null style returns the control to the application's style.
                control->setStyle(nullptr);
            } else {
                QEvent changed(QEvent::StyleChange);
                QCoreApplication::sendEvent(control, &changed);
            }
        }
        // Fonts: the window's own, and each set on a control, kept at 100 % the first time.
        if (control == &window || control->testAttribute(Qt::WA_SetFont)) {
            QVariant base = control->property(kBaseFont);
            // Saved only the first time, so zooming to 1.5 and then to 2 scales from 100 % each
            // time, not 1.5 times 2.
            if (!base.isValid()) {
                base = control->font();
                control->setProperty(kBaseFont, base);
            }
            control->setFont(Zoomed(base.value<QFont>(), zoom, control->logicalDpiY()));
        }
    }
    // The window's minimum size (a dialog's), kept at 100 % the first time.
    QVariant minimum = window.property(kBaseMinimum);
    if (!minimum.isValid()) {
        minimum = window.minimumSize();
        window.setProperty(kBaseMinimum, minimum);
    }
    // As with fonts, the 100 % minimum is saved once and rescaled on each call.
    window.setMinimumSize(Zoomed(minimum.toSize(), zoom));
    // Places, once every font is in, so that labels sized to their texts take their new size.
    for (QWidget *control : std::as_const(controls)) {
        // Controls never placed through PlaceZoomed or PlaceSizedToText have no saved rectangle
        // and are left to their layouts.
        const QVariant base = control->property(kBaseGeometry);
        if (!base.isValid())
            continue;
        const QRect geometry = Zoomed(base.toRect(), zoom);
        if (control->property(kSizedToText).toBool()) {
            control->move(geometry.topLeft());
            control->adjustSize();
        } else {
            control->setGeometry(geometry);
        }
    }
    // Children before their parents, the window last, so that each sizes itself with its
    // children's new sizes.
    for (auto at = controls.crbegin(); at != controls.crend(); ++at) {
        QWidget *control = *at;
        // The event lets controls recompute sizes they derive from the zoom. updateGeometry then
        // tells layouts of the new size hint, and update repaints.
        QEvent changed(ZoomChangeEvent());
        QCoreApplication::sendEvent(control, &changed);
        control->updateGeometry();
        control->update();
    }
    // Layouts (a dialog's) take the new sizes now, so that the window can be sized at once.
    for (QWidget *control : std::as_const(controls))
        if (QLayout *layout = control->layout())
            layout->activate();
}

// --- lines in device pixels ---------------------------------------------------------------------

TDeviceLines::TDeviceLines(QPainter &painter, qreal zoom)
    : m_painter(painter), m_zoom(zoom)
{
    // The ratio compares the length of the x axis under the device transform with its length under
    // the world transform, which gives the device pixel ratio. For example, an identity world
    // transform on a 2x screen gives 2.
    const QTransform toDevice = painter.deviceTransform();
    m_ratio = std::hypot(toDevice.m11(), toDevice.m12()) / std::hypot(painter.worldTransform().m11(),
                                                                       painter.worldTransform().m12());
    // Catches zero and the NaN that a degenerate world transform gives (0 / 0), falling back to 1.
    if (!(m_ratio > 0))
        m_ratio = 1.0;
    // After the scale, one painter unit is one device pixel. The destructor restores the painter,
    // so a TDeviceLines must not outlive the painting it wraps.
    m_painter.save();
    m_painter.scale(1.0 / m_ratio, 1.0 / m_ratio);
}

TDeviceLines::~TDeviceLines() { m_painter.restore(); }

// Turns a rectangle in logical coordinates into device pixels for the scaled painter.
QRect TDeviceLines::Device(const QRect &rect) const { return ScaledRect(rect, m_ratio); }

int TDeviceLines::Thickness(int width) const
{
    // A 1-pixel line at zoom 1.5 on a 2x screen is lround(3) = 3 device pixels. A positive width
    // never rounds to 0.
    return width <= 0 ? 0 : std::max(1, Up(width, m_zoom * m_ratio));
}

QRect TDeviceLines::Frame(const QRect &device, int thickness, const QColor &colour) const
{
    return Edge(device, thickness, colour, colour);
}

QRect TDeviceLines::Edge(const QRect &device, int thickness, const QColor &topLeft, const QColor &bottomRight) const
{
    // An empty rectangle or a thickness of zero or less draws nothing and returns the rectangle
    // unchanged.
    if (device.isEmpty() || thickness <= 0)
        return device;
    // The thickness is capped at half of each side, rounded up: a 5x3 rectangle asked for 4 draws
    // 2.
    const int t = std::min({thickness, (device.width() + 1) / 2, (device.height() + 1) / 2});
    // The bottom-right strips go first as full bands; the top-left rows, each two pixels shorter
    // per step, are then painted over them, leaving the bottom-right corner pixels in their
    // colour.
    m_painter.fillRect(QRect(device.left(), device.bottom() - t + 1, device.width(), t), bottomRight);
    m_painter.fillRect(QRect(device.right() - t + 1, device.top(), t, device.height()), bottomRight);
    for (int i = 0; i < t; ++i) {
        // Row by row, so that each row of the bottom-right half keeps its far corner pixel.
        m_painter.fillRect(QRect(device.left() + i, device.top() + i, device.width() - 1 - 2 * i, 1), topLeft);
        m_painter.fillRect(QRect(device.left() + i, device.top() + i, 1, device.height() - 1 - 2 * i), topLeft);
    }
    // Returns the rectangle left inside the edge, for drawing what lies within.
    return device.adjusted(t, t, -t, -t);
}

// --- the zoom style -----------------------------------------------------------------------------

// While the base style works, at 100 %: on a painter scaled by the zoom, with its font at 100 %.
class TZoomStyle::Inside
{
public:
    // While the base style works, the guard raises the style's nesting count and lowers it in its
    // destructor. With a painter, the guard scales the painter up by the zoom and divides its font
    // by the zoom, so text drawn at 100 % comes out at the zoomed size once, not twice. Measuring
    // calls pass no painter and use only the count.
    Inside(const TZoomStyle &style, QPainter *painter)
        : m_style(style), m_painter(painter)
    {
        ++m_style.m_inside;
        if (!m_painter)
            return;
        m_painter->save();
        m_painter->scale(style.m_zoom, style.m_zoom);
        m_painter->setFont(ScaledFont(m_painter->font(), 1.0 / style.m_zoom, m_painter->device()->logicalDpiY()));
    }
    ~Inside()
    {
        if (m_painter)
            m_painter->restore();
        --m_style.m_inside;
    }
    Inside(const Inside &) = delete;
    Inside &operator=(const Inside &) = delete;

private:
    const TZoomStyle &m_style;
    QPainter *m_painter;
};

// Without a base, the proxy gets a fresh instance of the application's current style by name,
// because QProxyStyle takes ownership of its base and the application's own style cannot be handed
// over.
TZoomStyle::TZoomStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QApplication::style()->name()))
{
}

// Zero, negative and NaN zooms all become 1.0.
void TZoomStyle::setZoom(qreal zoom) { m_zoom = zoom > 0 ? zoom : 1.0; }

void TZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Drawing falls back to the base style with the original option when not zooming, when there
    // is no option, or when Unzoomed does not know its kind.
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Inside inside(*this, painter);
    QProxyStyle::drawPrimitive(element, unzoomed.get(), painter, widget);
}

void TZoomStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const Inside inside(*this, painter);
    QProxyStyle::drawControl(element, unzoomed.get(), painter, widget);
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const Inside inside(*this, painter);
    // The cast back to a complex option holds, because Unzoomed built the copy as the type that
    // the option's type named.
    QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex *>(unzoomed.get()), painter,
                                    widget);
}

QSize TZoomStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const Inside inside(*this, nullptr);
    // The contents size is scaled down, measured by the base style and scaled back up. At zoom 2,
    // contents of 40x20 become 20x10; if the base adds 8 pixels of margin each way (28x18), the
    // result is 56x36.
    return ScaledSize(QProxyStyle::sizeFromContents(type, unzoomed.get(), ScaledSize(size, 1.0 / m_zoom), widget),
                      m_zoom);
}

QRect TZoomStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed)
        return QProxyStyle::subElementRect(element, option, widget);
    const Inside inside(*this, nullptr);
    // The base style's rectangle is in 100 % coordinates and is scaled back to the control's.
    return ScaledRect(QProxyStyle::subElementRect(element, unzoomed.get(), widget), m_zoom);
}

QRect TZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                 const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const Inside inside(*this, nullptr);
    return ScaledRect(QProxyStyle::subControlRect(control, qstyleoption_cast<const QStyleOptionComplex *>(unzoomed.get()),
                                                  sub, widget),
                      m_zoom);
}

QStyle::SubControl TZoomStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                     const QPoint &pos, const QWidget *widget) const
{
    const auto unzoomed = zooming() && option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    if (!unzoomed)
        return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    const Inside inside(*this, nullptr);
    // The point is brought to 100 % coordinates to match the unzoomed option: (31, 10) at zoom 2
    // becomes (16, 5).
    const QPoint at(Up(pos.x(), 1.0 / m_zoom), Up(pos.y(), 1.0 / m_zoom));
    return QProxyStyle::hitTestComplexControl(control, qstyleoption_cast<const QStyleOptionComplex *>(unzoomed.get()),
                                              at, widget);
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (!zooming())
        return QProxyStyle::pixelMetric(metric, option, widget);
    // Unlike drawing, a metric is scaled even without an option or for an unknown kind, because
    // the base style then measures with the original option.
    const auto unzoomed = option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    const Inside inside(*this, nullptr);
    const int value = QProxyStyle::pixelMetric(metric, unzoomed ? unzoomed.get() : option, widget);
    return value > 0 ? Up(value, m_zoom) : value; // a negative value means "not set"
}

int TZoomStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                              Qt::Orientation orientation, const QStyleOption *option, const QWidget *widget) const
{
    if (!zooming())
        return QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
    const auto unzoomed = option ? Unzoomed(*option, m_zoom, widget) : nullptr;
    const Inside inside(*this, nullptr);
    const int value = QProxyStyle::layoutSpacing(control1, control2, orientation,
                                                 unzoomed ? unzoomed.get() : option, widget);
    // Zero and negative spacings pass through unscaled, as in pixelMetric.
    return value > 0 ? Up(value, m_zoom) : value;
}
