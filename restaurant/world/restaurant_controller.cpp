/*
 * Checks the player's level on creation and again at each message, and past the first restaurant's
 * last level shows the second and gives the camera its bounds.
 */
#include "restaurant/world/restaurant_controller.h"

#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/world/world_layout.h"

namespace plume {

void RestaurantController::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    OpenWhatIsDue();
}

void RestaurantController::OpenWhatIsDue() const {
    // Level 20 still returns here; level 21 is the first to open it.
    if (Data().Level() <= kLastLevelOfFirst) return;
    listGoRes.at(1)->SetActive(true);
    camera->bounds = TheWorld().restaurants.at(1).cameraBounds;
}

}  // namespace plume
