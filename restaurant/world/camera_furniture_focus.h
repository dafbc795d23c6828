#pragma once

#include "engine/core/node.h"

namespace plume {

class Camera;

/// The point that the restaurant's camera follows, and the ways of sending it somewhere.
class CameraFurnitureFocus : public Component {
public:
    /// In world units a second.
    float speed = 1;
    Ref<Camera> camera;

    /// Both return the seconds that the move takes, one at most. The point is in the world's pixels.
    float Focus(const Node& target);
    float FocusPosition(Vec2 point);

    /// Moves the view at once, as far as its bounds allow, and ends a move that is under way.
    void Shift(Vec2 worldDistance);

    /// Of a `Shift` each second. It dies away by itself, and any other move ends it.
    Vec2 glide;

private:
    void OnUpdate() override;
};

}  // namespace plume
