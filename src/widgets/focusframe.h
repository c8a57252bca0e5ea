#pragma once
// The focus indicator of our focusable controls, drawn whatever the style and from the moment a
// control has the focus (styles draw theirs faintly, or only once the keyboard has moved it).

#include <QRect>

class QColor;
class QPainter;

// A solid frame `width` pixels thick on the border pixels of `rect`, in `colour`.
void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour, int width);

// The colour of a control's focus frame: its text colour, made darker (on a light ground) or
// lighter (on a dark one) until it stands out from `ground` by at least 7 : 1, or as far as
// black or white goes on a mid-grey ground. On a light ground a frame that strong also stands
// out by 3 : 1 from the mid-grey outline a style draws around a control without the focus.
QColor FocusFrameColour(const QColor &text, const QColor &ground);
