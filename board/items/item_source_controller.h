#pragma once

#include "engine/core/ref.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class EffectItemController;

/// Refills the stock of a producer, and unlocks a chest or a magic item, as time passes.
class ItemSourceController {
public:
    ItemSourceController(ItemPtr record, const ItemDataBase& row, EffectItemController& effects);

    /// Both answer whether the view should show the stock anew.
    bool OnTick() const;
    bool SetCurrentItemCandrop() const;
    /// The tick of a chest that is being unlocked.
    bool OnUnlockTick() const;
    /// Moves an appliance's cooking stamp on by the time that the ingredient takes. Always true.
    bool SetCurrentItemCanCooking(std::string_view strIdCookItem) const;

private:
    double Elapsed() const;
    bool FinishUnlocking() const;
    void ShowClock() const;

    ItemPtr record_;
    const ItemDataBase* row_;
    Ref<EffectItemController> effects_;
};

}  // namespace plume
