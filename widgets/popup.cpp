/*
 * Builds pop-ups and runs their opening and closing. Enabling one leads to `Appear`, which undoes
 * a hiding under way, picks a sorting order and starts the motion. `Close` and `Hide` share
 * `Disappear` and differ in what follows: the node is destroyed or switched off. An opening may be
 * held at its start until its graphics are ready, with the animator's speed at zero, so whatever
 * takes over the animator must call `StopAppearing` first.
 */
#include "widgets/popup.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/core/scenes.h"
#include "engine/graphics/preload.h"
#include "widgets/sounds.h"

namespace plume::ui {
namespace {

constexpr float kAppearSeconds = 0.35f;
constexpr float kDisappearSeconds = 0.22f;
constexpr float kSmallest = 0.6f;

/// Looks at the end of the frame, before it is drawn and once its opener has set it up.
Routine HoldUntilDrawable(Ref<Animator> animator, std::string state, Action then) {
    co_await EndOfFrame();
    // If everything is ready, the motion that is already running is left alone.
    if (preload::CanWait() && !preload::Warm(animator->node())) {
        animator->Play(state);
        animator->speed = 0;
        // The lambda may refer to `animator` because it is the routine's own parameter, which is
        // kept across the waits.
        co_await preload::UntilWarm([&animator] { return preload::Warm(animator->node()); });
        animator->speed = 1;
        animator->Play(state);
    }
    if (then) then();
}
constexpr Insets kBodyMargins{52, 104, 52, 60};
constexpr TextStyle kTitle = {
    .size = 60, .color = kWhite, .outline = Color::Hex(0x8E2A26), .weight = FontWeight::Black};

Color TitleEdge(std::string_view ribbon) {
    if (ribbon == "ribbon_blue") return Color::Hex(0x17609F);
    if (ribbon == "ribbon_green") return Color::Hex(0x2F7A17);
    if (ribbon == "ribbon_purple") return Color::Hex(0x5C31A3);
    return kTitle.outline;
}

Label& AddRibbon(Node& frame, const PopupLook& look) {
    // The ribbon is 200 narrower than the pop-up, within limits: 860 gives 660, while 700 would
    // give 500 and is raised to 520.
    const float width = std::clamp(look.size.x - 200, 520.0f, 740.0f);
    Node& ribbon = AddImage(frame, look.ribbon).Sized(width, 150).Anchor(anchor::kTop).At(0, -22);
    return *AddLabel(ribbon, look.title, kTitle.Outlined(TitleEdge(look.ribbon)), {width - 190, 92})
                .Named("Title")
                .At(0, 13);
}

Animator& AddMotion(Node& root, Node& dim, Node& frame) {
    auto& animator = root.Add<Animator>();
    // Lets pop-ups open and close while game time stands still.
    animator.onRealTime = true;
    animator.AddState("Appear", {.length = kAppearSeconds, .pose = [&dim, &frame](float t) {
                                     // Fully opaque at 0.4 of the way, after 0.14 seconds, while
                                     // the frame is still growing.
                                     dim.alpha = frame.alpha = Clamp01(2.5f * t);
                                     frame.Scaled(Lerp(kSmallest, 1, Eased(Ease::OutBack, t)));
                                 }});
    animator.AddState("Disappear", {.length = kDisappearSeconds, .pose = [&root, &dim, &frame](float t) {
                                        dim.alpha = frame.alpha = 1 - Eased(Ease::In, t);
                                        frame.Scaled(Lerp(1, kSmallest, Eased(Ease::InBack, t)));
                                        // Once it cannot be seen, it is no longer in the player's way.
                                        root.letsTouchesThrough = t >= 1;
                                    }});
    return animator;
}

}  // namespace

// Whichever of `Close` and `Hide` comes first decides; a second call while it is closing does
// nothing.
void Popup::Close(float seconds) {
    if (Disappear()) node().DestroyAfter(RealSeconds(seconds));
}

void Popup::Hide(float seconds) {
    // The handle is kept so that `Appear` can stop the timer; otherwise a pop-up shown again in
    // the meantime would be switched off.
    if (Disappear()) hiding_ = After(RealSeconds(seconds), [this] { node().SetActive(false); });
}

void Popup::Show() {
    // While the closing motion plays the node is still active, so `SetActive` would not bring
    // about `OnEnable`. One that is already switched off gets to `Appear` that way.
    if (IsRunning() && isClosing_) Appear();
    node().SetActive(true);
}

bool Popup::Disappear() {
    if (std::exchange(isClosing_, true)) return false;
    // Its buttons stop answering at once, but it still keeps touches from what lies behind until
    // the motion has ended.
    node().interactable = false;
    // A wait that went on would start "Appear" again in the middle of the closing motion.
    StopAppearing(springing_, *animator);
    animator->Play("Disappear");
    return true;
}

void Popup::OnEnable() {
    Appear();
}

void Popup::Appear() {
    hiding_.Stop();
    isClosing_ = false;
    node().interactable = true;
    node().letsTouchesThrough = false;
    // Starts from its own least order and rises to the highest of the other open pop-ups: with a
    // least order of 10 and others at 10 and 12 it gets 12. Those that are closing, or at
    // `order::kFlying` and above, do not count. `BringToFront` then settles the tie.
    node().sortingOrder = leastOrder_;
    for (const Popup* other : FindAllByType<Popup>()) {
        const int taken = other->node().sortingOrder.value_or(0);
        if (other == this || other->isClosing_ || !other->IsRunning() || taken >= order::kFlying) continue;
        node().sortingOrder = std::max(*node().sortingOrder, taken);
    }
    node().BringToFront();
    StopAppearing(springing_, *animator);
    // The sound is handed over as the follow-up, so it is heard when the motion really starts and
    // not while it is held.
    springing_ = AppearWhenDrawable(*this, *animator, "Appear", [this] {
        if (!sound_.empty()) PlaySound(sound_);
    });
}

// Where waiting is not possible, `then` runs before this returns and the handle is empty.
// Otherwise it runs at the end of the frame, or later once the graphics are ready.
RoutineHandle AppearWhenDrawable(Component& owner, Animator& animator, std::string_view state, Action then) {
    animator.speed = 1;
    animator.Play(state);
    if (!preload::CanWait()) {
        if (then) then();
        return {};
    }
    // The routine outlives this call, so the name is copied: the text behind the view may be gone
    // when it resumes.
    return owner.StartRoutine(HoldUntilDrawable(Ref<Animator>(animator), std::string(state), std::move(then)));
}

// A routine stopped in the middle of its wait never gets to restore the speed, so that is done
// here. Without a wait the speed is left as it is.
void StopAppearing(RoutineHandle& appearing, Animator& animator) {
    if (!appearing.IsRunning()) return;
    appearing.Stop();
    animator.speed = 1;
}

void AppearsWhenDrawable::OnEnable() {
    Animator* animator = node().Get<Animator>();
    if (animator == nullptr) return;
    StopAppearing(appearing_, *animator);
    appearing_ = AppearWhenDrawable(*this, *animator, state);
}

// Keeps the animator from staying frozen if the node is switched off during the wait.
void AppearsWhenDrawable::OnDisable() {
    if (Animator* animator = node().Get<Animator>()) StopAppearing(appearing_, *animator);
}

Popup& AddPopup(Node& parent, std::string name, const PopupLook& look) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    root.ignoresLayout = true;
    // Far larger than its parent, which may stop short of the screen's edges.
    Node& dim = AddFill(root, kDim).Named("Dim").Stretch(Insets::All(-1000));
    // The dimmed area takes the touches beside the frame, so they do not reach what is behind the
    // pop-up.
    dim.catchesTouch = true;
    Node& frame =
        AddImage(root, look.hasFrame ? "panel" : "").Named("Frame").Sized(look.size.x, look.size.y).At(0, -20);

    auto& popup = root.Add<Popup>();
    popup.sound_ = look.sound;
    popup.leastOrder_ = look.order;
    popup.frame = frame;
    popup.body = frame.AddChild("Body").Stretch(kBodyMargins);
    // Without a title there is no ribbon and `popup.title` stays unset; the same goes for
    // `closeButton` when its name is empty.
    if (look.title != Text()) popup.title = AddRibbon(frame, look);
    if (!look.closeButton.empty()) {
        popup.closeButton = AddSpriteButton(frame, std::string(look.closeButton), "button_close")
                                .Anchor(anchor::kTopRight)
                                .At(-46, -42);
    }
    popup.animator = AddMotion(root, dim, frame);
    return popup;
}

}  // namespace plume::ui
