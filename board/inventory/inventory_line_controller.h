#pragma once

#include "engine/core/node.h"

namespace plume {

/// One row of the inventory's cells.
class InventoryLineController : public Component {
public:
    static constexpr int kCells = 5;

    /// The row at that place from the top, counted from 0.
    static InventoryLineController& Spawn(Node& parent, int row);

    Ref<Node> tfContent;
    /// Its first slot, and the one after its last.
    int startNum = 0;
    int endNum = 0;

    bool IsFull() const { return tfContent->ChildCount() >= endNum - startNum; }
};

}  // namespace plume
