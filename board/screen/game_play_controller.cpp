/*
 * Runs the board from save to play. InitGameBoard puts the saved records into cells, sends those
 * without a free cell to the reward queue, and sets isInit, which other code waits for. After
 * that, signals from the data layer refresh the queue button, the chests and the order marks,
 * while OnTick counts down to merge checks and saves and refills energy. New items pass through
 * SpawnItemController, which starts their tutorials and announces the change on the message bus.
 */
#include "board/screen/game_play_controller.h"

#include <algorithm>

#include "board/grid/inventory_holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/bubble_flags.h"
#include "board/queue/item_in_queue_controller.h"
#include "board/screen/tutorial_markers.h"
#include "board/screen/user_properties.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/animation/tween.h"
#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/energy_regeneration.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/orders/new_task_ui_controller.h"

namespace plume {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kLockShrinkSeconds = 2;
/// The cooking lesson needs a cell for the stove and one for the egg.
constexpr int kCellsForCookingLesson = 2;
/// What the first two producers give.
constexpr std::array kFirstFoodChains{2, 3, 5, 6, 7};
/// Up to this player level, a hand may point at the reward queue.
constexpr int kLastQueueHandLevel = 5;

// True at one exact level only, and until the tutorial is recorded as done. A player who is past
// that level no longer gets the preparations.
bool IsCookingLessonDue() {
    return Data().Level() == cooking_lesson::kLevel && !Data().IsDoneTutorial(board_tutorial::kCooking);
}

/// The stove goes first and the egg second, each where the lesson looks for it, whether or not the other is queued.
void PutCookingLessonFirstInQueue() {
    std::vector<ItemPtr>& queue = Data().GetGameData().ListItemInQueue;
    // The stove must be moved before the egg, or its insertion at the front would push the egg on
    // to place 2. Example: [A, egg, B, stove] becomes [stove, A, egg, B], then [stove, egg, A, B].
    for (const auto& [id, place] : {std::pair(cooking_lesson::kStove, 0), std::pair(cooking_lesson::kEgg, 1)}) {
        const auto found = std::ranges::find(queue, id, &IngameItemData::ID);
        if (found == queue.end()) continue;
        ItemPtr record = *found;
        queue.erase(found);
        // The place is capped at the queue's length after the erase: an egg that was alone in the
        // queue goes to place 0, not 1.
        queue.insert(queue.begin() + std::min<std::ptrdiff_t>(place, std::ssize(queue)), std::move(record));
    }
}

void ReportLevelStart() {
    Firebase().LogStartLevel();
    // The key holds the level, so GameServices hears of each level's start once per set of
    // preferences, while Firebase is told on every call.
    const std::string reportedKey = fmt::format("Zuno_Track_Level_{}", Data().Level());
    if (prefs::GetInt(reportedKey) != 0) return;
    GameServices().LevelLog(Data().Level(), ZunoController::LevelStatus::start);
    prefs::SetInt(reportedKey, 1);
}

bool IsPlain(const IItem& item) {
    return item.GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE &&
           item.GetItemDataBase().ItemType == item_kind::kPlain;
}

}  // namespace

GamePlayController& GamePlayController::Instance() {
    return *Shared<Ref<GamePlayController>>();
}

GamePlayController* GamePlayController::TryInstance() {
    return Shared<Ref<GamePlayController>>().Get();
}

void GamePlayController::OnAttach() {
    Shared<Ref<GamePlayController>>() = this;
    Resources().BoardController = this;
}

void GamePlayController::OnCreate() {
    for (IHolder* cell : itemHoldersContain->GetAllInChildren<IHolder>()) ItemHolders.emplace_back(cell);
    Data().queueChanged.Connect(*this, [this] { InitInQueueItem(); });
    Data().chestsCanOpenChanged.Connect(*this, [this](bool canOpen) { EnableAllChestCanOpen(canOpen); });
    Data().wantedItemsChanged.Connect(*this, [this] { CheckItemOnBoardTask(); });
    Data().itemServed.Connect(*this, [this](const ItemPtr& record) { DestroyItem(record); });
}

void GamePlayController::OnStart() {
    ReportUserProperties();
    Timer().SubcribeITimer(*this);
    // Resets the bubble flags to their defaults, so nothing carries over from an earlier visit to
    // the board.
    Shared<BubbleFlags>() = {};
}

void GamePlayController::OnApplicationPause(bool paused) {
    // Saves on the way out and not on the way back, since a mobile system may end a paused app
    // without a quit event.
    if (paused) Data().SaveData();
}

void GamePlayController::OnApplicationFocus(bool focused) {
    if (!focused) Data().SaveData();
}

