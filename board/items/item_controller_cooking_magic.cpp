// The two drops that neither move nor merge: an ingredient into an appliance, and a magic item onto its target.

#include "board/grid/board_controller.h"
#include "board/information/magic_info_panel_controller.h"
#include "board/items/item_controller.h"
#include "engine/core/log.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_missions_controller.h"
#include "widgets/theme.h"

namespace plume {

bool ItemController::CanCooking(const std::string& ID) const {
    log::Debug("ID CAN COOKING: {}", ID);
    return !Is(ITEM_STATUS::DOUBLE_BUBBLE) && item_chain::IsIngredient(itemDataBase->ItemTypeID) &&
           BaseItemController::CanCooking(ID);
}

void ItemController::OnCooking(IItem& appliance) {
    if (FindBy(appliance.GetItemDataBase().CookingTime, &CookingTime::FoodId, itemData->ID) == nullptr) return OnSwap();
    const ItemPtr stove = appliance.GetIngameItemData();
    stove->strItemCookHolder = itemData->ID;
    PlayMergeSound();
    Board().DestroyItem(itemData);
    appliance.ReSetUpData();
    // As a first tap, which opens the order.
    Board().CurrentSelectedItem = nullptr;
    appliance.OnSelectItem(false);
    FinishDrop(stove->Point);
}

bool ItemController::CanMagic(const std::string& ID) const {
    return !Is(ITEM_STATUS::DOUBLE_BUBBLE) && IsKind(item_kind::kPlain) &&
           !item_chain::IsDish(itemDataBase->ItemTypeID) && BaseItemController::CanMagic(ID);
}

bool ItemController::FitsMagic(const IItem& target) const {
    return Is(ITEM_STATUS::NONE) && target.CanMagic(itemData->ID) &&
           BoardController::HasLevelForMagic(target.GetItemDataBase(), itemDataBase->ItemTypeID);
}

void ItemController::OnMagic(const IItem& target) {
    // It floats where it was let go until the panel answers, but behind the panel.
    node().sortingOrder = ui::order::kHud;
    const ItemPtr source = target.GetIngameItemData();
    MagicInfoPanelController::Spawn(source->ID, itemData->ID, source->InstanceID, itemData->InstanceID, *this);
}

void ItemController::OnConfirmMagic(const std::vector<std::string>& strItemResult) {
    if (!placeHolderParent) return;
    BoardController& board = Board();
    const ItemPtr target = placeHolderParent->GetChildIngameItemData();
    OnMoveToPlaceHolderParent();
    const Point point = GetPoint();
    const Vec2 position = node().CanvasPosition();
    board.CurrentSelectedItem = nullptr;
    board.OnShowInfo(nullptr);
    PlayMergeSound();
    ShowMergeBurst();

    // A spawn may save, so the target and the charge are spent first.
    board.DestroyItem(target);
    const bool isUsedUp = itemData->CurrentItemCanMagic <= 1;
    if (!isUsedUp) {
        --itemData->CurrentItemCanMagic;
        ShowCharges();
    }
    for (const std::string& id : strItemResult) {
        if (IHolder* cell = board.GetEmptyItemHolderNearest(point)) board.SpawnItemController(id, *cell, position);
    }
    if (isUsedUp) board.DestroyItem(itemData);
    FinishDrop(point);
}

void ItemController::FinishDrop(Point point) {
    CheckSealCarton(point);
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
    DailyMissions().OnAddDailyMissionsDataValue(mission::kMerge, 1);
}

}  // namespace plume
