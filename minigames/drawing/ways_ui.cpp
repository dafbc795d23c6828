/*
 * Samples a path into points, shows how much of it the finger has traced and reports to the figure
 * once its far dot is reached. PathReader makes the calls, from childCount to changeColor.
 */
#include "minigames/drawing/ways_ui.h"

#include <algorithm>

#include "minigames/drawing/path_reader.h"

namespace plume {
namespace {

constexpr int kPointsOnPath = 48;

}  // namespace

void WaysUI::OnCreate() {
    listVecPoint = line->points = pathCreator.Points(kPointsOnPath);
    ClearTrace();
}

// Skips a traced path just as canStartLine does, so that `targetColliders` and `goPathTemp` keep
// matching indexes.
void WaysUI::childCount(const Collider& dot) const {
    if (!isConnected) figure->targetColliders.push_back(dot1 == &dot ? dot2 : dot1);
}

void WaysUI::changeColor(const Collider& dot) {
    if (std::exchange(isConnected, true)) return;
    ++connectTime;
    line->SetColor(kTraced);
    figure->OnPathTraced(dot.node().CanvasPosition());
}

size_t WaysUI::NearestPoint(Vec2 canvasPoint) const {
    const auto distance = [finger = node().ToLocal(canvasPoint)](Vec2 point) {
        return (point - finger).SquaredLength();
    };
    return static_cast<size_t>(std::ranges::min_element(listVecPoint, {}, distance) - listVecPoint.begin());
}

void WaysUI::TraceTo(size_t point, bool fromLastPoint) const {
    const auto reached = listVecPoint.begin() + static_cast<ptrdiff_t>(point);
    // The reached point belongs to the trace either way: of 48 points with `point` at 10, it takes
    // 0 to 10 from the first end, or 10 to 47 from the last.
    lineCustom->points.assign(fromLastPoint ? reached : listVecPoint.begin(),
                              fromLastPoint ? listVecPoint.end() : reached + 1);
}

void WaysUI::ClearTrace() const {
    lineCustom->points.clear();
}

}  // namespace plume
