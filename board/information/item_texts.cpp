/*
 * Builds an item's title and description from the translated texts, adding the level to the title
 * only under certain conditions.
 */
#include "board/information/item_texts.h"

#include "board/items/chain_ladder.h"
#include "foundation/data/data_controller.h"

namespace plume {

std::string ItemTitle(const ItemDataBase& row) {
    std::string name = Translate("name_" + row.ID);
    // Items off their chain's ladder, or with an unlocked level of 1 or less, keep the bare name.
    if (!IsOnItsLadder(row) || Data().GetCurrentUnlockItemLevel(row.ItemTypeID) <= 1) return name;
    return fmt::format("{} <color=#BC9072>({} {})</color>", name, Translate("txt_info_level"), row.ItemLevel);
}

Text ItemDescription(std::string_view id) {
    const std::string key = fmt::format("des_{}", id);
    return localization::HasText(key) ? Localized(key) : Text();
}

}  // namespace plume
