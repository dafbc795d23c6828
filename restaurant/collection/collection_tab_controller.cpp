/*
 * Draws the rows of the collection book and pays out the reward of a cell. SetupData makes a cell
 * for each item id of a row. A cell keeps nothing but its id and asks CollectionBook for its state
 * when it is drawn or tapped. A tap records the claim first, then lets the panel scroll on, and
 * after that adds the currency, shows the effect and saves.
 */
#include "restaurant/collection/collection_tab_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/platform/preferences.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/collection/collection_panel_controller.h"

namespace plume {
namespace {

constexpr int kCellsInLine = 4;
constexpr int kLargestSizeClass = 3;

std::optional<Currency> CurrencyOf(const CollectionReward& reward) {
    if (reward.Key == "206_4_1") return Currency::Gem;
    if (reward.Key == "204_4_1") return Currency::Coin;
    if (reward.Key == "202_4_1") return Currency::Energy;
    return std::nullopt;
}

}  // namespace

bool ListCollectionInfoItemController::CanClaim() const {
    return CollectionBook::IsReached(idItem) && CollectionBook::ClaimOf(idItem) == CollectionBook::Claim::Waiting;
}

// A waiting gift comes before the item's own picture, and an item not yet reached shows the lock.
// The level label is written in all three cases.
void ListCollectionInfoItemController::Refresh() const {
    const std::string level = std::to_string(ItemId::Of(idItem).level);
    if (CanClaim()) {
        SetUpData("Reward_UnCollect_Collection", level);
        PlayAnimationItemMergeIdle();
    } else {
        SetUpData(CollectionBook::IsReached(idItem) ? idItem : "LockCollectionMask", level);
        PlayAnimationDefault();
    }
}

void ListCollectionInfoItemController::SetUpData(const std::string& iid, const std::string& index) const {
    displayItem->Show(iid, index);
}

void ListCollectionInfoItemController::PlayAnimationItemMergeIdle() const {
    anim->Play("ItemTouchIdle");
    skeEffect->SetActive(true);
}

void ListCollectionInfoItemController::PlayAnimationDefault() const {
    anim->Play("Default");
    skeEffect->SetActive(false);
}

void ListCollectionInfoItemController::BNT_ClaimReward() const {
    if (!CanClaim()) return;
    // Recorded before the rest: a second tap then fails CanClaim, Refresh draws the item instead
    // of the gift, and the panel no longer counts this reward as waiting when it looks at the row.
    CollectionBook::SetClaim(idItem, CollectionBook::Claim::Claimed);
    Refresh();
    tween::PunchScale(displayItem->image->node(), 0.35f, 0.5f);
    auto& book = *node().GetInParents<CollectionPanelController>();
    book.CheckItemAndMoveToNextTab(Data().GetItemDataBase(idItem)->ItemTypeID);

    const CollectionReward* reward = Data().GetCollectionReward(idItem);
    const std::optional<Currency> currency = reward != nullptr ? CurrencyOf(*reward) : std::nullopt;
    if (!currency) return;
    Earn(*currency, reward->Value, "collection_panel");
    TopBarController::Instance().SpawnEarnEffectForCollection(*currency, node().CanvasPosition(), reward->Value,
                                                              book.PlaceOfCounter(*currency));
    Bus().Send(LarkMessageType::OnDataChange);
    Data().SaveData();
    prefs::Save();  // or a crash would let the saved reward be claimed again
}

// Cells are appended, so a second call on the same row would add a second set. `stt` must be a row
// of that tab, or at() throws.
void CollectionTabController::SetupData(int tabType, int stt) {
    const CollectionBook::Row& row = Shared<CollectionBook>().Tab(tabType).at(stt);
    for (const std::string& id : row.items) {
        auto& cell = ListCollectionInfoItemController::Build(*TaskContent);
        cell.idItem = id;
        Wake(cell.node());
        cell.Refresh();
        itemInfoItemControllers.emplace_back(cell);
    }
    const auto count = static_cast<int>(row.items.size());
    const Text name = Localized(fmt::format("tab_collection_{}_{}", tabType, row.place));
    txtNameTab->SetText(Localized("txt_collection_row", name, Data().GetCurrentUnlockItemLevel(row.chain), count));
    // Turns the item count into lines of four, less one: 4 items give 3 / 4 = 0, one line, and 5
    // give 4 / 4 = 1, two lines. From 13 items on the class stays at 3.
    SetupUI(std::min((count - 1) / kCellsInLine, kLargestSizeClass));
}

}  // namespace plume
