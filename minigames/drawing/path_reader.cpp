#include "minigames/drawing/path_reader.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr float kFingerRadius = 0.1f * kWorldUnit;
/// A fast finger is followed in steps no longer than this, so that it cannot jump over a dot.
constexpr float kLongestStep = 0.35f * kWorldUnit;
/// Within this distance of the dot it left, the direction markers say which path the finger has taken.
constexpr float kMarkerReach = 1.3f * kWorldUnit;
/// Farther out, another path takes over only when it is this much nearer.
constexpr float kLoyalty = 0.4f * kWorldUnit;

}  // namespace

void PathReader::OnCreate() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    TheInput().onFingerMove.Connect(*this, [this](const Finger& finger) { OnFingerMove(finger); });
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void PathReader::OnFingerDown(const Finger& finger) {
    if (finger_ || isOver_ || finger.startedOver || scenes::ActiveName() != "DrawScene") return;
    finger_ = finger.id;
    lastPoint_ = finger.position;
    canStartLine(finger.position);
}

void PathReader::OnFingerMove(const Finger& finger) {
    if (finger.id != finger_) return;
    const Vec2 from = std::exchange(lastPoint_, finger.position);
    const int steps = static_cast<int>(Distance(from, finger.position) / kLongestStep) + 1;
    for (int step = 1; step <= steps && isLineStarted; ++step) {
        const Vec2 point = Lerp(from, finger.position, static_cast<float>(step) / static_cast<float>(steps));
        Follow(point);
        EndSegmentAt(point);
    }
}

void PathReader::OnFingerUp(const Finger& finger) {
    if (finger.id != finger_) return;
    finger_.reset();
    EndSegment();
    if (!std::exchange(isOver_, true)) onEnded.Emit(false);
}

void PathReader::canStartLine(Vec2 point) {
    const std::vector<Collider*> dots = OverlapCircle(point, kFingerRadius);
    if (dots.empty()) return;
    isLineStarted = true;
    segmentStart_ = dots.front()->node().CanvasPosition();
    followed_ = 0;
    for (const Collider* dot : dots) {
        WaysUI* way = dot->node().GetInParents<WaysUI>();
        if (!way->isConnected) goPathTemp.emplace_back(way);
        way->childCount(*dot);
    }
}

void PathReader::Follow(Vec2 point) {
    if (goPathTemp.empty()) return;
    goPathTemp[followed_]->ClearTrace();
    followed_ = ChoosePath(point);
    const WaysUI& way = *goPathTemp[followed_];
    isFrom = targetColliders[followed_] == way.dot1 ? 1 : 0;
    numberI = way.NearestPoint(point);
    way.TraceTo(numberI, isFrom == 1);
}

size_t PathReader::ChoosePath(Vec2 point) const {
    const bool isNearStart = Distance(point, segmentStart_) < kMarkerReach;
    const auto distanceTo = [&](size_t candidate) {
        const WaysUI& way = *goPathTemp[candidate];
        const Ref<Node>& marker = targetColliders[candidate] == way.dot1 ? way.goDistance2 : way.goDistance1;
        if (isNearStart) return Distance(point, marker->CanvasPosition());
        const float distance = Distance(way.node().ToLocal(point), way.listVecPoint[way.NearestPoint(point)]);
        return candidate == followed_ ? distance - kLoyalty : distance;
    };
    size_t nearest = 0;
    for (size_t candidate = 1; candidate < goPathTemp.size(); ++candidate) {
        if (distanceTo(candidate) < distanceTo(nearest)) nearest = candidate;
    }
    return nearest;
}

void PathReader::EndSegmentAt(Vec2 point) {
    // Two paths may end on the same dot; the one being followed is asked first.
    for (size_t i = 0; i < targetColliders.size(); ++i) {
        const size_t candidate = (followed_ + i) % targetColliders.size();
        const Ref<Collider> dot = targetColliders[candidate];
        if (!dot->Overlaps(point, kFingerRadius)) continue;
        const Ref<WaysUI> way = goPathTemp[candidate];
        EndSegment();
        way->changeColor(*dot);
        isStarted = true;
        return canStartLine(point);
    }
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
    if (!isWin) return;
    isOver_ = true;
    onEnded.Emit(true);
}

}  // namespace plume
