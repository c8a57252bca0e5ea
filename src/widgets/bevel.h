#pragma once
// The thin 3-D edges of panels and flat buttons.

#include <QRect>

#include <initializer_list>

class QPainter;
class QPalette;

enum class Bevel {
    Raised,  // light top and left, dark bottom and right
    Lowered, // dark top and left, light bottom and right
};

// Draws a 1-pixel edge on the border pixels of `rect` in the palette's Light and Dark colours
// and returns the rectangle inside it, so bevels can be nested. An empty rect draws nothing.
QRect DrawBevel(QPainter &painter, const QRect &rect, Bevel bevel, const QPalette &palette);

// Draws `bevels` nested, outermost first, each as thick as a 1-pixel edge at `zoom`, in whole
// device pixels, so that they stay sharp at every zoom and device pixel ratio; at 100 % as
// DrawBevel draws them.
void DrawBevels(QPainter &painter, const QRect &rect, std::initializer_list<Bevel> bevels, const QPalette &palette,
                qreal zoom);
