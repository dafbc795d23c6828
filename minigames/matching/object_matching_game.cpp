/*
 * Lets the player join pictures of opposite columns by dragging a line with one finger. OnCreate
 * routes finger events to Down, Drag and Up; Down breaks the old pair, Drag redraws the line, and
 * Up either joins both pictures or resets this one. Both partners hold the same join state, while
 * the line is drawn only by the picture that was dragged.
 */
#include "minigames/matching/object_matching_game.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/world/collider.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

ObjectMatchingGame* PictureAt(Vec2 point) {
    const Collider* hit = OverlapPoint(point);
    return hit != nullptr ? hit->node().Get<ObjectMatchingGame>() : nullptr;
}

}  // namespace

void ObjectMatchingGame::OnCreate() {
    Reset();
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) {
        // The signal is not limited to touches on this picture, so the hit test has to pick them
        // out. A second finger is refused, which keeps it from starting another drag.
        const bool isOnlyFinger = TheInput().Fingers().size() == 1;
        if (IsRunning() && isOnlyFinger && !finger.startedOver && PictureAt(finger.position) == this) Down(finger);
    });
    TheInput().onFingerMove.Connect(*this, [this](const Finger& finger) {
        if (isDragging && finger.id == finger_) Drag(finger);
    });
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) {
        if (isDragging && finger.id == finger_) Up();
    });
}

void ObjectMatchingGame::Down(const Finger& finger) {
    Part();
    sprRdrBG->SetActive(true);
    isDragging = true;
    finger_ = finger.id;
    endPoint = finger.position;
    ui::PlaySound("sfx_pick_up");
}

void ObjectMatchingGame::Drag(const Finger& finger) {
    endPoint = finger.position;
    DrawLineTo(endPoint);
}

void ObjectMatchingGame::Up() {
    isDragging = false;
    ObjectMatchingGame* target = PictureAt(endPoint);
    if (target == nullptr || target->typeOfObj == typeOfObj) return Reset();
    // The target may already have another partner, which must be freed before the target is joined
    // here; this picture's own pair was broken in Down.
    target->Part();
    JoinTo(*target);
    target->JoinTo(*this);
    DrawLineTo(target->Socket());
    ui::PlaySound("sfx_connect");
    // Sent last, because CheckWin reads the left picture's flags, and the left picture may be the
    // target.
    onJoined.Emit();
}

void ObjectMatchingGame::Part() {
    // The partner goes first, since Reset clears the reference to it.
    if (objectMatchForm) objectMatchForm->Reset();
    Reset();
}

void ObjectMatchingGame::Reset() {
    objectMatchForm = nullptr;
    isConnect = isRight = false;
    sprRdrBG->SetActive(false);
    lineRenderer->points.clear();
}

void ObjectMatchingGame::JoinTo(ObjectMatchingGame& other) {
    objectMatchForm = other;
    isConnect = true;
    isRight = matchId == other.matchId;
    sprRdrBG->SetActive(true);
    tween::PunchScale(sprRdr->node(), 0.25f, 0.4f);
}

Vec2 ObjectMatchingGame::Socket() const {
    // The columns stand at -2 and 2 world units, so lines meet the pictures at -1 and 1, one unit
    // further in.
    return {typeOfObj == TypeOfObj::typeA ? -kWorldUnit : kWorldUnit, node().CanvasPosition().y};
}

void ObjectMatchingGame::DrawLineTo(Vec2 canvasPoint) const {
    const Node& line = lineRenderer->node();
    lineRenderer->points = {line.ToLocal(Socket()), line.ToLocal(canvasPoint)};
}

}  // namespace plume
