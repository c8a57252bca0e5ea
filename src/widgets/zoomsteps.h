#pragma once
// The steps a window zooms in, shared by the command line (which needs no window) and the zoom.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <optional>

// The zoom steps, in percent, smallest first.
inline constexpr std::array<int, 7> ZoomSteps{100, 125, 150, 175, 200, 250, 300};

// The step nearest to `percent` (the smaller of two as near); any integer is accepted.
constexpr int NearestZoomStep(int percent)
{
    int nearest = ZoomSteps.front();
    for (const int step : ZoomSteps) {
        const long long off = static_cast<long long>(step) - percent;
        const long long best = static_cast<long long>(nearest) - percent;
        if ((off < 0 ? -off : off) < (best < 0 ? -best : best))
            nearest = step;
    }
    return nearest;
}

// The step after `percent` towards larger (`direction` > 0) or smaller (< 0) zooms, or none past
// the ends or for a `direction` of 0. `percent` need not be a step: the next step beyond it.
constexpr std::optional<int> NextZoomStep(int percent, int direction)
{
    if (direction > 0) {
        const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
        return next == ZoomSteps.end() ? std::nullopt : std::optional<int>(*next);
    }
    if (direction < 0) {
        const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
        return next == ZoomSteps.begin() ? std::nullopt : std::optional<int>(*std::prev(next));
    }
    return std::nullopt;
}
