/*
 * Paints the focus frame of a focused control. PaintFocusFrame picks the ink from the given text
 * colour or the foreground role, and FocusFrameColour pushes that ink towards black or white until
 * it contrasts with the background role. The frame is then filled as four solid strips, either
 * here at 100 % or through device-pixel lines in a zoomed window. It is two pixels thick on the
 * control's border, or one pixel around a caption rectangle.
 */
#include "widgets/focusframe.h"

#include "widgets/zoom.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrameContrast = 7.0;
constexpr int kBorderWidth = 2;  // on a field's border
constexpr int kCaptionWidth = 1; // around a caption

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor &colour)
{
    // Linearises one sRGB channel in the 0–1 range before the channels are weighted into a
    // luminance between 0 for black and 1 for white.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio runs from 1 for equal colours up to 21 for black against white, since (1 + 0.05) /
    // (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A solid frame `width` pixels thick on the border pixels of `rect`, in `colour`.
void DrawFrame(QPainter &painter, const QRect &rect, const QColor &colour, int width)
{
    if (rect.isEmpty() || width <= 0)
        return;
    // The width is clamped to half the rect, rounded up, so opposite strips never pass each other.
    // A 3×1 caption with width 2 gets a width of 1.
    width = std::min({width, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

} // namespace

void PaintFocusFrame(QWidget &control, const QRect &caption, const QColor &text)
{
    if (!control.hasFocus())
        return;
    const QPalette &palette = control.palette();
    const QColor ink = text.isValid() ? text : palette.color(control.foregroundRole());
    const QColor colour = FocusFrameColour(ink, palette.color(control.backgroundRole()));
    QPainter painter(&control);
    // A caption rectangle is clipped to the control, so the frame never leaves its widget. A
    // default, null QRect selects the border frame.
    const QRect area = caption.isNull() ? control.rect() : caption & control.rect();
    const int width = caption.isNull() ? kBorderWidth : kCaptionWidth;
    const qreal zoom = ZoomOf(control);
    if (zoom == 1.0) {
        DrawFrame(painter, area, colour, width);
        return;
    }
    // Zoomed: as thick as the zoom makes it, in whole device pixels.
    const TDeviceLines lines(painter, zoom);
    lines.Frame(lines.Device(area), lines.Thickness(width), colour);
}

QColor FocusFrameColour(const QColor &text, const QColor &ground)
{
    // Towards black or white, whichever stands out more from the ground.
    const QColor extreme = Contrast(Qt::black, ground) >= Contrast(Qt::white, ground) ? QColor(Qt::black)
                                                                                       : QColor(Qt::white);
    QColor colour = text;
    // Each step mixes a further tenth of the extreme into the original ink. By step 10 the colour
    // is the extreme itself, which is returned even if it still falls short of 7 : 1.
    for (int step = 1; step <= 10 && Contrast(colour, ground) < kFrameContrast; ++step)
        colour = Mix(text, extreme, step / 10.0);
    return colour;
}
