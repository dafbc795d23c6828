/*
 * Turns the id in the panel's text field, or the ids the level's orders ask for, into items on the
 * board. A tap on a board item fills the field, and both add buttons end in `Spawn`. That method
 * checks the id and finds a cell before it changes the board, and announces the item afterwards.
 */
#include "foundation/tools/developer/cheat_controller.h"

#include "board/screen/game_play_controller.h"
#include "engine/controls/text_field.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {

void CheatController::OnStart() {
    GamePlayController::Instance().onItemTapped.Connect(*this,
                                                        [this](const ItemPtr& item) { inputField->SetText(item->ID); });
}

void CheatController::OnBtnAddClick() const {
    Spawn(inputField->GetText());
}

void CheatController::OnBtnAddAllClick() {
    constexpr double kDelaySeconds = 0.5;
    const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
    if (level == nullptr) return;
    for (const std::string& orderId : level->TaskRequire) {
        const GameTask* order = Data().GetGameTaskData(orderId);
        if (order == nullptr) continue;
        for (const KeyValue& wanted : order->CompleteCondition) {
            // The closure holds its own copy of the id because it runs after the loop has ended.
            // The delays all start now, so the spawns come due together instead of half a second
            // apart.
            After(Seconds(kDelaySeconds), [this, id = wanted.Key] { Spawn(id); });
        }
    }
}

void CheatController::Spawn(const std::string& id) const {
    if (Data().GetItemDataBase(id) == nullptr) return log::Error("There is no item \"{}\"", id);
    GamePlayController& board = GamePlayController::Instance();
    IHolder* cell = board.GetRandomEmptyItemHolder();
    // Without an empty cell nothing is spawned and no message goes out.
    if (cell == nullptr) return;
    board.SpawnItemController(id, *cell, inputField->node().CanvasPosition(), ITEM_STATUS::NONE);
    Bus().Send(LarkMessageType::OnItemSpawned, id, ITEM_STATUS::NONE);
}

}  // namespace plume
