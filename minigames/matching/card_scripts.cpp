/*
 * Deals two rows of cards in random order, one above and one below a node, and draws a line from a
 * fixed object to the finger that snaps to a near target on release.
 */
#include "minigames/matching/card_scripts.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/input.h"

namespace plume {
namespace {

constexpr float kSnapDistance = 0.5f * kWorldUnit;

}  // namespace

void RandomizeCards::OnStart() {
    LayOut(cardsTop, offsetH);
    LayOut(cardsBottom, -offsetH);
}

void RandomizeCards::LayOut(std::vector<Ref<Node>>& row, float height) const {
    random::Shuffle(row);
    for (int i = 0; i < std::ssize(row); ++i) {
        // Centres the row: 4 cards stand at -1.5, -0.5, 0.5 and 1.5 steps. The signed size lets
        // the left half go negative. A step uses the card's own width, so even gaps need cards of
        // equal width.
        const float fromMiddle = static_cast<float>(2 * i + 1 - std::ssize(row)) / 2;
        row[i]->SetCanvasPosition(node().CanvasPosition() + Vec2{fromMiddle * (row[i]->size.x + offsetV), height});
    }
}

void DrawLineBetweenObjects::OnCreate() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) { DrawFrom(finger.position); });
    TheInput().onFingerMove.Connect(*this, [this](const Finger& finger) { DrawFrom(finger.position); });
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) { Release(finger.position); });
}

void DrawLineBetweenObjects::DrawFrom(Vec2 canvasPoint) const {
    line->points = {line->node().ToLocal(canvasPoint), line->node().ToLocal(object1->CanvasPosition())};
}

void DrawLineBetweenObjects::Release(Vec2 canvasPoint) const {
    const auto distance = [canvasPoint](const Ref<Node>& target) {
        return Distance(target->CanvasPosition(), canvasPoint);
    };
    const auto nearest = std::ranges::min_element(object2, {}, distance);
    // Without targets, or with the nearest too far off, the line vanishes; a target at exactly the
    // snap distance still catches it.
    if (nearest == object2.end() || distance(*nearest) > kSnapDistance) return line->points.clear();
    DrawFrom((*nearest)->CanvasPosition());
}

}  // namespace plume