void GamePlayController::OnApplicationQuit() {
    Data().SaveData();
}

// Called each time the screen is activated, but the block under isInit runs once for each board.
// Later calls only report the level, reorder the queue if the lesson is due, update the lock
// covers and refresh the orders.
Routine GamePlayController::InitGameBoard() {
    ReportLevelStart();
    // Has to precede InitInQueueItem, which builds its button from the front of the queue.
    if (IsCookingLessonDue()) PutCookingLessonFirstInQueue();
    SetUnlockLevel(Data().Level());
    if (!isInit) {
        const std::vector<ItemPtr> misplaced = PlaceSavedItems();
        // Needs the saved items placed first, because it counts the views on the board.
        if (IsCookingLessonDue()) MakeRoomForCookingLesson();
        co_await Seconds(kSettleSeconds);
        for (const ItemPtr& record : misplaced) {
            log::Error("Same Posision: {}", record->Point.ToString());
            // Leaves the board's list before it joins the queue, so the record is not held in
            // both. The loop walks its own vector, so this removal cannot disturb it.
            RemoveIngameItemData(record);
            Data().AddItemInQueue(record, true);
        }
        InitInQueueItem();
        CheckSubTypeDrop();
        isInit = true;
        OnDeselectCurrentItem();
        CurrentSelectedItem = nullptr;
        OnShowInfo(nullptr);
    }
    NewTaskUIController->SetUpData();
}

std::vector<ItemPtr> GamePlayController::PlaceSavedItems() {
    std::vector<ItemPtr> misplaced;
    // A copy, since setting a view up may change the list.
    for (const ItemPtr& record : std::vector(Data().GetGameData().IIDOnBoard)) {
        IHolder* cell = GetItemHolder(record->Point);
        // Rejects a point without a cell as well as a cell already taken. When two records share a
        // point, the earlier one in the list keeps the cell and the later one goes to the queue.
        if (cell != nullptr && cell->IsEmptyHolder()) {
            PlaceView(record, *cell);
        } else {
            misplaced.push_back(record);
        }
    }
    return misplaced;
}

void GamePlayController::MakeRoomForCookingLesson() {
    // Leaves two cells free: a full board gives up two items, a board with one free cell gives up
    // one. The loop relies on DestroyItem taking the view out of ItemControllers.
    while (std::ssize(ItemControllers) > kCellCount - kCellsForCookingLesson) {
        const IItem* item = GetItemControllerByItemID(GetItemSmallistOnBoard(), ITEM_STATUS::NONE);
        // With no suitable item to be found the loop stops, even if fewer than two cells are free.
        if (item == nullptr) return;
        // Holds the record in a pointer of its own, since it is still needed for the queue after
        // its view is destroyed.
        const ItemPtr record = item->GetIngameItemData();
        DestroyItem(record);
        Data().AddItemInQueue(record, false);
    }
}

std::string GamePlayController::GetItemSmallistOnBoard() const {
    // Pairs compare level first and chain second: level 1 of chain 7 ranks below level 2 of chain
    // 2, and level 1 of chain 2 below level 1 of chain 3.
    const auto rank = [](const ItemDataBase* row) { return std::pair(row->ItemLevel, row->ItemTypeID); };
    const ItemDataBase* smallest = nullptr;
    for (const Ref<IItem>& item : ItemControllers) {
        const ItemDataBase* row = &item->GetItemDataBase();
        if (!IsPlain(*item) || !Contains(kFirstFoodChains, row->ItemTypeID)) continue;
        if (smallest == nullptr || rank(row) < rank(smallest)) smallest = row;
    }
    if (smallest == nullptr) return {};
    log::Debug("id nho nhat: {}", smallest->ID);
    return smallest->ID;
}

void GamePlayController::SetUnlockLevel(int level) const {
    for (const LockMarker& marker : goLockLevel) {
        // Example at level 5: a cover for level 4 that was opened before vanishes at once, one for
        // level 5 shrinks over two seconds the first time, and one for level 6 stays.
        if (level < marker.level) continue;
        const std::string shownKey = fmt::format("LEVEL_LOCK_{}", marker.level);
        if (prefs::GetInt(shownKey) != 0) {
            marker.node->Scaled(0);
        } else {
            prefs::SetInt(shownKey, 1);
            tween::Scale(*marker.node, 0, kLockShrinkSeconds).Eased(Ease::InBack);
        }
    }
}

void GamePlayController::InitInQueueItem() {
    // A button on show keeps its item and only recounts. The next item gets its button when this
    // runs with goInQueue empty.
    if (goInQueue) return goInQueue->Get<ItemInQueueController>()->UpDateNumber();
    const std::vector<ItemPtr>& queue = Data().GetGameData().ListItemInQueue;
    tfInQueue->SetActive(!queue.empty());
    if (!queue.empty()) goInQueue = ItemInQueueController::Spawn(*tfInQueue, queue.front()).node();
}

