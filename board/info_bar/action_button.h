#pragma once

#include "widgets/buttons.h"

namespace plume {

struct ActionLook {
    ui::Hue hue = ui::Hue::Green;
    /// What the button does, or the time that is left for it.
    Text caption;
    std::string_view icon;
    /// Beside the icon; without one the icon stands alone.
    std::optional<Text> price;
    float width = 170;
};

/// A button of the info bar: a small caption over an icon and a price.
struct ActionButton {
    ui::Built<ui::GlossyButton> button;
    Ref<Label> caption;
    Ref<Label> price;
};

ActionButton AddActionButton(Node& parent, std::string name, const ActionLook& look);

}  // namespace plume
