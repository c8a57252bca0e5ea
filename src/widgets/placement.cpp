#include "placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int Gap = 8; // pixels between the window and what it stands beside

// A frame of `size` at `at`, pushed inside the room; one larger than the room keeps its top left in it.
QRect Inside(QPoint at, QSize size, const QRect &room)
{
    const int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

// The places beside a rectangle in the order they are preferred: right of it and left of it, level
// with its top; below and above it, level with its left.
std::array<QPoint, 4> Around(const QRect &beside, QSize size)
{
    return {QPoint(beside.right() + 1 + Gap, beside.top()), QPoint(beside.left() - Gap - size.width(), beside.top()),
            QPoint(beside.left(), beside.bottom() + 1 + Gap), QPoint(beside.left(), beside.top() - Gap - size.height())};
}

// Where the main window may go: where it is, and, when it may move, the least moves that make
// space for the window on each of its sides, as far as the room allows.
std::vector<QPoint> MainPlaces(const TPlacementRequest &request)
{
    const QRect &room = request.room;
    const QRect &main = request.main;
    const QSize size = request.window;
    std::vector<QPoint> places{main.topLeft()};
    if (!request.mayMoveMain)
        return places;
    const int leftward = room.right() + 1 - size.width() - Gap - main.width();
    if (leftward < main.left())
        places.emplace_back(std::max(room.left(), leftward), main.top());
    const int rightward = room.left() + size.width() + Gap;
    if (rightward > main.left())
        places.emplace_back(std::min(rightward, std::max(room.left(), room.right() + 1 - main.width())), main.top());
    const int upward = room.bottom() + 1 - size.height() - Gap - main.height();
    if (upward < main.top())
        places.emplace_back(main.left(), std::max(room.top(), upward));
    const int downward = room.top() + size.height() + Gap;
    if (downward > main.top())
        places.emplace_back(main.left(), std::min(downward, std::max(room.top(), room.bottom() + 1 - main.height())));
    return places;
}

// What a place costs, compared in order: the explained part covered, the parts to keep in sight
// covered, the main window overlapped, the main window moved and by how far, the order preferred.
using TCost = std::tuple<bool, int, bool, bool, int, int>;

} // namespace

TPlacement PlaceBeside(const TPlacementRequest &request)
{
    const QSize size = request.window;
    TPlacement best{Inside(Around(request.main, size)[0], size, request.room).topLeft(), std::nullopt};
    std::optional<TCost> bestCost;
    int order = 0;
    for (const QPoint &mainAt : MainPlaces(request)) {
        const QPoint shift = mainAt - request.main.topLeft();
        const QRect main = request.main.translated(shift);
        const QRect explained = request.explained.translated(shift);
        std::vector<QRect> inSight;
        for (const QRect &part : request.inSight)
            inSight.push_back(part.translated(shift));
        std::vector<QRect> besides{main};
        besides.insert(besides.end(), inSight.begin(), inSight.end());
        if (!explained.isEmpty())
            besides.push_back(explained);
        for (const QRect &beside : besides)
            for (const QPoint &at : Around(beside, size)) {
                const QRect window = Inside(at, size, request.room);
                const int covered = static_cast<int>(std::count_if(
                    inSight.begin(), inSight.end(), [&](const QRect &part) { return window.intersects(part); }));
                const TCost cost{window.intersects(explained), covered, window.intersects(main), !shift.isNull(),
                                 std::abs(shift.x()) + std::abs(shift.y()), order++};
                if (!bestCost || cost < *bestCost) {
                    bestCost = cost;
                    best = {window.topLeft(), shift.isNull() ? std::nullopt : std::optional<QPoint>(mainAt)};
                }
            }
    }
    return best;
}
