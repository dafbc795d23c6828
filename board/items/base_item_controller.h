#pragma once

#include <optional>

#include "board/grid/i_holder.h"
#include "board/items/effect_item_controller.h"
#include "board/items/i_item.h"
#include "board/items/item_source_controller.h"
#include "board/items/sub_type_controller.h"
#include "foundation/time/timer.h"

namespace plume {

class BoardController;
class Skeleton;

/// The view of one item on the board: its icon and status, its timers, and its moves from cell to cell. What the
/// player's finger does with it is in `ItemController`.
class BaseItemController : public Component, public IItem, public ITimer {
public:
    static constexpr double kBubbleSeconds = 59;

    Ref<Image> Icon;
    /// The bubble, cobweb or cover over the icon.
    Ref<Image> ImgEffect;
    /// The padlock of a level lock.
    Ref<Node> ImgToUnlock;
    Ref<Label> txtUnlockLevel;
    /// Stands in for the icon while an appliance cooks.
    Ref<Skeleton> skeIconItem;
    /// What lies flat on the cell, and what can be lifted off it.
    Ref<Node> ground;
    Ref<Node> figure;
    Ref<plume::EffectItemController> EffectItemController;

    plume::EffectItemController& Effects() const { return *EffectItemController; }
    Point GetPoint() const { return itemData ? itemData->Point : Point(); }
    /// False once it has gone back to the pool.
    bool IsOnBoard() const { return node().IsActive(); }

    // What it shows.

    const ItemDataBase& GetItemDataBase() const override { return *itemDataBase; }
    ItemPtr GetIngameItemData() const override { return itemData; }
    Node& GetTransform() const override { return node(); }
    Node& GetDimmableImage() const override;
    void SetUpData(ItemPtr record) override;
    void ReSetUpData() override;
    /// At the end of the frame, becomes a new plain item in the same cell.
    void Change2OtherItem(std::string itemID1, bool saveData);
    void UnLockSealCarton() override;
    void OnRemove() override;

    void CheckTaskComplete() override;
    bool TaskRequired() const override { return Effects().TaskRequired(); }
    bool DailyGameTaskRequired() const override { return Effects().DailyGameTaskRequired(); }
    void SetActiveItemEff(ITEM_EFFECT effect, bool active, bool isScale = false) override;
    void SetEnableCanOpenChest(bool enable) override;
    void DOSpawnAnimation() override { Effects().DOSpawnAnimation(); }
    void OnReSelectItem();
    void OnDeselectItem() override { Effects().SetActiveSelecting(false); }

    // Rules.

    bool CanMove() const { return canTap && itemData->CanMove(); }
    bool CanSwap() const override;
    bool CanMerge(const std::string& ID) const override;
    bool CanMagic(const std::string& ID) const override;
    /// Whether it may go into the appliance of that id.
    virtual bool CanCooking(const std::string& ID) const;
    bool IsMaxLevel() const override { return itemDataBase->IsTopLevel(); }

    // Stock and time.

    void CheckCanDropItem() override;
    /// The info bar reads this item's record again, if it shows it.
    void CheckChangeInfoDetail() const;
    void CheckSubTypeDrop() override;
    ITimer& GetITimer() override { return *this; }
    void OnTick() override;
    void OnAddTime(int sec) override;
    void DoAddTimeAnimation(float percent) override { Effects().ShowClock(percent, true); }
    void SetWatchingAdsBubble(bool b) override { WatchingAdsBubble = b; }

    // Cooking.

    /// Follows the record's cooking order to its end, whatever is selected meanwhile. One countdown runs at a time.
    void StartCookingCountdown();
    void SwitchIconToSkeleton();
    void SwitchSkeletonToIcon();

    // Moves.

    void SetPlaceHolderParent(IHolder* ih) override { placeHolderParent = ih; }
    IHolder* GetPlaceHolderParent() const { return placeHolderParent.Get(); }
    void RemovePlaceHolder() override;
    void SetIsDropInventory(bool b) { IsDropInventory = b; }
    void SetTranformParent(Node& parent) override { node().SetParentInPlace(parent); }
    void SetPoint(Point p) override { itemData->Point = p; }
    void DoMoveToCenter(bool ShowEffect) override;
    void DoResetLocalPosition() override;
    /// Takes the drop cell from the item of that instance id, which moves to the nearest empty one.
    void OnSwapMagic(const std::string& iID);

    // The merge hint.

    void CalculatePriority() override;
    int GetPriority() const override { return Priority; }
    void DOCanMergeAnimation(Vec2 direction) override;
    void KillCanMergeAnimation() override;
    void OnWaitSuggestMergeAnim() override;
    void OnContinuteSuggestMergeAnim() override;

protected:
    static BoardController& Board();
    bool IsKind(int kind) const { return itemDataBase->ItemType == kind; }
    bool Is(ITEM_STATUS status) const { return itemData->ITEM_STATUS == status; }

    /// Applies the refill rule, and shows what it gave.
    void SetCurrentItemCandrop();
    void ShowCharges() const;
    bool IsDishReady() const;

    /// Picks the view up: it is drawn over everything, and touches reach the cells under it.
    void Lift();
    /// Ends the drag in the drop cell.
    void ChangePointAfterDrag();
    void OnMoveToPlaceHolderParent();
    void OnSwap();
    void DropIntoInventory();

    ItemPtr itemData;
    const ItemDataBase* itemDataBase = nullptr;
    /// The cell that a drag started from, and the one that its release acts on.
    Ref<IHolder> parentToReturnTo;
    Ref<IHolder> placeHolderParent;
    bool IsDropInventory = false;
    bool isSource = false;
    /// False while it flies to its cell.
    bool canTap = true;

private:
    void OnCreate() override;

    void ResetPadlock() const;
    /// The padlock floats away.
    void SetUnlockLevel() const;
    void SetUpItemStatus();
    void SetUpItemStatusNone();
    void SetUpAppliance();
    void SetIcon() const;
    Routine ChangeAtEndOfFrame(std::string id, bool saveData);

    void ShowStock();
    bool HasBubbleExpired() const;
    void BurstBubble();
    Routine CountdownProcess();
    void ShowDishReady();

    IHolder* Cell() const;
    void LeaveCell();
    /// Stops any flight or drag, and rests in the middle of its cell.
    void Land();
    void DoEffSpawn(bool ShowEffect);
    void StopWiggle();

    /// Present for items that have a stock, and for those with side drops.
    std::optional<plume::ItemSourceController> ItemSourceController;
    std::optional<plume::SubTypeController> SubTypeController;
    RoutineHandle countdown_;
    RoutineHandle pendingChange_;
    std::optional<Vec2> wiggleDirection_;
    /// How far into its round the wiggle is, so that a pause resumes where it stopped.
    float wiggleTime_ = 0;
    int Priority = 0;
    bool WatchingAdsBubble = false;
};

}  // namespace plume
