/*
 * Shows a record of the reward queue as a button, and on a tap moves that record into an empty
 * board cell. The tap uses the button up: it leaves the board's `goInQueue`, and its node is
 * destroyed. Beside this, a routine begun in `OnStart` shows a hand now and then at low levels,
 * and `OnUpdate` can take it away early.
 */
#include "board/queue/item_in_queue_controller.h"

#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/display_item.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr double kAnnounceAfterSeconds = 0.06;
constexpr double kHandAwaySeconds = 5;
constexpr double kHandShownSeconds = 2;
constexpr int kLastLevelWithHand = 2;
/// Where the button stands when the level can already be finished as it comes.
constexpr Vec2 kBesideFinishAll{-18, 15};

}  // namespace

void ItemInQueueController::SetUpData(ItemPtr record) {
    iid = std::move(record);
    cell->Show(iid->ID);
    UpDateNumber();
}

void ItemInQueueController::UpDateNumber() const {
    const int count = Data().CountItemInQueue();
    txtNumber->SetText(count);
    // The badge is left out for a single item, which the button itself already shows.
    notification->SetActive(count > 1);
}

void ItemInQueueController::OnClick() {
    GamePlayController& board = GamePlayController::Instance();
    IHolder* target = board.GetRandomEmptyItemHolder();
    // On a full board the tap does nothing and the item stays in the queue. The second test stops
    // another tap on a button that is already going.
    if (target == nullptr || node().IsDoomed()) return;

    // Read while the button is still in place, since the item sets out from here.
    const Vec2 from = node().CanvasPosition();
    node().SetActive(false).Destroy();
    board.goInQueue = nullptr;
    // `iid` is still used after `Destroy`, so the node must only be marked there and freed later.
    iid->Point = target->GetPoint();
    Data().RemoveItemInQueue(iid);
    board.SpawnItemController(iid, *target, from);
    ui::PlaySound("sfx_spawn_manual");
    // The wait runs on the board, because this button is gone by then; for the same reason the
    // lambda copies the id and does not capture `this`.
    board.After(RealSeconds(kAnnounceAfterSeconds),
                [id = iid->ID] { Bus().Send(LarkMessageType::OnItemSpawned, id, ITEM_STATUS::NONE); });
}

void ItemInQueueController::SetHandTutOff() const {
    goHand->SetActive(false);
}

void ItemInQueueController::OnStart() {
    if (GamePlayController::Instance().NewTaskUIController->BtnFinishAll->IsActive()) node().At(kBesideFinishAll);
    StartRoutine(InviteTaps());
}

void ItemInQueueController::OnUpdate() {
    // Hides the hand as soon as the flag is set, without waiting for its two seconds to end.
    if (goHand->IsActive() && GamePlayState::Instance().ignoreLoopTutorial) SetHandTutOff();
}

Routine ItemInQueueController::InviteTaps() {
    // The hand is away for 5 seconds and shown for 2, until the level passes 2. With no empty
    // cell, a round ends after the first wait, as a tap would do nothing.
    while (Data().Level() <= kLastLevelWithHand) {
        co_await Seconds(kHandAwaySeconds);
        if (!GamePlayController::Instance().HasEmptyCell()) continue;
        goHand->SetActive(!GamePlayState::Instance().ignoreLoopTutorial);
        co_await Seconds(kHandShownSeconds);
        SetHandTutOff();
    }
}

}  // namespace plume
