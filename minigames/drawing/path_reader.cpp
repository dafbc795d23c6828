#include "minigames/drawing/path_reader.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "widgets/sounds.h"

namespace plume {

void PathReader::OnCreate() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    TheInput().onFingerMove.Connect(*this, [this](const Finger& finger) { OnFingerMove(finger); });
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void PathReader::OnFingerDown(const Finger& finger) {
    if (finger_ || isWin || finger.startedOver || scenes::ActiveName() != "DrawScene") return;
    finger_ = finger.id;
    canStartLine(finger.position);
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

// A stroke that reaches a dot carries on from it too: the dots are small enough that the finger, wherever it first
// touches one, is within the grip of the marker that has just moved there.
bool PathReader::MayStartAt(Vec2 point) const {
    return !isStarted || Distance(point, marker->node().CanvasPosition()) <= kMarkerGrip;
}

void PathReader::canStartLine(Vec2 point) {
    const std::vector<Collider*> dots = OverlapCircle(point, kFingerRadius);
    if (dots.empty() || !MayStartAt(point)) return;
    targetColliders.clear();
    isLineStarted = true;
    followed_ = 0;
    for (const Collider* dot : dots) {
        WaysUI* way = dot->node().GetInParents<WaysUI>();
        if (!way->isConnected) goPathTemp.emplace_back(way);
        way->childCount(*dot);
    }
}

// The line of a path that the finger turned away from goes, so that only the followed path shows; the followed path is
// traced from the dot the finger left, which its far dot tells even where several paths leave that dot.
void PathReader::Follow(Vec2 point) {
    if (goPathTemp.empty()) return;
    goPathTemp[followed_]->ClearTrace();
    followed_ = ChoosePath(point);
    const WaysUI& way = *goPathTemp[followed_];
    isFrom = targetColliders[followed_] == way.dot1 ? 1 : 0;
    numberI = way.NearestPoint(point);
    way.TraceTo(numberI, isFrom == 1);
}

// Each path that leaves the dot has a marker a little way out in its direction; the finger follows the path whose
// marker is nearest. The figures place the markers so that this is the path under the finger.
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

// No two paths of a figure join the same two dots, so the dot reached tells which path was traced.
void PathReader::EndSegmentAt(Vec2 point) {
    const auto reached = std::ranges::find_if(
        targetColliders, [point](const Ref<Collider>& dot) { return dot->Overlaps(point, kFingerRadius); });
    if (reached == targetColliders.end()) return;
    Collider& dot = **reached;
    WaysUI& way = *dot.node().GetInParents<WaysUI>();
    EndSegment();
    way.changeColor(dot);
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
