#pragma once

#include "engine/input/pointer.h"

namespace plume {

class InventoryPanelController;

/// The inventory button beside the board: a click opens the inventory, and an item dropped on it goes in.
class InventoryHolder : public Component, public IDropHandler {
public:
    Ref<InventoryPanelController> ipc;
    /// Shown for a moment when an item is taken in.
    Ref<Node> effect;
    /// Cleared while a tutorial waits for a drop.
    bool CanClick = true;

    void OnDrop(const Pointer& pointer) override;
    void OnPointerClick() const;

private:
    void ShowAccepted() const;
};

}  // namespace plume
