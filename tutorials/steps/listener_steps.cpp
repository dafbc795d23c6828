/*
 * Runs the board steps that wait for a merge, a cooked ingredient, a drop on the inventory button
 * or a number of spawned items. Begin collects the step's cells, marks them for the player and
 * subscribes to one message type; once Handle has heard enough, it stops listening and moves the
 * tutorial on. Where the board lacks what a step needs, Begin either skips to the next step or
 * ends the whole tutorial. StopListening also runs from OnDisable, so a step that is left early
 * still unsubscribes and lowers its cells.
 */
#include "tutorials/steps/listener_steps.h"

#include "board/grid/i_holder.h"
#include "board/grid/inventory_holder.h"
#include "board/items/i_item.h"
#include "board/screen/game_play_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "tutorials/overlay/drag_hand.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/steps/flow_steps.h"
#include "tutorials/steps/item_markers.h"
#include "tutorials/tutorial.h"
#include "widgets/theme.h"

namespace plume {
namespace {

using Cells = std::vector<Ref<IHolder>>;

constexpr int kOverTutorial = ui::order::kTutorial + 1;
constexpr int kUnderTutorial = ui::order::kTutorial - 1;
constexpr const char* kIceTray = "1_1_2";
constexpr const char* kFridge = "1_2_4";
/// Well inside the button, and high enough for the whole hand to stay on the screen.
constexpr Vec2 kBasketLanding{0, 36};

GamePlayController& Board() {
    return GamePlayController::Instance();
}

// The cell must hold an item, since the result is dereferenced at once. The callers pass cells
// that were looked up by the item they hold.
const IngameItemData& ItemOn(const Ref<IHolder>& cell) {
    return *cell->GetChildIngameItemData();
}

// Appends without clearing, which lets the cooking step gather two ids into one list.
void AddCells(Cells& cells, const std::string& id, bool (IngameItemData::*qualifies)() const) {
    for (IHolder* cell : Board().GetItemHoldersContainItem(id)) {
        if ((ItemOn(cell).*qualifies)()) cells.emplace_back(cell);
    }
}

/// Swaps the first cell whose item `matches` into that place of the list.
void MoveTo(Cells& cells, size_t place, const std::function<bool(const IngameItemData&)>& matches) {
    // If nothing matches, or the list is too short for the place, the order stays as it was.
    // Callers therefore have to test the place again afterwards.
    auto* found = FindIf(cells, [&matches](const Ref<IHolder>& cell) { return matches(ItemOn(cell)); });
    if (found != nullptr && place < cells.size()) std::swap(*found, cells[place]);
}

}  // namespace

void BoardListenerStep::Listen() {
    Bus().AddSubcriber(heard_, *this);
}

void BoardListenerStep::StopListening() {
    // This can run once from Handle and again from OnDisable, and the bus or the tutorial may be
    // missing by then, so both are tested.
    if (auto* bus = MessageManager::TryInstance()) bus->RemoveSubcriber(heard_, *this);
    if (auto* tutorial = node().GetInParents<Tutorial>()) tutorial->LowerAll();
}

// Needs at least two cells in the list, the dragged one first; the callers check that beforehand.
void DragListenerStep::ShowDrag() {
    Listen();
    for (const Ref<IHolder>& cell : activeHolders) Tutorial::Of(*this).Lift(cell->GetTransform(), kOverTutorial);
    handTutorial->Show(activeHolders[0]->GetTransform(), activeHolders[1]->GetTransform());
}

Routine MergeEventListenerTutorial::Begin() {
    co_await NextFrame();
    if (const ItemDataBase* row = Data().GetItemDataBase(itemId)) mergeId = row->MergeID;
    AddCells(activeHolders, itemId, &IngameItemData::CanMerge);
    // With no mergeable item at all only this step is skipped, whereas a lone item, or a set in
    // which none can move, ends the tutorial below.
    if (activeHolders.empty()) {
        Next();
        co_return;
    }
    // The drag starts on an item that can move and preferably lands on a cobwebbed one. With two
    // movable items and then a cobwebbed one, the first stays, and the second and third change
    // places. Without a cobweb, the second cell is the target as it stands.
    MoveTo(activeHolders, 0, &IngameItemData::CanMove);
    MoveTo(activeHolders, 1, [](const IngameItemData& item) { return item.ITEM_STATUS == ITEM_STATUS::COBWEBBED; });
    if (activeHolders.size() >= 2 && ItemOn(activeHolders[0]).CanMove()) {
        ShowDrag();
    } else {
        Tutorial::Of(*this).End();
    }
}

void MergeEventListenerTutorial::Handle(const Message& message) {
    // The message carries the id that came out of the merge, so merging anything else leaves the
    // step waiting.
    if (message.Get<std::string>() != mergeId) return;
    if (mergeId == kIceTray) Firebase().LogUserGuideByStep("3_merge_1stItem");
    StopListening();
    // The step may stay on while the routine waits, so the hand is put away here and does not
    // point at cells already lowered.
    handTutorial->node().SetActive(false);
    StartRoutine(NextAfterRewardPopup(this));
}

Routine CookEventListenerTutorial::Begin() {
    using namespace cooking_lesson;
    co_await NextFrame();
    AddCells(activeHolders, itemId, &IngameItemData::CanMove);
    AddCells(activeHolders, cookId, &IngameItemData::CanMove);
    const auto isEgg = [](const IngameItemData& item) { return item.ID == kEgg && item.CanCooking(); };
    const auto isFreeStove = [](const IngameItemData& item) { return item.ID == kStove && item.CanCooking(); };
    MoveTo(activeHolders, 0, isEgg);
    MoveTo(activeHolders, 1, isFreeStove);
    // MoveTo may have found no match, so both places are tested again before the drag is shown.
    if (activeHolders.size() < 2 || !isEgg(ItemOn(activeHolders[0])) || !isFreeStove(ItemOn(activeHolders[1]))) {
        Tutorial::Of(*this).End();
        co_return;
    }
    ShowDrag();
    // A second egg within reach would be merged instead of cooked.
    for (const Ref<IHolder>& cell : activeHolders) {
        // The egg being dragged keeps its place above the overlay; the others go one order below
        // it, where the overlay covers them.
        if (ItemOn(cell).ID != kEgg || cell == activeHolders[0]) continue;
        Tutorial::Of(*this).Lift(cell->GetTransform(), kUnderTutorial);
    }
}

void CookEventListenerTutorial::Handle(const Message& message) {
    if (message.Get<std::string>() != itemId) return;
    StopListening();
    // Set before moving on, because the marker holds the stove in its place until then.
    marker_->isDoneTut = true;
    Next();
}

Routine DropInventoryTutorial::Begin() {
    co_await NextFrame();
    MuteHint(true);
    const IItem* item = Board().GetItemControllerByItemID(kIceTray, ITEM_STATUS::NONE);
    // Any item that fits the inventory will do when there is no plain one of the preferred id.
    if (item == nullptr) item = Board().GetAnItemCanDropIntoInventory();
    Tutorial& tutorial = Tutorial::Of(*this);
    if (item == nullptr) {
        tutorial.End();
        co_return;
    }
    activeHolders = {Board().GetItemHolder(item->GetIngameItemData()->Point)};
    Node& cell = activeHolders[0]->GetTransform();
    Node& basket = *Board().BtnInventory;
    // Off while the drag is awaited. Handle turns it on again after the drop, and
    // Tutorial::OnDestroy does so if the tutorial goes first.
    basket.Get<InventoryHolder>()->CanClick = false;
    Listen();
    tutorial.Lift(cell, kOverTutorial);
    tutorial.Lift(basket, kOverTutorial);
    handTutorial->Show(cell, basket, kBasketLanding);
}

// The content is not looked at: any message of this type counts as the drop.
void DropInventoryTutorial::Handle(const Message& /*message*/) {
    StopListening();
    Firebase().LogUserGuideByStep("8_storagebox_try");
    MuteHint(false);
    Board().BtnInventory->Get<InventoryHolder>()->CanClick = true;
    Next();
}

Routine MergeSpawnEventListener::Begin() {
    for (IHolder* cell : Board().GetItemHoldersContainItem(itemId)) activeHolders.emplace_back(cell);
    if (activeHolders.empty()) {
        Next();
        co_return;
    }
    Listen();
    co_await NextFrame();
    // The list above only tells whether the producer exists. The frame needs a mergeable one, and
    // stays where it is if there is none.
    activeHolder = LastMergeableCell(itemId);
    if (activeHolder) FocusFrameOf(*this).Follow(activeHolder->GetTransform());
    currentCount = 0;
}

void MergeSpawnEventListener::Handle(const Message& message) {
    // Counts every spawn, wanted or not, because OnClickItem uses it to see whether a tap gave
    // anything. `currentCount` grows for the wanted item alone: with three required, the drops
    // wanted, other, wanted, wanted end the step at the fourth.
    ++dropsSeen_;
    if (message.Get<std::string>() != spawnId || ++currentCount != numberRequired) return;
    if (itemId == kFridge) Firebase().LogUserGuideByStep("4_tap_fridge");
    StopListening();
    Next();
}

void MergeSpawnEventListener::OnClickItem() {
    IItem* producer = activeHolder->GetIItem();
    // Read before the tap is passed on, since that may change the selection. A tap that merely
    // selects the producer is not expected to give a drop, so it must not end the tutorial.
    const bool onlySelects = producer != nullptr && Board().CurrentSelectedItem != producer;
    const int dropsBefore = dropsSeen_;
    if (producer != nullptr) producer->OnSelectItem(true);
    // Out of stock, of energy or of room: more taps would not help.
    if (!onlySelects && dropsSeen_ == dropsBefore) Tutorial::Of(*this).End();
}

}  // namespace plume
