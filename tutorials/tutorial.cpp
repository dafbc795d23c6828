/*
 * Keeps the tutorials in a shared waiting line and runs the one at its front. Each frame OnUpdate
 * either tries to begin or watches for a scene change, a step that has gone off, a popup in the
 * way and story steps that need the menu hidden. OnLateUpdate then fits the shade's holes and the
 * dialog to the current step's target frames. OnDestroy gives back what was changed, and the dead
 * entry drops out of the line, which lets the next tutorial begin.
 */
#include "tutorials/tutorial.h"

#include <cmath>

#include "board/grid/inventory_holder.h"
#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/shared.h"
#include "engine/core/state_machine.h"
#include "engine/data/lists.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/hub/ui_controller.h"
#include "tutorials/overlay/shade.h"
#include "tutorials/overlay/target_frame.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/steps/dialog_steps.h"
#include "tutorials/steps/flow_steps.h"
#include "widgets/popup.h"

namespace plume {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kDialogFadeSeconds = 0.15f;
constexpr float kScreenMargin = 20;
constexpr float kBannerHeight = 150;
/// Over a dimmed screen, a dialog that points at nothing stands this far above the bottom.
constexpr float kDialogRise = 420;
/// The dialog follows a moving target, but does not sweep across the screen to get to its other side.
constexpr float kLongestGlide = 120;

struct WaitingLine {
    std::vector<Ref<Tutorial>> tutorials;
};

bool IsSwitchingScenes() {
    const SceneController* controller = SceneController::TryInstance();
    return controller != nullptr && controller->isLoading;
}

const ui::Popup* TopmostPopup() {
    const ui::Popup* topmost = nullptr;
    for (const ui::Popup* popup : FindAllByType<ui::Popup>()) {
        if (popup->IsClosing()) continue;
        // An unset order counts as lower than any number, and on a tie the later one found wins:
        // unset, 5 and 5 give the third popup.
        if (topmost == nullptr || popup->node().sortingOrder >= topmost->node().sortingOrder) topmost = popup;
    }
    return topmost;
}

/// Two hands would point two ways.
void SilenceHints(bool isSilent) {
    MuteHint(isSilent);
    if (const UIController* hub = UIController::TryInstance(); hub != nullptr && hub->handObj) {
        hub->handObj->alpha = isSilent ? 0 : 1;
    }
}

}  // namespace

Tutorial* Tutorial::Current() {
    std::vector<Ref<Tutorial>>& line = Shared<WaitingLine>().tutorials;
    // Destroyed tutorials do not take themselves out of the line; their references turn null and
    // are swept out here.
    std::erase(line, nullptr);
    return line.empty() ? nullptr : line.front().Get();
}

Tutorial& Tutorial::Of(const Component& part) {
    // The part must sit below a tutorial, as the result is dereferenced.
    return *Ref<Tutorial>(part.node().GetInParents<Tutorial>());
}

void Tutorial::OnCreate() {
    Shared<WaitingLine>().tutorials.emplace_back(this);
}

void Tutorial::OnUpdate() {
    if (!hasBegun_) return BeginWhenFree();
    const Node* step = steps->CurrentState();
    // A step that has switched itself off without entering the next leaves nothing to tap.
    if (IsSwitchingScenes() || (step != nullptr && !step->IsActive())) End();
    StepAside(IsForeignPopupOpen());
    ClearStageForStory();
}

void Tutorial::ClearStageForStory() {
    const Node* step = steps->CurrentState();
    if (step == nullptr) return;
    const bool isStory = step->Get<StoryState>() != nullptr || step->Get<ConversationTutorialState>() != nullptr;
    const UIController* hub = UIController::TryInstance();
    // Acts only on a change. Over the steps dialog, story, conversation, dialog, the menu is
    // hidden at the second and shown at the fourth. A change without a hub is still noted, and is
    // not made up for later.
    if (std::exchange(isTellingStory_, isStory) == isStory || hub == nullptr) return;
    isStory ? hub->HideAllMainMenuUI(true) : hub->ShowAllMainMenuUI(true);
}

bool Tutorial::IsForeignPopupOpen() const {
    const ui::Popup* popup = TopmostPopup();
    return popup != nullptr && !Contains(ownPopups, popup->node().name);
}

void Tutorial::BeginWhenFree() {
    if (Current() != this) return;
    // Asked only once the tutorial has reached the front. Destroying it frees the place for the
    // next in line.
    if (isStillDue && !isStillDue()) return node().Destroy();
    const GamePlayController* board = GamePlayController::TryInstance();
    const bool isDragging = board != nullptr && board->CurrentMoveItem;
    // Any of these only puts the start off; it is tried again at the next update.
    if (isDragging || IsSwitchingScenes() || IsForeignPopupOpen() || (canBegin && !canBegin())) return;
    hasBegun_ = true;
    SilenceHints(true);
    overlay->SetActive(true);
    node().alpha = 0;
    // In real time, so that the fade also runs while the game is paused.
    tween::Fade(node(), 1, kFadeInSeconds).RealTime();
}

