#pragma once
// The focus indicator of our focusable controls, drawn whatever the style and from the moment a
// control has the focus (styles draw theirs faintly, or only once the keyboard has moved it).

#include <QColor>
#include <QRect>

class QWidget;

// The focus frame, drawn the same way by every focusable control: call it at the end of the
// control's paintEvent. While `control` has the focus (through its focus proxy too), it paints a
// solid frame in the control's text colour (its foreground role, or `text` where the caption has
// a colour of its own) made to stand out from its ground (its background role) by
// FocusFrameColour. Without a `caption` rectangle the frame lies on the control's border, two
// pixels thick, as the fields wear it; with one, it is one pixel thick on the border pixels of
// that rectangle (within the control), around a caption and its mark. Paints nothing otherwise.
// In a zoomed window the frame is as much thicker as the zoom, in whole device pixels.
void PaintFocusFrame(QWidget &control, const QRect &caption = QRect(), const QColor &text = QColor());

// The colour of a control's focus frame: its text colour, made darker (on a light ground) or
// lighter (on a dark one) until it stands out from `ground` by at least 7 : 1, or as far as
// black or white goes on a mid-grey ground. On a light ground a frame that strong also stands
// out by 3 : 1 from the mid-grey outline a style draws around a control without the focus.
QColor FocusFrameColour(const QColor &text, const QColor &ground);
