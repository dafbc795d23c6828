#include "tests/support/game/mini_game_solver.h"

#include <algorithm>

#include "minigames/drawing/path_reader.h"

namespace plume {
namespace {

using Path = std::vector<Vec2>;

/// Few enough for the finger to be a fast one.
constexpr int kPointsOnPath = 7;

/// Backtracking: appends the paths that are left to `stroke`, starting at the dot `at`.
bool Extend(Path& stroke, Vec2 at, const std::vector<Path>& left) {
    if (left.empty()) return true;
    for (size_t i = 0; i < left.size(); ++i) {
        Path path = left[i];
        if (Distance(path.back(), at) < 1) std::ranges::reverse(path);
        if (Distance(path.front(), at) >= 1) continue;
        std::vector<Path> rest = left;
        rest.erase(rest.begin() + static_cast<ptrdiff_t>(i));
        stroke.insert(stroke.end(), path.begin(), path.end());
        if (Extend(stroke, path.back(), rest)) return true;
        stroke.resize(stroke.size() - path.size());
    }
    return false;
}

}  // namespace

std::vector<Vec2> FindStroke(const PathReader& figure) {
    std::vector<Path> paths;
    Path ends;
    for (const Ref<WaysUI>& way : figure.ways) {
        paths.push_back(way->pathCreator.Points(kPointsOnPath));
        for (Vec2& point : paths.back()) point = way->node().ToCanvas()(point);
        ends.insert(ends.end(), {paths.back().front(), paths.back().back()});
    }
    // A stroke must start on a dot where an odd number of paths meet, if there is one.
    const auto odd = std::ranges::find_if(ends, [&ends](Vec2 dot) {
        return std::ranges::count_if(ends, [dot](Vec2 end) { return Distance(dot, end) < 1; }) % 2 == 1;
    });
    Path stroke;
    Extend(stroke, odd != ends.end() ? *odd : ends.front(), paths);
    return stroke;
}

}  // namespace plume
