/*
 * Compares the player's level with `fromLevel` on creation and on each data change, and switches
 * the gated node accordingly.
 */
#include "restaurant/screen/level_gate.h"

#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {

void LevelGate::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    Refresh();
}

void LevelGate::Refresh() const {
    // The bound is inclusive. `gated` starts empty and is assigned after the component is added,
    // hence the check.
    if (gated) gated->SetActive(Data().Level() >= fromLevel);
}

}  // namespace plume
