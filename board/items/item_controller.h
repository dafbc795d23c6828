#pragma once

#include "board/items/base_item_controller.h"
#include "engine/input/pointer.h"

namespace plume {

/// The item under the player's finger. A release moves, swaps, merges, cooks, enchants or stores it; a tap selects
/// it, and a second tap uses it.
class ItemController : public BaseItemController, public IDragHandler, public IClickHandler {
public:
    bool CanMerge(const std::string& ID) const override;
    bool CanMagic(const std::string& ID) const override;
    bool CanCooking(const std::string& ID) const override;
    void OnRemove() override;

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    void OnPointerClick(const Pointer& pointer) override;
    void OnSelectItem(bool irgnoreDOKill) override;
    /// One drop of a producer or an open chest.
    void DropItemWhenClick();
    /// False, with the full-board signal, when no cell is free.
    bool CheckEmptySlotOnBoard();

    /// The magic panel's answer: the items in `strItemResult` replace the target.
    void OnConfirmMagic(const std::vector<std::string>& strItemResult);

private:
    bool IsHeldByCookingTutorial() const;
    bool TryDropIntoInventory();
    void ReleaseOnBoard();
    void ReleaseOn(IItem& target);
    void ReturnToOrigin();

    /// Returns the id of the new item.
    std::string OnMerge(IItem& target);
    ItemPtr MakeMergedItem(const IngameItemData& target) const;
    static void CheckSealCarton(Point point);
    void PlayMergeSound() const;
    void ShowMergeBurst() const;
    void CheckDropItemAfterMerge(const ItemDataBase& newItemDataBase) const;
    bool TryDropDoubleBubble(const ItemDataBase& row) const;
    void TryDropLuckyGift() const;
    void SpawnBubble(const std::string& id, IHolder& cell) const;

    void OnCooking(IItem& appliance);
    bool FitsMagic(const IItem& target) const;
    void OnMagic(const IItem& target);
    static void FinishDrop(Point point);

    void Use();
    void Consume();
    static void PayOut(const ItemDataBase& row, Vec2 position);
    void TapProducer();
    void CollectDish();
    static bool PayForDrop();

    /// The finger holds it. A magic item that waits for its panel is still lifted, but no longer dragged.
    bool isDragged_ = false;
};

}  // namespace plume
