#pragma once

#include "board/grid/i_holder.h"
#include "engine/input/pointer.h"

namespace plume {

/// One cell, named "X_Y". While an item is dragged over the board, the cells choose the one that its release will act
/// on: the last empty or swappable cell that the finger entered or left, or a twin that it is dropped on.
class ItemHolder : public Component, public IHolder, public IHoverHandler, public IDropHandler {
public:
    Point GetPoint() const override { return point_; }
    bool IsEmptyHolder() const override { return !item_; }
    ItemPtr GetChildIngameItemData() const override;
    void SetIItem(IItem* item) override;
    Node& GetTransform() const override { return node(); }
    IItem* GetIItem() const override { return item_.Get(); }
    Vec2 GetPosition() const { return node().CanvasPosition(); }

    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnDrop(const Pointer& pointer) override;

private:
    void OnAttach() override;
    /// The item that the pointer drags, unless it comes from this very cell.
    IItem* Visitor(const Pointer& pointer) const;
    void OfferTo(IItem& dragged);
    bool HoldsTwinOf(const IItem& dragged) const;

    Point point_;
    Ref<IItem> item_;
};

}  // namespace plume
