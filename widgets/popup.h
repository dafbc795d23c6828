#pragma once

#include "engine/animation/animator.h"
#include "widgets/buttons.h"

namespace plume::ui {

struct PopupLook {
    /// On the ribbon; without one there is no ribbon.
    Text title;
    /// Of the frame.
    Vec2 size{920, 940};
    std::string_view ribbon = "ribbon";
    /// Names the close button; empty leaves it out.
    std::string_view closeButton = "OnClickClose";
    /// Without the cream frame, the body lies straight on the dimmed screen.
    bool hasFrame = true;
    /// The least sorting order. A pop-up is never put below one that is open already.
    int order = order::kPopup;
    std::string_view sound = "sfx_popup";
};

/// What every pop-up is made of: a dimmed screen that stops touches, and a frame that springs up in it. It appears
/// each time its node is switched on, and moves on real time, so it also opens and closes in a paused game.
class Popup : public Component {
public:
    static constexpr float kCloseSeconds = 0.5f;

    /// The frame, which the ribbon and the close button hang on.
    Ref<Node> frame;
    /// The room inside the frame, below the ribbon.
    Ref<Node> body;
    Ref<Label> title;
    Ref<Button> closeButton;
    /// Has the states "Appear" and "Disappear".
    Ref<Animator> animator;

    /// Plays "Disappear", takes no more touches, and is destroyed after `seconds`. Only the first call counts.
    void Close(float seconds = kCloseSeconds);
    /// The same for a pop-up that its scene keeps: it is switched off instead, and `Show` brings it back.
    void Hide(float seconds = kCloseSeconds);
    void Show();
    /// Only plays "Disappear" and stops taking touches; the caller destroys it. False when it was closing already.
    bool Disappear();
    bool IsClosing() const { return isClosing_; }

private:
    friend Popup& AddPopup(Node& parent, std::string name, const PopupLook& look);

    void OnEnable() override;
    void Appear();
    /// Springs up once the pages of its pictures are on the card, for a few frames at most.

    std::string sound_;
    int leastOrder_ = order::kPopup;
    RoutineHandle hiding_;
    RoutineHandle springing_;
    bool isClosing_ = false;
};

/// Plays `state`, whose first pose is unseen. If the pages that the animator's node draws from are not all on the card
/// by the end of the frame, once its opener has set it up, it starts again and holds that pose until they are, for a
/// few frames at most, rather than hold up a frame to decode them or come in with pictures missing: pages that nothing
/// has drawn for a while are let go, and come back in the background. `then` follows once it is on its way.
RoutineHandle AppearWhenDrawable(Component& owner, Animator& animator, std::string_view state, Action then = {});
/// Ends that wait, for a state that takes its place.
void StopAppearing(RoutineHandle& appearing, Animator& animator);

/// Plays the state of its node's animator each time the node is switched on, as `AppearWhenDrawable` does: for what
/// comes into view with a state whose first pose is unseen, in place of the animator's default state.
class AppearsWhenDrawable : public Component {
public:
    std::string state = "Appear";

private:
    void OnEnable() override;
    void OnDisable() override;

    RoutineHandle appearing_;
};

/// A pop-up all over `parent`, named after its controller.
Popup& AddPopup(Node& parent, std::string name, const PopupLook& look);

}  // namespace plume::ui
