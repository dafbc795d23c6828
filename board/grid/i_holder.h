#pragma once

#include "foundation/data/ingame_item_data.h"

namespace plume {

class IItem;
class Node;

/// A cell of the board. The view that it holds is a child of its node, also while that flies in or is dragged.
class IHolder {
public:
    virtual ~IHolder() = default;

    virtual Point GetPoint() const = 0;
    virtual bool IsEmptyHolder() const = 0;
    /// Null for an empty cell.
    virtual ItemPtr GetChildIngameItemData() const = 0;
    virtual void SetIItem(IItem* item) = 0;
    virtual Node& GetTransform() const = 0;
    virtual IItem* GetIItem() const = 0;
};

}  // namespace plume