void GamePlayController::OnTick() {
    // Both wait for a drag to end.
    if (--CheckCanMergeTime <= 0 && !CurrentMoveItem) {
        CheckCanMerge();
        CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
    }
    // The counters keep falling below zero during a drag, so overdue work runs on the first tick
    // after the drag ends, and only then is its counter refilled.
    if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) {
        CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
        Data().SaveData();
    }
    if (Data().Energy() < DataController::ENERGY_MAX) {
        RegenerateEnergy(Timer().GetUnixTimeStampNow(), "time_recharge_energy");
    }
    CheckItemDoCanMergeAnimation();
}

void GamePlayController::OnShowInfo(const ItemPtr& record) {
    infoBar->SetUpData(record);
}

void GamePlayController::OnReShowInfo(const ItemPtr& record) {
    infoBar->ReSetUpData(record);
}

IItem* GamePlayController::SpawnItemController(ItemPtr record, IHolder& cell, Vec2 position) {
    // The record is copied rather than moved, because the tutorial check reads it afterwards.
    IItem* item = BoardController::SpawnItemController(record, cell, position);
    StartTutorialsFor(*record);
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
    if (Data().Level() <= kLastQueueHandLevel && goInQueue && !HasEmptyCell()) {
        goInQueue->Get<ItemInQueueController>()->SetHandTutOff();
    }
    return item;
}

void GamePlayController::StartTutorialsFor(const IngameItemData& spawned) {
    using namespace board_tutorial;
    if (!Data().IsDoneTutorial(kStuckBoard) && Data().IsDoneTutorial(kRewardQueue)) CheckPassiveInventoryTutorial();
    // For these items the item's id is also the tutorial's id.
    if (spawned.ID == kCoin || spawned.ID == kChest || spawned.ID == kFullEnergy) StartTutorialOnce(spawned.ID);
    // This one records itself, once the bubble is open.
    const bool isFirstBubble = spawned.ID == item_id::kTimeSkip && spawned.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
    if (isFirstBubble && !Data().IsDoneTutorial(kBubble)) StartTutorial(kBubble);
}

void GamePlayController::Spawn202_4_5() {
    StartTutorialOnce(board_tutorial::kFullEnergy);
}

void GamePlayController::CheckPassiveInventoryTutorial() {
    if (!Data().CanPutItemInInventory() || HasEmptyCell()) return;
    // Drops the old hint and searches again, so that icCanMerge1 tells of the board as it is now.
    // If a pair turns up, the player is not stuck and the lesson waits.
    HardKillCanMerge();
    CheckCanMerge();
    if (icCanMerge1 || GetAnItemCanDropIntoInventory() == nullptr) return;
    // Clicks on the inventory are blocked only if the lesson really started.
    if (StartTutorialOnce(board_tutorial::kStuckBoard)) BtnInventory->Get<InventoryHolder>()->CanClick = false;
}

IItem* GamePlayController::GetAnItemCanDropIntoInventory() const {
    for (const Ref<IItem>& item : ItemControllers) {
        if (IsPlain(*item) && !item->TaskRequired() && !IsHinted(*item)) return item.Get();
    }
    return nullptr;
}

std::string GamePlayController::GetInitItemID(std::string_view RootID) {
    InitItemIDs* script = FindBy(Data().GetGameData().ListInitItemIDs, &InitItemIDs::ItemIDRoots, RootID);
    if (script == nullptr || script->DropIDs.empty()) return {};
    // Moves the id out before the erase destroys its slot. A script of [a, b] gives a, then b,
    // then empty strings; a chain without a script gives an empty string from the start.
    std::string next = std::move(script->DropIDs.front());
    script->DropIDs.erase(script->DropIDs.begin());
    return next;
}

void GamePlayController::CounItemEmpty() {
    for (const ItemPtr& record : Data().GetGameData().IIDOnBoard) log::Info("{}", record->Point.ToString());
}

void GamePlayController::EnableAllChestCanOpen(bool enable) const {
    for (const Ref<IItem>& item : ItemControllers) {
        if (item->GetItemDataBase().ItemType == item_kind::kChest) item->SetEnableCanOpenChest(enable);
    }
}

void GamePlayController::CheckShowOfferHourglass() const {
    const auto [key, ready] = pref_key::kHourglassCounter;
    if (prefs::GetInt(key) == ready && HourglassCanvas) HourglassCanvas.Instantiate();
}

}  // namespace plume
