#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace plume {

class SkeletonUiAnimator;
class TargetFrame;

/// Shows a drag over and over, between two frames. It moves on real time.
class DragHand : public Component {
public:
    Ref<SkeletonUiAnimator> hand;
    Ref<TargetFrame> fromFrame;
    Ref<TargetFrame> toFrame;

    /// The finger lands `landing` away from the middle of `to`.
    void Show(Node& from, Node& to, Vec2 landing = {});
    bool IsShown() const;
    /// Canvas points.
    Vec2 Start() const;
    Vec2 Finish() const;

private:
    Routine Loop();

    Vec2 landing_;
};

}  // namespace plume
