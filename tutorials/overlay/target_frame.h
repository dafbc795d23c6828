#pragma once

#include <functional>

#include "engine/controls/button.h"

namespace plume {

/// Finds what a step points at, anew in every frame; null while it is not there.
using Target = std::function<Node*()>;

/// Where a step is tapped. It answers only once the step can have been read, so that a double tap skips nothing.
class TutorialTapArea : public Button {
public:
    static constexpr float kReadingSeconds = 0.4f;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float shownFor_ = 0;
};

/// A glowing frame that stays on its target wherever that moves, with a hand and a tap area if the target is to be
/// tapped. A target that stays away ends the tutorial.
class TargetFrame : public Component {
public:
    static constexpr float kPatienceSeconds = 3;

    Target target;
    /// The frame, the hand and the tap area; switched off while there is no target.
    Ref<Node> pieces;
    Ref<Node> hand;
    Ref<TutorialTapArea> iteractBtn;

    void Follow(Node& followed);
    /// Nothing to point at: the pieces stay off, and the step goes on without them.
    void Hide();
    bool IsHidden() const { return isHidden_; }
    bool IsOnTarget() const { return pieces->IsActiveInScene(); }
    /// The part of the canvas that the frame and a hand on it take.
    Rect Reach() const;

private:
    void OnLateUpdate() override;
    void Cover(const Node& found);

    /// 1 on the axes along which the hand trails off as it is drawn, -1 where the screen's edge turns it round.
    Vec2 handSide_{1, 1};
    float missingFor_ = 0;
    bool isHidden_ = false;
};

}  // namespace plume
