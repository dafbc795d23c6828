#pragma once

#include "board/grid/board_controller.h"
#include "engine/core/signal.h"
#include "foundation/time/timer.h"

namespace plume {

class InfoDetailController;
class NewTaskUIController;

/// The board of the scene "Merge". It builds itself from the save, hints, saves and gives energy back on the clock's
/// ticks, and starts the tutorials that new items bring.
class GamePlayController : public BoardController, public ITimer {
public:
    /// Throws away from the board.
    static GamePlayController& Instance();
    static GamePlayController* TryInstance();

    /// A cover over the cells that open at a player level.
    struct LockMarker {
        int level;
        Ref<Node> node;
    };

    Ref<InfoDetailController> infoBar;
    Ref<plume::NewTaskUIController> NewTaskUIController;
    Ref<Node> BtnInventory;
    /// The reward-queue button while the queue holds an item, and where it goes.
    Ref<Node> goInQueue;
    Ref<Node> tfInQueue;
    std::vector<LockMarker> goLockLevel;
    Template HourglassCanvas{"HourglassCanvas"};
    /// The player tapped an item, even a locked one.
    Signal<const ItemPtr&> onItemTapped;

    Routine InitGameBoard();
    /// Shows the reward queue's first item, or only counts anew if one is shown.
    void InitInQueueItem();
    void SetUnlockLevel(int level) const;

    void OnShowInfo(const ItemPtr& record) override;
    void OnReShowInfo(const ItemPtr& record) override;
    using BoardController::SpawnItemController;
    IItem* SpawnItemController(ItemPtr record, IHolder& cell, Vec2 position) override;
    /// Takes the next scripted drop of the producers of that "chain_kind"; empty when there is none.
    static std::string GetInitItemID(std::string_view RootID);
    void EnableAllChestCanOpen(bool enable) const;
    void CheckShowOfferHourglass() const;

    /// The id of the humblest plain food on the board; empty when there is none.
    std::string GetItemSmallistOnBoard() const;
    /// Teaches the inventory when the board is full and nothing on it merges.
    void CheckPassiveInventoryTutorial();
    IItem* GetAnItemCanDropIntoInventory() const;
    static void Spawn202_4_5();
    /// For developers: logs the cell of every record.
    static void CounItemEmpty();

    void OnTick() override;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// Returns the records that found no cell of their own.
    std::vector<ItemPtr> PlaceSavedItems();
    void MakeRoomForCookingLesson();
    void StartTutorialsFor(const IngameItemData& spawned);
};

}  // namespace plume
