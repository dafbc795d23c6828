#pragma once

#include "engine/core/node.h"

namespace plume {

/// Keeps a panel that fills the screen clear of notches and system bars.
class SafeArea : public Component {
public:
    /// Cleared, the panel still reaches the bottom edge.
    bool shouldMoveBottom = true;
    /// In pixels from the bottom left.
    Rect safeArea;

    /// Anchors the panel to `safeArea`.
    void ConvertToScreen() const;

private:
    void OnStart() override { Fit(); }
    /// A window, unlike a phone, can change its size.
    void OnUpdate() override;
    void Fit();

    Vec2 fittedTo_;
};

}  // namespace plume
