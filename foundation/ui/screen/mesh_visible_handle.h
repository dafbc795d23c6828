#pragma once

#include "engine/core/node.h"

namespace plume {

class Animator;
class Skeleton;

/// Rests the animator of a figure while the figure is off the screen.
class MeshVisibleHandle : public Component {
public:
    bool shouldDisableSkeleton = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Animator> animator;
    Ref<Skeleton> skeleton;
    /// What the figure may cover, in the node's coordinates.
    Rect reach_;
    bool isVisible_ = true;
};

}  // namespace plume
