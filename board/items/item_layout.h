#pragma once

#include "board/items/item_effect.h"
#include "engine/core/scenes.h"

namespace plume {

/// The side of a board cell, before the grid is fitted to the screen.
inline constexpr float kCellSize = 140;

/// The view of one item, with its `ItemController`.
Node& BuildItem(Node& parent);
Template ItemEffectTemplate(ITEM_EFFECT effect);
/// The flash and stars of a merge, and the scraps of an opened carton. Both go back to the pool by themselves.
Template MergeBurstTemplate();
Template CartonBurstTemplate();

}  // namespace plume
