/*
 * Runs the inventory window: it draws the saved items and slots, puts a tapped item back on the
 * board and sells slots for gems. The save holds the truth, and the cells are thrown away and made
 * anew by SetUpData after each change instead of being adjusted. Taking an item out is the
 * exception: OnItemClick changes the data, and the tapped cell then asks for the refill.
 */
#include "board/inventory/inventory_panel_controller.h"

#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_line_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/animation/tween.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/table_text.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/offers.h"
#include "shop/inventory_pack/inventory_pack_controller.h"
#include "shop/starter/starter_offer.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr int kShopFromLevel = 5;
constexpr float kNoticeFadeSeconds = 0.5f;

}  // namespace

void InventoryPanelController::OnCreate() {
    Data().inventorySlotAdded.Connect(*this, [this] { SetUpData(); });
}

void InventoryPanelController::OnShow() {
    Data().inventoryShow = true;
    textNoti->alpha = 0;
    popup->Show();
    SetUpData();
}

void InventoryPanelController::OnHide() const {
    Data().inventoryShow = false;
    popup->Hide();
}

void InventoryPanelController::SetUpData() {
    TaskContent->DestroyChildren();
    // The lists must be emptied along with the nodes, or RowWithRoom would go on filling a row
    // that is being destroyed.
    inventoryItemControllers.clear();
    inventoryLineControllers.clear();

    const GameData& data = Data().GetGameData();
    for (const ItemPtr& stored : data.IIDInInventory) {
        auto& cell = InventoryItemController::Spawn(RowWithRoom());
        cell.SetUpData(stored);
        inventoryItemControllers.emplace_back(cell);
    }
    // With 7 items in 10 slots this adds 3 empty cells, and the buying cell then opens the third
    // row. More items than slots add none.
    for (auto slot = std::ssize(data.IIDInInventory); slot < data.InventorySlot; ++slot) AddEmptyCell();
    if (data.InventorySlot < kMostSlots) {
        // The price is looked up by the slots already owned: with 8 slots, entry 8 is the price of
        // the ninth. The list needs an entry for each count below kMostSlots, as at() throws past
        // its end.
        BuySlotCost = TableText::BuiltIn("Buy_Slot").As<std::vector<int>>().at(std::max(data.InventorySlot, 0));
        InventoryItemBuySlotController::Spawn(RowWithRoom(), BuySlotCost);
    }
    if (data.InventorySlot <= kMostSlotsForPack && InventoryPackController::PackOnOffer()) {
        InventoryItemIAPSlotController::Spawn(RowWithRoom());
    }

    txtSlots->SetText(fmt::format("{}/{}", data.IIDInInventory.size(), data.InventorySlot));
    FitRows();
}

Node& InventoryPanelController::RowWithRoom() {
    auto& rows = inventoryLineControllers;
    if (rows.empty() || rows.back()->IsFull()) {
        rows.emplace_back(InventoryLineController::Spawn(*TaskContent, static_cast<int>(rows.size())));
    }
    return *rows.back()->tfContent;
}

bool InventoryPanelController::OnItemClick(const ItemPtr& iid) const {
    GamePlayController& board = GamePlayController::Instance();
    IHolder* cell = board.GetRandomEmptyItemHolder();
    // Checked before anything is changed, so on a full board the item simply stays stored.
    if (cell == nullptr) return false;
    iid->Point = cell->GetPoint();
    Data().RemoveItemInventory(iid);

    // Nothing recharges while it is stored.
    const double stored = ToolHelper::ConvertToUnixTimeNow() - iid->InInventoryTimeStamp;
    // Moving the stamp by the time in store keeps the progress made before: stamped at 1000,
    // stored at 1600 and taken out at 1900, it becomes 1300, again 600 seconds ago. A stamp of 0
    // is left at 0.
    if (iid->DropItemTimeStamp != 0) iid->DropItemTimeStamp += stored;
    if (iid->SubTypeDropTimeStamp != 0) iid->SubTypeDropTimeStamp += stored;

    board.SpawnItemController(iid, *cell, BtnInventory->CanvasPosition());
    Bus().Send(LarkMessageType::OnItemSpawned, iid->ID, ITEM_STATUS::NONE);
    ui::PlaySound("sfx_spawn_manual");
    return true;
}

void InventoryPanelController::OnBuySlot() {
    GameData& data = Data().GetGameData();
    if (data.InventorySlot >= kMostSlots) return;
    if (Data().Gem() < BuySlotCost) {
        // A player below that level without an active starter pack gets the notice instead, which
        // stays visible until OnShow clears it.
        if (Data().Level() >= kShopFromLevel || starter_offer::IsStarterPackActive()) return OfferGems();
        tween::Fade(*textNoti, 1, kNoticeFadeSeconds);
        return;
    }
    ++data.InventorySlot;
    // BuySlotCost still holds the price of the slot just bought; SetUpData below replaces it with
    // the next one.
    Spend(Currency::Gem, BuySlotCost, "spend_inventory", "gem_spend_inventory");
    Bus().Send(LarkMessageType::OnDataChange);
    SetUpData();
    ui::PlaySound("sfx_collect_gems");
}

}  // namespace plume
