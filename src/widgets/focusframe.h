#pragma once
// The focus indicator of our focusable controls, drawn whatever the style and from the moment a
// control has the focus (styles draw theirs faintly, or only once the keyboard has moved it).

#include <QRect>

class QColor;
class QPainter;

// A solid frame `width` pixels thick on the border pixels of `rect`, in `colour`. Controls draw
// it in their text colour, which stands out from their ground and from what surrounds them.
void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour, int width);
