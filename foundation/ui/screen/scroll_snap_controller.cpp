/*
 * Slides a panel sideways until a chosen element is at its resting place. ReDstance records the
 * children and an offset for each, MoveToObject picks one and raises ForceToMove, and OnUpdate
 * eases the panel until it is near or a drag clears the flag. After the children change, ReDstance
 * must run again, since nothing else here renews the offsets.
 */
#include "foundation/ui/screen/scroll_snap_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace plume {
namespace {

/// Where an element comes to rest, from the first one's place.
constexpr float kRestingOffset = 250;
constexpr float kGlideRate = 2.5f;
constexpr float kNearEnough = 20;

}  // namespace

void ScrollSnapController::MoveToObject(std::string_view objName) {
    const auto found = std::ranges::find_if(gOs, [&](const Ref<Node>& each) { return each && each->name == objName; });
    if (found != gOs.end()) minGoNum = static_cast<size_t>(found - gOs.begin());
    ForceToMove = true;
}

void ScrollSnapController::StarDrag() {
    dragging = true;
    ForceToMove = false;
}

void ScrollSnapController::ReDstance() {
    const std::vector<Node*> elements = content->Children();
    gOs.assign(elements.begin(), elements.end());
    distance.assign(gOs.size(), 0);
    goDistance.assign(gOs.size(), 0);
    // The first element keeps 0, the panel's own starting place. One that stands 600 to the right
    // of it gets 350, so the panel glides to -350.
    for (size_t i = 1; i < gOs.size(); ++i) {
        goDistance[i] = static_cast<int>(std::abs(gOs[i]->position.x - gOs[0]->position.x - kRestingOffset));
    }
}

void ScrollSnapController::OnUpdate() {
    for (size_t i = 0; i < gOs.size(); ++i) {
        if (gOs[i]) distance[i] = std::abs(center->CanvasPosition().x - gOs[i]->CanvasPosition().x);
    }
    if (!ForceToMove || minGoNum >= gOs.size()) return;
    const auto target = static_cast<float>(-goDistance[minGoNum]);
    // The clamp keeps a long frame from carrying the panel past its target.
    panel->position.x = Lerp(panel->position.x, target, Clamp01(Time().Delta() * kGlideRate));
    if (std::abs(panel->position.x - target) < kNearEnough) ForceToMove = false;
}

}  // namespace plume
