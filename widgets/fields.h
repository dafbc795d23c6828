#pragma once

#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "widgets/basics.h"

/// Widgets that take a value from the player.
namespace plume::ui {

Built<TextField> AddTextField(Node& parent, std::string name, const Text& placeholder, Vec2 size = {680, 120});
Built<Slider> AddSlider(Node& parent, std::string name, float width);

}  // namespace plume::ui
