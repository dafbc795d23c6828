#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace plume {

/// The baked sprite of that name, from whichever atlas holds it; null when there is none.
const Sprite* FindSprite(std::string_view name);
/// The same for a sprite that must exist: a missing one is reported.
const Sprite* GetSprite(std::string_view name);

}  // namespace plume
