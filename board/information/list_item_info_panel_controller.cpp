/*
 * Fills the information window for one item id. SetUpData empties the grids, looks the item up in
 * the tables and hands its row and its chain to four steps, each of which adds what applies to the
 * item. FitSections has to run last, because it goes by which grids have received cells. For an id
 * without a row the four steps are skipped, so the grids stay empty.
 */
#include "board/information/list_item_info_panel_controller.h"

#include "board/information/formula.h"
#include "board/information/item_texts.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/items/chain_ladder.h"
#include "engine/data/text.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

constexpr const char* kMagicSample = "5_1_4";
constexpr const char* kUnknownItem = "QuestionMask";

// The check makes an empty table field give no cells, whatever Split returns for an empty string.
std::vector<std::string> Entries(const std::string& list) {
    return list.empty() ? std::vector<std::string>() : Split(list, ',');
}

}  // namespace

void ListItemInfoItemController::SetUpData(const std::string& iid, const std::string& index, bool ShowNext,
                                           bool showSubObject) const {
    cell->Show(iid, index);
    cell->SetActiveSub(showSubObject);
    goNext->SetActive(ShowNext);
}

ListItemInfoPanelController& ListItemInfoPanelController::Spawn(const std::string& itemID) {
    auto& panel = Open<ListItemInfoPanelController>("ListItemInfoPanelController");
    panel.SetUpData(itemID);
    return panel;
}

void ListItemInfoPanelController::SetUpData(const std::string& ID) {
    Id = ID;
    for (const auto& grid : {TaskContent, Source, CookContent, TaskContentType6}) grid->DestroyChildren();
    magicSample->node().SetActive(false);

    if (const ItemDataBase* row = Data().GetItemDataBase(ID)) {
        popup->title->SetText(Localized("name_" + ID));
        txtDescription->SetText(ItemDescription(ID));
        // When the fallback below is taken, just Value is filled in, so ShowChain draws one cell
        // and the other lists keep their defaults.
        const KeyValueMaxLevel* listed = Data().GetInfoMaxLevel(row->ItemTypeID);
        // An item that is none of its chain's levels is a chain by itself.
        const KeyValueMaxLevel chain =
            listed != nullptr && IsOnItsLadder(*row) ? *listed : KeyValueMaxLevel{.Value = ID};
        ShowUse(*row, chain);
        ShowSources(chain);
        ShowChain(*row, chain);
        ShowContents(*row);
    }
    FitSections();
}

void ListItemInfoPanelController::ShowUse(const ItemDataBase& row, const KeyValueMaxLevel& chain) const {
    // The branches exclude one another: a chain with dishes and no drops lists the dishes,
    // whatever the item's own type is.
    if (!chain.Cooking.empty() && chain.DropItem.empty()) {
        txtCookTitle->SetText(Localized("txt_info_dishes"));
        for (const std::string& dish : Entries(chain.Cooking)) AddCookCell().Show(dish);
    } else if (row.ItemType == item_kind::kMagic) {
        SetUpDataMagicTab(row.ID);
    } else if (row.ItemType == item_kind::kTimedProducer) {
        txtCookTitle->SetText(Localized("txt_info_gives"));
        for (const KeyValue& drop : row.DropItem) AddCookCell().Show(drop.Key);
    }
}

void ListItemInfoPanelController::SetUpDataMagicTab(const std::string& ID) const {
    magicSample->node().SetActive(true);
    // Show takes the sample first and the magic item second, while MagicResults takes them the
    // other way round.
    magicSample->Show(kMagicSample, ID, MagicResults(ID, kMagicSample));
}

void ListItemInfoPanelController::ShowSources(const KeyValueMaxLevel& chain) const {
    for (const std::string& source : Entries(chain.Source)) {
        // A source that does not parse as an item id has no level, and gets an empty caption.
        const auto item = ItemId::Parse(source);
        AddSourceCell().Show(source, item ? fmt::format("Lv. {}", item->level) : "");
    }
}

void ListItemInfoPanelController::ShowChain(const ItemDataBase& row, const KeyValueMaxLevel& chain) const {
    const std::vector<std::string> levels = Entries(chain.Value);
    const int reached = Data().GetCurrentUnlockItemLevel(row.ItemTypeID);
    int level = 0;
    for (const std::string& id : levels) {
        ++level;
        const bool isOpened = id == row.ID;
        // No arrow follows the end of a row or of the chain: with 6 levels, arrows follow 1, 2, 3
        // and 5.
        const bool showsNext = level % kLevelsInRow != 0 && level != std::ssize(levels);
        // With level 2 reached and the level 5 item opened, cells 1, 2 and 5 show their items and
        // the others the unknown one.
        ListItemInfoItemController::Spawn(*TaskContent)
            .SetUpData(isOpened || level <= reached ? id : kUnknownItem, ShowIDS ? id : std::to_string(level),
                       showsNext, isOpened);
    }
}

void ListItemInfoPanelController::ShowContents(const ItemDataBase& row) const {
    const bool isCobwebbed = row.ItemType == item_kind::kCobwebProducer;
    if (!isCobwebbed && row.ItemType != item_kind::kChest && row.ItemType != item_kind::kFreeProducer) return;
    for (const KeyValue& drop : row.DropItem) {
        InventoryItemController::Spawn(*TaskContentType6).SetUpData(drop.Key, isCobwebbed);
    }
}

}  // namespace plume
