#pragma once

#include "foundation/ui/rewards/reward_panel_controller.h"

namespace plume {

/// A burst of confetti from the top edge of `frame`, each time it is switched on.
void AddConfetti(Node& frame);

/// A reward pop-up that leaves `roomAbove` free at the top of its body, and grows by the rows that it is given.
RewardPanelController& AddRewardPanel(Node& parent, std::string name, const Text& title, float roomAbove);

}  // namespace plume
