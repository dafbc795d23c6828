#pragma once

#include "board/items/item_effect.h"
#include "engine/core/geometry.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class IHolder;
class ITimer;
class Node;

/// The view of an item, as the board, the panels and the tutorials drive it. Views are pooled and change their item
/// in a merge: to follow an item across frames, keep its record and ask the board for the view.
class IItem {
public:
    virtual ~IItem() = default;

    virtual const ItemDataBase& GetItemDataBase() const = 0;
    virtual ItemPtr GetIngameItemData() const = 0;
    virtual void SetUpData(ItemPtr record) = 0;
    /// Shows the record anew after it was changed.
    virtual void ReSetUpData() = 0;
    /// Takes the record and the view off the board.
    virtual void OnRemove() = 0;
    /// A tap: the first selects the item, the second uses it.
    virtual void OnSelectItem(bool irgnoreDOKill) = 0;
    /// Flies back to the cell that the drag started from.
    virtual void DoResetLocalPosition() = 0;
    virtual void DoMoveToCenter(bool ShowEffect) = 0;
    virtual void CalculatePriority() = 0;
    /// Refreshes the order and daily-task marks.
    virtual void CheckTaskComplete() = 0;
    virtual void CheckSubTypeDrop() = 0;
    virtual bool IsMaxLevel() const = 0;
    /// Wiggles towards `direction`; with none, swells where it stands.
    virtual void DOCanMergeAnimation(Vec2 direction) = 0;
    virtual void DOSpawnAnimation() = 0;
    virtual void KillCanMergeAnimation() = 0;
    virtual void OnDeselectItem() = 0;
    virtual int GetPriority() const = 0;
    /// Forgets the two cells of a drag.
    virtual void RemovePlaceHolder() = 0;
    /// The view stays where it is on the screen.
    virtual void SetTranformParent(Node& parent) = 0;
    virtual void SetPoint(Point p) = 0;
    virtual void UnLockSealCarton() = 0;
    virtual bool CanSwap() const = 0;
    virtual bool CanMerge(const std::string& ID) const = 0;
    /// Whether the magic item of that id may be used on this one.
    virtual bool CanMagic(const std::string& ID) const = 0;
    virtual bool TaskRequired() const = 0;
    virtual bool DailyGameTaskRequired() const = 0;
    /// Chooses the cell that a release acts on.
    virtual void SetPlaceHolderParent(IHolder* ih) = 0;
    virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active, bool isScale = false) = 0;
    virtual void SetEnableCanOpenChest(bool enable) = 0;
    /// Shows the stock anew; an emptied producer may change or go.
    virtual void CheckCanDropItem() = 0;
    /// A bubble does not burst while its video plays.
    virtual void SetWatchingAdsBubble(bool b) = 0;
    virtual ITimer& GetITimer() = 0;
    virtual Node& GetTransform() const = 0;
    /// The item's picture, which the magic highlight dims while the marks around it stay clear.
    virtual Node& GetDimmableImage() const = 0;
    virtual void DoAddTimeAnimation(float percent) = 0;
    virtual void OnWaitSuggestMergeAnim() = 0;
    virtual void OnContinuteSuggestMergeAnim() = 0;
};

}  // namespace plume
