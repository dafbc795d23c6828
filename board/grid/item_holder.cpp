/*
 * Lets a board cell react to a dragged item. Visitor filters the pointer events, OfferTo makes an
 * empty or swappable cell the place for the release, and HoldsTwinOf finds a merge partner.
 * Entering starts the merge effects and leaving ends them.
 */
#include "board/grid/item_holder.h"

#include "board/screen/game_play_controller.h"

namespace plume {

void ItemHolder::OnAttach() {
    // The node needs its name before the component is attached, since the point is read from it
    // here.
    point_ = Point(node().name);
    node().catchesTouch = true;
}

ItemPtr ItemHolder::GetChildIngameItemData() const {
    return item_ ? item_->GetIngameItemData() : nullptr;
}

void ItemHolder::SetIItem(IItem* item) {
    item_ = item;
}

IItem* ItemHolder::Visitor(const Pointer& pointer) const {
    IItem* dragged = GamePlayController::Instance().CurrentMoveItem.Get();
    // The last test ignores a pointer that drags something other than the current item, such as a
    // second finger.
    if (dragged == nullptr || item_ == dragged || pointer.dragged != &dragged->GetTransform()) return nullptr;
    return dragged;
}

void ItemHolder::OfferTo(IItem& dragged) {
    if (!item_ || item_->CanSwap()) dragged.SetPlaceHolderParent(this);
}

bool ItemHolder::HoldsTwinOf(const IItem& dragged) const {
    const ItemPtr record = dragged.GetIngameItemData();
    return item_ && item_->CanMerge(record->ID) && record->CanMerge();
}

void ItemHolder::OnPointerEnter(const Pointer& pointer) {
    IItem* dragged = Visitor(pointer);
    if (dragged == nullptr) return;
    OfferTo(*dragged);
    if (!HoldsTwinOf(*dragged) || !item_->GetIngameItemData()->CanMerge()) return;
    // Ends the idle hint first if this item is part of it, or its partner would go on wiggling.
    GamePlayController::Instance().CheckKillCanMergeAnimation(*item_);
    item_->DOCanMergeAnimation({});
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
}

void ItemHolder::OnPointerExit(const Pointer& pointer) {
    IItem* dragged = Visitor(pointer);
    if (dragged == nullptr) return;
    OfferTo(*dragged);
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    if (HoldsTwinOf(*dragged)) GamePlayController::Instance().RemoveItemDoCanMergeAnimation(*item_);
}

void ItemHolder::OnDrop(const Pointer& pointer) {
    IItem* dragged = Visitor(pointer);
    if (dragged == nullptr) return;
    OfferTo(*dragged);
    // Takes a twin that cannot swap, which OfferTo has passed over.
    if (HoldsTwinOf(*dragged)) dragged->SetPlaceHolderParent(this);
}

}  // namespace plume
