#include "tests/support/game/mini_game_solver.h"

#include <algorithm>

#include "minigames/drawing/path_reader.h"

namespace plume {
namespace {

/// Few enough for the finger to be a fast one.
constexpr int kPointsOnPath = 7;

struct End {
    Vec2 first;
    Vec2 last;
};

/// A path of the stroke, and whether the finger goes along it from its last point.
struct Leg {
    size_t path;
    bool fromLastPoint;
};

/// Backtracking: appends the paths that are left to `stroke`, starting at the dot `at`.
bool Extend(std::vector<Leg>& stroke, Vec2 at, const std::vector<End>& ends, std::vector<bool>& used) {
    if (std::ranges::all_of(used, [](bool each) { return each; })) return true;
    for (size_t path = 0; path < ends.size(); ++path) {
        if (used[path]) continue;
        const bool fromLastPoint = Distance(ends[path].last, at) < 1;
        if (!fromLastPoint && Distance(ends[path].first, at) >= 1) continue;
        used[path] = true;
        stroke.push_back({path, fromLastPoint});
        if (Extend(stroke, fromLastPoint ? ends[path].first : ends[path].last, ends, used)) return true;
        stroke.pop_back();
        used[path] = false;
    }
    return false;
}

}  // namespace

std::vector<Vec2> PointsAlong(const WaysUI& way, int count, bool fromLastPoint, float offLine) {
    std::vector<Vec2> points = way.pathCreator.Points(count);
    for (Vec2& point : points) point = way.node().ToCanvas()(point);
    if (fromLastPoint) std::ranges::reverse(points);
    if (offLine == 0) return points;
    std::vector<Vec2> shifted;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 heading = (points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]).Normalized();
        shifted.push_back(points[i] + Vec2{-heading.y, heading.x} * offLine);
    }
    return shifted;
}

std::vector<Vec2> FindStroke(const PathReader& figure, float offLine) {
    std::vector<End> ends;
    std::vector<Vec2> dots;
    for (const Ref<WaysUI>& way : figure.ways) {
        const std::vector<Vec2> points = PointsAlong(*way, 2, false);
        ends.push_back({points.front(), points.back()});
        dots.insert(dots.end(), {points.front(), points.back()});
    }
    // A stroke must start on a dot where an odd number of paths meet, if there is one.
    const auto odd = std::ranges::find_if(dots, [&dots](Vec2 dot) {
        return std::ranges::count_if(dots, [dot](Vec2 end) { return Distance(dot, end) < 1; }) % 2 == 1;
    });
    std::vector<Leg> legs;
    std::vector<bool> used(ends.size(), false);
    if (!Extend(legs, odd != dots.end() ? *odd : dots.front(), ends, used)) return {};
    std::vector<Vec2> stroke;
    for (const Leg& leg : legs) {
        const std::vector<Vec2> points = PointsAlong(*figure.ways[leg.path], kPointsOnPath, leg.fromLastPoint, offLine);
        stroke.insert(stroke.end(), points.begin(), points.end());
    }
    return stroke;
}

}  // namespace plume
