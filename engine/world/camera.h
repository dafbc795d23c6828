#pragma once

#include <optional>

#include "engine/core/node.h"

namespace plume {

/// Moves and scales its own node, the world, so that the point it follows lies at the centre of the node's parent.
/// World points are the node's own coordinates.
class Camera : public Component {
public:
    /// The size at which the world is drawn as it is.
    static constexpr float kNativeSize = 10;

    /// Half the height in view, in world units: at 20 everything is half as large.
    float size = kNativeSize;
    /// A node inside the world. Without one the camera stays on `centre`.
    Ref<Node> follow;
    /// The world point in the middle of the view.
    Vec2 centre;
    /// Where `centre` may go.
    std::optional<Rect> bounds;
    /// The seconds of game time in which it all but catches up with `follow`; 0 never lags.
    float damping = 0;

    /// Catches up now, for a cut.
    void Snap() { Approach(1); }
    /// The nearest point to `worldPoint` that the camera may look at.
    Vec2 Confined(Vec2 worldPoint) const;
    Vec2 ToWorld(Vec2 canvasPoint) const { return node().ToLocal(canvasPoint); }
    /// The part of the world that is on the screen.
    Rect View() const;

private:
    void OnStart() override { Snap(); }
    void OnLateUpdate() override;
    void Approach(float share);
};

}  // namespace plume
