#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"

namespace plume {

struct ItemDataBase;

/// The item's name, followed by its level once the player has made more than the first of its chain.
std::string ItemTitle(const ItemDataBase& row);
/// What the item is for; empty when nothing is written about it.
Text ItemDescription(std::string_view id);

}  // namespace plume