void Tutorial::StepAside(bool isAside) {
    // Called at every update, but only a change gets past here.
    if (std::exchange(isAside_, isAside) == isAside) return;
    overlay->alpha = isAside ? 0 : 1;
    overlay->letsTouchesThrough = isAside;
    // Both start again from nothing, and OnLateUpdate decides whether the dialog fades back in.
    shade->node().alpha = dialog->alpha = 0;
    for (const Lifted& lifted : lifted_) {
        // Lifted nodes give up their order while a popup is open so that they do not lie over it,
        // and get the remembered one back afterwards.
        if (lifted.node) lifted.node->sortingOrder = isAside ? std::nullopt : std::optional(lifted.order);
    }
    if (isAside) timeScaleBeforeAside_ = Time().TimeScale();
    // Only a paused game is touched. A scale of 0 becomes 1 while the popup is open and 0 again
    // afterwards; a scale of 1 stays as it is.
    if (timeScaleBeforeAside_ == 0) Time().SetTimeScale(isAside ? 1 : 0);
}

void Tutorial::OnLateUpdate() {
    const Node* step = steps->CurrentState();
    if (!IsShowing() || step == nullptr) return;
    isOnTarget_ = true;
    shade->holes.clear();
    std::optional<Rect> keptClear;
    for (const TargetFrame* frame : step->GetAllInChildren<TargetFrame>(Search::All)) {
        if (frame->IsHidden()) continue;
        if (!frame->IsOnTarget()) {
            // A single frame still on its way fades the dialog out and leaves it unplaced, though
            // the frames that have arrived still get their holes.
            isOnTarget_ = false;
            continue;
        }
        shade->holes.push_back(frame->node().CanvasRect());
        const Rect reach = frame->Reach();
        // Grows one rectangle round all targets: (0, 0)-(10, 10) and (20, 5)-(30, 15) give (0,
        // 0)-(30, 15).
        keptClear = keptClear.value_or(reach).Including(reach.min).Including(reach.max);
    }
    const DimsScreen* dimming = step->Get<DimsScreen>();
    shade->isWanted = dimming != nullptr && dimming->IsEnabled();
    if (isOnTarget_ && step->Get<DialogStep>() != nullptr)
        PlaceDialog(keptClear ? &*keptClear : nullptr, shade->isWanted);
    dialog->alpha = Clamp01(dialog->alpha + (isOnTarget_ ? 1.0f : -1.0f) * Time().RealDelta() / kDialogFadeSeconds);
}

void Tutorial::PlaceDialog(const Rect* keptClear, bool isDimmed) const {
    const float half = dialog->size.y / 2;
    const float pixel = screen::PixelsPerCanvasPixel();
    const Rect safe = screen::SafeArea();
    const float banner = Ads().IsBannerShowwed() ? kBannerHeight : 0;
    // Both limits are for the dialog's centre, in canvas pixels, hence the half height and the
    // division. With the canvas bottom at -640, a safe area from 60 at two pixels each, no banner
    // and a dialog 200 high, it is -640 + 30 + 20 + 100 = -490.
    const float lowest = screen::Canvas().min.y + safe.min.y / pixel + banner + kScreenMargin + half;
    const float highest = screen::Canvas().min.y + safe.max.y / pixel - kScreenMargin - half;

    float y = isDimmed ? lowest + kDialogRise : lowest;
    // On an undimmed screen the dialog leaves its low place only if its top would reach the
    // target. From -490 with a half height of 100 the top is at -390, so a target starting at -300
    // does not move it, but one from -450 to -250 does: below would be -550, under the limit, so
    // it goes above, to -150.
    if (keptClear != nullptr && (isDimmed || y + half > keptClear->min.y)) {
        const float below = keptClear->min.y - half;
        const float above = keptClear->max.y + half;
        // Toward the nearer edge if there is room, so that the middle of the screen stays in view.
        const bool goesBelow = keptClear->Centre().y < 0 ? below >= lowest : above > highest;
        y = goesBelow ? below : above;
    }
    // A longer move hides the dialog, which then fades in at its new place.
    if (std::abs(y - dialog->position.y) > kLongestGlide) dialog->alpha = 0;
    dialog->position.y = y;
}

void Tutorial::Lift(Node& lifted, int order) {
    lifted_.push_back({lifted, order});
    // While the tutorial stands aside the order is only remembered, and StepAside applies it on
    // the return.
    if (!isAside_) lifted.sortingOrder = order;
}

void Tutorial::LowerAll() {
    // The list is emptied first, so a second call does nothing. Orders are cleared, not set back
    // to an earlier value.
    for (const Lifted& lifted : std::exchange(lifted_, {})) {
        if (lifted.node) lifted.node->sortingOrder.reset();
    }
}

void Tutorial::End() const {
    // Jumps to the last child, so the closing step has to stay last when steps are added.
    steps->ChangeState(steps->node().ChildCount() - 1);
}

void Tutorial::OnDestroy() {
    if (const GamePlayController* board = GamePlayController::TryInstance(); board != nullptr && board->BtnInventory) {
        board->BtnInventory->Get<InventoryHolder>()->CanClick = true;
    }
    // A tutorial that never began has changed nothing below, and must not resume the time or the
    // hints that another one holds.
    if (!hasBegun_) return;
    Time().SetTimeScale(1);
    LowerAll();
    // When the surroundings go down with the scene, there are no hints or orders left worth
    // restoring.
    if (node().Parent()->IsDoomedInScene()) return;
    SilenceHints(false);
    SecondTutCookSetup::BringOrdersBack();
}

}  // namespace plume
