#include "minigames/drawing/path_reader.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr float kFingerRadius = 0.1f * kWorldUnit;
/// Once a path is traced, a stroke carries on only from the dot that the marker pulses on.
constexpr float kMarkerGrip = 0.3f * kWorldUnit;

}  // namespace

void PathReader::OnCreate() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    TheInput().onFingerMove.Connect(*this, [this](const Finger& finger) { OnFingerMove(finger); });
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void PathReader::OnFingerDown(const Finger& finger) {
    if (finger_ || isWin || finger.startedOver || scenes::ActiveName() != "DrawScene") return;
    finger_ = finger.id;
    if (MayStartAt(finger.position)) canStartLine(finger.position);
}

void PathReader::OnFingerMove(const Finger& finger) {
    if (finger.id != finger_ || !isLineStarted) return;
    Follow(finger.position);
    EndSegmentAt(finger.position);
}

void PathReader::OnFingerUp(const Finger& finger) {
    if (finger.id != finger_) return;
    finger_.reset();
    EndSegment();
    if (!isWin) onEnded.Emit(false);
}

// Only a new touch is held to the marker. A stroke that reaches a dot goes on from wherever it met the dot's circle,
// which may lie farther from the centre than that.
bool PathReader::MayStartAt(Vec2 point) const {
    return !isStarted || Distance(point, marker->node().CanvasPosition()) <= kMarkerGrip;
}

void PathReader::canStartLine(Vec2 point) {
    const std::vector<Collider*> dots = OverlapCircle(point, kFingerRadius);
    if (dots.empty()) return;
    targetColliders.clear();
    isLineStarted = true;
    followed_ = 0;
    for (const Collider* dot : dots) {
        WaysUI* way = dot->node().GetInParents<WaysUI>();
        if (!way->isConnected) goPathTemp.emplace_back(way);
        way->childCount(*dot);
    }
    offPath_.assign(goPathTemp.size(), 0);
}

void PathReader::Follow(Vec2 point) {
    if (goPathTemp.empty()) return;
    for (size_t candidate = 0; candidate < goPathTemp.size(); ++candidate) {
        const WaysUI& way = *goPathTemp[candidate];
        offPath_[candidate] += Distance(way.node().ToLocal(point), way.listVecPoint[way.NearestPoint(point)]);
    }
    goPathTemp[followed_]->ClearTrace();
    followed_ = ChoosePath(point);
    const WaysUI& way = *goPathTemp[followed_];
    isFrom = targetColliders[followed_] == way.dot1 ? 1 : 0;
    numberI = way.NearestPoint(point);
    way.TraceTo(numberI, isFrom == 1);
}

// Each path that leaves the dot has a marker a little way along it; the finger follows the path whose marker is
// nearest.
size_t PathReader::ChoosePath(Vec2 point) const {
    const auto distanceTo = [&](size_t candidate) {
        const WaysUI& way = *goPathTemp[candidate];
        const Ref<Node>& marker = targetColliders[candidate] == way.dot1 ? way.goDistance2 : way.goDistance1;
        return Distance(point, marker->CanvasPosition());
    };
    size_t nearest = 0;
    for (size_t candidate = 1; candidate < goPathTemp.size(); ++candidate) {
        if (distanceTo(candidate) < distanceTo(nearest)) nearest = candidate;
    }
    return nearest;
}

void PathReader::EndSegmentAt(Vec2 point) {
    // Two paths may end on the same dot. Then the one that the finger kept closest to is the one it traced, although
    // near their ends the other one's marker may be the nearer.
    std::optional<size_t> reached;
    for (size_t candidate = 0; candidate < targetColliders.size(); ++candidate) {
        if (!targetColliders[candidate]->Overlaps(point, kFingerRadius)) continue;
        if (!reached || offPath_[candidate] < offPath_[*reached]) reached = candidate;
    }
    if (!reached) return;
    const Ref<WaysUI> way = goPathTemp[*reached];
    const Ref<Collider> dot = targetColliders[*reached];
    EndSegment();
    way->changeColor(*dot);
    isStarted = true;
    canStartLine(point);
}

void PathReader::EndSegment() {
    for (const Ref<WaysUI>& way : goPathTemp) way->ClearTrace();
    goPathTemp.clear();
    targetColliders.clear();
    isLineStarted = false;
}

void PathReader::OnPathTraced(Vec2 reachedDot) {
    marker->setEnableAtPosition(true, reachedDot);
    ui::PlaySound("sfx_connect");
    isWin = std::ranges::all_of(ways, [](const Ref<WaysUI>& way) { return way->isConnected; });
    if (isWin) onEnded.Emit(true);
}

}  // namespace plume
