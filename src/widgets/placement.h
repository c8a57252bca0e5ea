#pragma once
// Where a window opens beside the main window: clear of what the learner works on there, on the
// screen's free room, moving the main window only when that is what it takes.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// What a placement goes by, every rectangle in the screen's coordinates.
struct TPlacementRequest {
    QRect room;                 // the screen's room for windows (its available geometry)
    QRect main;                 // the main window's frame
    std::vector<QRect> inSight; // parts of the main window to keep in sight where the room allows
    QRect explained;            // a part to keep in sight whatever it costs; empty for none
    QSize window;               // the frame size of the window placed
    bool mayMoveMain = false;   // the main window may be moved, inside the room, to make space
};

// Where the window goes, and where the main window goes when it has to move.
struct TPlacement {
    QPoint window;              // the top left of the placed window's frame
    std::optional<QPoint> main; // the main window frame's new top left; empty: it stays
};

// Places the window inside the room, in this order of need: never over `explained`; over as few
// of `inSight` as the room allows (none where it leaves space); not over the main window at all;
// without moving the main window, else moving it as little as will do. Among places that are as
// good, it takes the right of the main window, then its left, below, above. A window larger than
// the room keeps its top left in the room. Any rectangles are accepted; empty ones cover nothing.
TPlacement PlaceBeside(const TPlacementRequest &request);
