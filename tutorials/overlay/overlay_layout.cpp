/*
 * Builds the nodes of a tutorial: AddTutorial makes the root with its overlay, shade, dialogs and
 * step machine, and the other functions add parts to a node they are given. AddPointer and
 * AddDragHand both build on AddFrame, and AddPointer takes its tap area from AddTapArea. Much of
 * this starts inactive or transparent and waits for the components that run it. The animations set
 * up here run on real time, so they do not depend on the game's time scale.
 */
#include "tutorials/overlay/overlay_layout.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/state_machine.h"
#include "foundation/ui/effects/skeleton_ui_animator.h"
#include "foundation/ui/effects/vertex_reveal_animation.h"
#include "foundation/ui/screen/safe_area.h"
#include "tutorials/dialog/presenters.h"
#include "tutorials/overlay/drag_hand.h"
#include "tutorials/overlay/shade.h"
#include "tutorials/steps/flow_steps.h"
#include "tutorials/tutorial.h"
#include "widgets/kit.h"
#include "widgets/popup.h"

namespace plume {
namespace {

/// From the edge of the sprite "frame_focus" to its line.
constexpr float kFrameGlow = 17;
constexpr Color kStoryPaper = Color::Hex(0xFBE9C6);
constexpr float kStoryRevealSpeed = 23.5f;

Skeleton& AddHand(Node& parent, std::string_view animation) {
    Node& node = parent.AddChild("TutorialHand");
    // Over the cells that a step lifts.
    node.sortingOrder = ui::order::kTutorial + 2;
    auto& hand = node.Add<Skeleton>("hand", animation);
    hand.onRealTime = true;
    return hand;
}

}  // namespace

TutorialTapArea& AddTapArea(Node& parent) {
    auto& area = parent.AddChild("OnClickChangeState").Stretch().Add<TutorialTapArea>();
    // The area owns the connection to its own click, so the sound handler lasts no longer than the
    // area.
    area.onClick.Connect(area, [] { ui::PlaySound("sfx_click"); });
    return area;
}

Tutorial& AddTutorial(Node& parent, std::string_view id) {
    Node& root = parent.AddChild("Tutorial_" + std::string(id)).Stretch();
    root.sortingOrder = ui::order::kTutorial;
    auto& tutorial = root.Add<Tutorial>();
    tutorial.id = id;

    Node& overlay = root.AddChild("Overlay").Stretch().SetActive(false);
    // While the overlay is active it takes the touches itself, which keeps them from what lies
    // beneath.
    overlay.catchesTouch = true;
    tutorial.overlay = overlay;
    tutorial.shade = overlay.AddChild("Shade").Stretch().Add<Shade>();
    tutorial.shade->tint = ui::kDim;
    tutorial.shade->node().alpha = 0;
    // Only the solo presenter's node is kept, and it starts transparent. The conversation
    // presenter needs no reference here, as it gets its lines from the bus.
    tutorial.dialog = DialogController::Build(overlay).node();
    tutorial.dialog->alpha = 0;
    ConversationDialogController::Build(overlay);
    // The steps are added last, so they come after the shade and the dialogs among the overlay's
    // children.
    tutorial.steps = overlay.AddChild("Steps").Stretch().Add<StateMachine>();
    return tutorial;
}

TargetFrame& AddFrame(Node& step, Target target) {
    auto& frame = step.AddChild("TargetFrame").Add<TargetFrame>();
    frame.target = std::move(target);
    frame.pieces = frame.node().AddChild("Pieces").Stretch().SetActive(false);
    // The negative inset pushes the sprite 17 beyond each side, so that its line, not the edge of
    // its glow, lies on the frame's border. A frame 200 wide gets a sprite 234 wide.
    Node& glow = ui::AddImage(*frame.pieces, "frame_focus").Stretch(Insets::All(-kFrameGlow));
    tween::Fade(glow, 0.65f, 0.6f).Eased(Ease::InOutSine).Yoyo().RealTime();
    return frame;
}

// The tap area and the hand hang under the pieces, so they stay hidden and out of reach until the
// pieces are active.
TargetFrame& AddPointer(Node& step, Target target) {
    TargetFrame& frame = AddFrame(step, std::move(target));
    frame.iteractBtn = AddTapArea(*frame.pieces);
    // Touches on the glow around the frame count too.
    frame.iteractBtn->node().touchMargin = kFrameGlow;
    frame.hand = AddHand(*frame.pieces, "press").node();
    return frame;
}

DragHand& AddDragHand(Node& step) {
    auto& drag = step.AddChild("DragHand").Add<DragHand>();
    // Both frames start without a target; DragHand::Show gives them theirs. They come from
    // AddFrame, so they have no tap area and only mark the two ends.
    drag.fromFrame = AddFrame(drag.node(), {});
    drag.toFrame = AddFrame(drag.node(), {});
    // DragHand::Loop turns the hand on once both frames are in place.
    drag.hand = AddHand(drag.node(), "idle").node().SetActive(false).Add<SkeletonUiAnimator>();
    return drag;
}

VertexRevealAnimation& AddStoryPage(Node& step, std::string_view picture, const std::string& key) {
    // The paper belongs to the step and not to the page, so it is there at once while the page
    // fades in over it.
    ui::AddFill(step, kStoryPaper);
    Node& page = step.AddChild("Page");
    auto& turning = page.Add<Animator>();
    turning.onRealTime = true;
    // The page rises from 40 below its place, so at t = 0 it is at y = -40 and fully transparent.
    turning.AddState("Appear", {.length = 0.4f,
                                .pose = [&page](float t) { page.At(0, -40 * (1 - Eased(Ease::Out, t))).alpha = t; }});
    page.Add<ui::AppearsWhenDrawable>();
    ui::AddShine(page, 1700, kWhite).At(0, 260);
    Node& mount = ui::AddImage(page, "panel").Sized(1000, 800).At(0, 260);
    ui::AddImage(mount, picture).At(0, 4);
    // The picture is a child of the mount and sways with it, while the shine is a sibling and does
    // not.
    tween::Rotate(mount, 1, 3).Eased(Ease::InOutSine).Yoyo().RealTime();

    const auto text = ui::AddLabel(page, Localized(key), ui::kBody.Size(56), {900, 380}).At(0, -380);
    auto& reveal = text.node().Add<VertexRevealAnimation>();
    reveal.FadeSpeed = kStoryRevealSpeed;
    Node& prompt = ui::AddLabel(page, Localized("tut_tap_to_continue"), ui::kNote.Size(40), {800, 60}).At(0, -700);
    tween::Fade(prompt, 0.4f, 0.8f).Eased(Ease::InOutSine).Yoyo().RealTime();
    return reveal;
}

BtnSkipController& AddSkipButton(Node& step) {
    // The button is anchored to a corner of this node rather than of the step, so its place
    // follows the safe area.
    Node& safeArea = step.AddChild("SafeArea").Stretch();
    safeArea.Add<SafeArea>();
    const auto button = ui::AddButton(safeArea, "OnBtnSkipClick",
                                      {.hue = ui::Hue::Cream, .text = Localized("tut_skip"), .size = {250, 110}})
                            .Anchor(anchor::kTopRight)
                            .At(-160, -212);
    // The component has to exist before the click is connected, as it is both the owner of the
    // connection and the target of the call.
    auto& skip = button.node().Add<BtnSkipController>();
    button.OnClick(skip, &BtnSkipController::OnBtnSkipClick);
    return skip;
}

}  // namespace plume
