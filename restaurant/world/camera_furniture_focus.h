#pragma once

#include <optional>

#include "engine/core/node.h"

namespace plume {

class Camera;

/// The point that the restaurant's camera follows, and the ways of sending it somewhere.
class CameraFurnitureFocus : public Component {
public:
    /// In world units a second.
    float speed = 1;
    Ref<Camera> camera;
    /// The child that the camera looks at. When a node is focused it leans toward the middle of the restaurant, so
    /// that a piece by the wall shows with its room and not with the lawn behind it.
    Ref<Node> lens;

    /// Both return the seconds that the move takes, one at most. The point is in the world's pixels.
    float Focus(const Node& target);
    float FocusPosition(Vec2 point);

    /// Moves the view at once, as far as its bounds allow, and ends a move that is under way.
    void Shift(Vec2 worldDistance);
    /// Where on the canvas a world point will be once the move under way has ended.
    Vec2 SettledOnCanvas(Vec2 worldPoint) const;

    /// Of a `Shift` each second. It dies away by itself, and any other move ends it.
    Vec2 glide;

private:
    void OnUpdate() override;
    float MoveTo(Vec2 point, Vec2 lean);

    /// What the lens is on its way to; none before the first move.
    std::optional<Vec2> destination_;
};

}  // namespace plume
