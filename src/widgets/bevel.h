#pragma once
// The thin 3-D edges of panels and flat buttons.

#include <QRect>

class QPainter;
class QPalette;

enum class Bevel {
    Raised,  // light top and left, dark bottom and right
    Lowered, // dark top and left, light bottom and right
};

// Draws a 1-pixel edge on the border pixels of `rect` in the palette's Light and Dark colours
// and returns the rectangle inside it, so bevels can be nested. An empty rect draws nothing.
QRect DrawBevel(QPainter &painter, const QRect &rect, Bevel bevel, const QPalette &palette);
