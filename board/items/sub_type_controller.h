#pragma once

#include "engine/core/ref.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class BoardController;
class EffectItemController;

/// Recharges the side drops of an item, and lets them fall into the free cells around it.
class SubTypeController {
public:
    SubTypeController(ItemPtr record, const ItemDataBase& row, EffectItemController& effects, BoardController& board);

    /// True when it has recharged.
    bool OnTick() const;
    /// True when no side drop is left afterwards.
    bool DropItem() const;

private:
    ItemPtr record_;
    const ItemDataBase* row_;
    Ref<EffectItemController> effects_;
    Ref<BoardController> board_;
};

}  // namespace plume
