/*
 * Shows how a dish is cooked, as one formula of ingredient, tool and dish. Spawn opens the panel
 * and fills it from the entry of the dish's chain.
 */
#include "board/information/list_item_cook_info_panel_controller.h"

#include "board/information/formula.h"
#include "engine/data/text.h"
#include "foundation/data/data_controller.h"

namespace plume {

ListItemCookInfoPanelController& ListItemCookInfoPanelController::Spawn(const std::string& itemID) {
    auto& panel = Open<ListItemCookInfoPanelController>("ListItemCookInfoPanelController");
    panel.SetUpData(itemID);
    return panel;
}

void ListItemCookInfoPanelController::SetUpData(const std::string& ID) {
    Id = ID;
    popup->title->SetText(Localized("name_" + ID));
    // Hidden first, so that an ID without a chain or a match shows no formula.
    recipe->node().SetActive(false);
    const KeyValueMaxLevel* chain = Data().GetInfoMaxLevel(ItemId::Of(ID).chain);
    if (chain == nullptr) return;

    const std::vector<std::string> dishes = Split(chain->Value, ',');
    const std::vector<std::string> ingredients = Split(chain->SourceCook, ',');
    // The two lists run in parallel: the second dish in Value is cooked from the second ingredient
    // in SourceCook. Extra entries in the longer list are ignored.
    for (size_t i = 0; i < dishes.size() && i < ingredients.size(); ++i) {
        if (dishes[i] != ID) continue;
        recipe->node().SetActive(true);
        recipe->Show(ingredients[i], chain->Source, {ID});
    }
}

}  // namespace plume
