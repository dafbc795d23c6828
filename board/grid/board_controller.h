#pragma once

#include "board/grid/i_holder.h"
#include "board/items/i_item.h"
#include "engine/core/scenes.h"

namespace plume {

/// The grid of cells with the item views on it, the bookkeeping of their records, and the merge hint. Positions are
/// points of the canvas. A query that finds nothing answers null.
class BoardController : public Component {
public:
    static constexpr int MaxX = Point::kMaxX;
    static constexpr int MaxY = Point::kMaxY;
    static constexpr int kCellCount = MaxX * MaxY;
    /// In ticks of the clock.
    static constexpr int CHECK_CAN_MERGE_TIME = 5;
    static constexpr int CHECK_CAN_SAVE_DATA_TIME = 10;

    /// The parent of the cells.
    Ref<Node> itemHoldersContain;
    Template pfIem;
    /// In the order of their indices.
    std::vector<Ref<IHolder>> ItemHolders;
    /// In the order they appeared.
    std::vector<Ref<IItem>> ItemControllers;
    Ref<IItem> CurrentMoveItem;
    Ref<IItem> CurrentSelectedItem;
    /// The hinted pair.
    Ref<IItem> icCanMerge1;
    Ref<IItem> icCanMerge2;
    /// The board has been built from the save.
    bool isInit = false;

    /// Shows a record in the info bar; null empties the bar.
    virtual void OnShowInfo(const ItemPtr& /*record*/) {}
    /// Refreshes the bar if it shows that record.
    virtual void OnReShowInfo(const ItemPtr& /*record*/) {}

    // Records.

    /// Also raises the chain's highest reached level, and saves now and then.
    void AddIngameItemData(const ItemPtr& record);
    static void RemoveIngameItemData(const ItemPtr& record);
    static int GetCurrentUnlockItemLevel(int chain);

    // Cells. One is taken from the moment a record has its point, even if the view is still on its way.

    IHolder* GetItemHolder(Point point) const;
    /// The cells that share a side with it, and all eight around it.
    std::vector<IHolder*> GetNeighbor10Point(Point point) const;
    std::vector<IHolder*> GetNeighborsPoint(Point point) const;
    bool HasEmptyCell() const;
    IHolder* GetRandomEmptyItemHolder() const;
    IHolder* GetEmptyItemHolderNearest(Point point) const;
    std::vector<IHolder*> GetItemHoldersContainItem(std::string_view ItemID) const;
    /// Plain items only.
    std::vector<IHolder*> GetItemHoldersContainItemTypeIDAndItemType(int itemTypeID, int itemType) const;
    std::vector<IHolder*> GetAllItemOnBoard() const;
    std::vector<IHolder*> GetAllItemOnBoardWithoutType9() const;

    // Views.

    /// Puts the record on the cell; its view flies in from `position`.
    virtual IItem* SpawnItemController(ItemPtr record, IHolder& cell, Vec2 position);
    /// Does nothing for an empty id.
    IItem* SpawnItemController(const std::string& ID, IHolder& cell, Vec2 position,
                               ITEM_STATUS status = ITEM_STATUS::NONE);
    /// Takes the record's view, and with it the record, off the board.
    void DestroyItem(const ItemPtr& record) const;
    IItem* GetItemController(std::string_view instanceID) const;
    IItem* GetItemControllerByItemID(std::string_view ItemID, ITEM_STATUS status) const;
    void RemoveItemController(IItem& item);
    int CountBubbleItem() const;
    static bool IsSameIcon(const IItem& first, const IItem& second);

    void CheckItemOnBoardTask() const;
    /// In a moment, lets every item with side drops fill the free cells around it.
    void CheckSubTypeDrop();
    void OnDeselectCurrentItem() const;
    static void OnUseItemSpeedUp(int sec);
    /// Dims the board but for the items that a magic item of that chain fits, and lights it again.
    void CheckAllItemFitWithItemType9(int item9TypeID) const;
    void CheckAllItemOnBoardAndSetOpacityTo1() const;
    /// No level up from the top of a chain, and no split of its first level.
    static bool HasLevelForMagic(const ItemDataBase& target, int item9TypeID);

    bool GlobalMove() const { return globalMove_; }
    /// Drags that are forbidden are allowed again half a second later.
    void SetGlobalMove(bool allowed);

    // The merge hint.

    /// Finds the most useful pair, and lets it wiggle.
    void CheckCanMerge();
    /// False when the view is animating already.
    bool AddItemDoCanMergeAnimation(IItem& item);
    void RemoveItemDoCanMergeAnimation(IItem& item);
    void KillCanMergeAnimation();
    /// Also forgets the pair.
    void HardKillCanMerge();
    /// These two do nothing unless the view is one of the pair.
    void CheckKillCanMergeAnimation(const IItem& item);
    void ReSetCanMerge(const IItem& item);
    /// Stops every animation but the pair's.
    void CheckItemDoCanMergeAnimation();
    /// A touch pauses the hint.
    void SetWaitSuggestMerge();
    bool IsHinted(const IItem& item) const { return icCanMerge1 == &item || icCanMerge2 == &item; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives a record that has the cell's point its view, at rest.
    IItem& PlaceView(const ItemPtr& record, IHolder& cell);

    int CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
    int CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;

private:
    std::vector<IHolder*> CellsHolding(const std::function<bool(const IItem&)>& matches) const;
    std::vector<IHolder*> CellsAround(Point point, std::initializer_list<Point> steps) const;
    Routine ResumeHintLater();

    std::vector<Ref<IItem>> ItemDoCanMergeAnimation;
    RoutineHandle ie_WaitSuggestMerge;
    int countSave = 0;
    bool globalMove_ = true;
};

}  // namespace plume
