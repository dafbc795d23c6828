#pragma once

#include "foundation/ui/ads/rewarded_video.h"
#include "widgets/buttons.h"

namespace plume {

struct VideoButton {
    /// Holds the three faces; place this one.
    ui::Built<RewardedButton> offer;
    ui::Built<ui::GlossyButton> watch;
};

/// A blue video button that turns into a grey countdown during the placement's cooldown, and grey when there is no
/// video to be had.
VideoButton AddVideoButton(Node& parent, std::string name, std::string placement, const Text& text,
                           Vec2 size = {360, 130});

}  // namespace plume
