/*
 * Drives one piece of furniture by the messages it hears and the touches it gets. A skin change
 * first moves the camera, waits until the piece is in view, and then swaps the look, with dust and
 * sparkle if it is to appear. Init chooses what the task bubble shows, and ShowDecorationBubble
 * fills the one for skins. Waits run as routines whose handles are stopped before a newer one
 * takes over, so at most one focus, swap, hold or bubble timer counts at a time.
 */
#include "restaurant/decoration/decoration_item.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/graphics/image.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/decoration/menu_decoration_state.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/look.h"

namespace plume {
namespace {

using Type = LarkMessageType;

// Handle has a case for each of these types. A new message needs an entry here as well as a case
// there, or it never arrives.
constexpr std::array kHeard{Type::OnChangeFurnitureSkin, Type::OnDecorationStateEnable, Type::OnDecorationStateDisable,
                            Type::OnTutorial10000000,    Type::ShowTaskPopUp,           Type::HideTaskPopUp,
                            Type::ActiveSelectSkin,      Type::OnFocusFurniture};

constexpr int kFirstFurniture = 112;
/// Its bubble floats over the parasol, and the camera looks at the table.
constexpr int kTerraceTable = 106;
constexpr Vec2 kTerraceTableTop = Vec2{-3.87f, 3.15f} * kWorldUnit;

constexpr double kSettleSeconds = 0.25;
constexpr double kSecondsBetweenTaps = 0.1;
constexpr double kSurfaceOverlapSeconds = 1;

Animator& AnimatorOf(const Look& look) {
    return *look.node().Get<Animator>();
}

}  // namespace

void DecorationItem::OnCreate() {
    for (const Type type : kHeard) Bus().AddSubcriber(type, *this);
}

void DecorationItem::OnStart() {
    // A restaurant that opens during a level-up has missed the main screen's leaving.
    if (FindByType<DecorationSkinPanel>() != nullptr) shouldShowTaskBubble = false;
    // kNoFurniture is -1 and matches no piece, so the bubble is set up without hopping for a
    // change.
    Init(kNoFurniture);
    swapping_ = StartRoutine(ChangeSkin(SavedSkin(), false));
}

void DecorationItem::Handle(const Message& message) {
    switch (message.type) {
        case Type::OnChangeFurnitureSkin:
            OnChangeFurnitureSkin(message.Get<int>(0), message.Get<int>(1), message.Get<bool>(2), message.Get<bool>(3));
            break;
        case Type::OnDecorationStateEnable: ShowDecorationBubble(); break;
        case Type::OnDecorationStateDisable:
            decorationBubble->SetActive(false);
            SetFocus(false);
            break;
        case Type::OnTutorial10000000:
            if (id == kFirstFurniture) PlayOnTaskBubble("TaskComplete", 2);
            break;
        case Type::ShowTaskPopUp:
            // Raised before Init, which returns at once while the flag is down.
            shouldShowTaskBubble = true;
            Init(kNoFurniture);
            break;
        case Type::HideTaskPopUp:
            shouldShowTaskBubble = false;
            taskBubble->SetActive(false);
            break;
        case Type::ActiveSelectSkin:
            if (message.Get<int>() == id) OnClickRenovateBtn();
            break;
        case Type::OnFocusFurniture:
            // All pieces hear this message, and those without a task bubble on show leave the
            // camera and the chef alone.
            if (!taskBubble->IsActive()) break;
            Camera().Focus(*taskBubble);
            Character().Focus(*taskBubble);
            break;
        default: break;
    }
}

// The bubbles.

void DecorationItem::Init(int furnitureId) {
    if (!shouldShowTaskBubble) return;
    taskIconState = TaskIcon::None;
    const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
    if (level != nullptr && level->FunitureID.find(std::to_string(id)) != std::string::npos) {
        // all_of is true for an empty list, so the last level, which has no orders, counts as done
        // and comes out as Finished, while any other finished level gives Done.
        const bool isDone = std::ranges::all_of(level->TaskRequire, [](auto& task) { return Data().IsDoneTask(task); });
        const bool isLast = Data().GetPlayerLevelData(Data().Level() + 1) == nullptr;
        taskIconState = isDone ? (isLast ? TaskIcon::Finished : TaskIcon::Done) : TaskIcon::Open;
    }

    // Read before SetActive changes it. A bubble that was already in view goes on floating, and a
    // new one makes its entrance after a random delay.
    const bool wasShowing = taskBubble->IsActiveInScene();
    taskBubble->SetActive(taskIconState != TaskIcon::None);
    taskIcon->SetSprite(taskIconState == TaskIcon::Finished ? "ui_trophy" : "ui_hammer");
    // Done comes first, so a finished level's bubble keeps hopping even when this piece has just
    // changed. With orders still open, a changed piece hops for one second and then floats.
    if (taskIconState == TaskIcon::Done) {
        PlayOnTaskBubble("TaskComplete");
    } else if (furnitureId == id) {
        PlayOnTaskBubble("TaskComplete", 1);
    } else if (taskIconState != TaskIcon::None) {
        PlayOnTaskBubble(wasShowing ? "Idle" : "RandomDelay");
    }
}

void DecorationItem::PlayOnTaskBubble(std::string_view state, double secondsUntilIdle) {
    // A return to Idle still pending from an earlier call would cut the new state short.
    calmingBubble_.Stop();
    taskBubble->Get<Animator>()->Play(state);
    if (secondsUntilIdle > 0) calmingBubble_ = After(Seconds(secondsUntilIdle), [this] { PlayOnTaskBubble("Idle"); });
}

void DecorationItem::ShowDecorationBubble() const {
    const DecorationState* state = Decorations().GetDecorationState(id);
    decorationBubble->SetActive(state != nullptr && skin != 0);
    if (state == nullptr) return;

    const std::vector<int>& prices = Decorations().GetDecorationData(id).skinPrices;
    int owned = 0;
    bool canAffordOne = false;
    // Skin 0 counts neither as owned nor in the total: with four skins, of which 1 and 2 are
    // unlocked, the label reads 2/3. The loop ends at the shorter list, so a skin without a price
    // is passed over.
    for (size_t index = 1; index < std::min(state->skins.size(), prices.size()); ++index) {
        if (state->skins[index] != DecorationState::kLocked) {
            ++owned;
        } else if (Data().Gold() >= prices[index]) {
            canAffordOne = true;
        }
    }
    affordableBadge->SetActive(canAffordOne);
    skinCount->SetText(fmt::format("{}/{}", owned, std::ssize(state->skins) - 1));
}

// Shared by both bubbles and by the end of a hold. A refused tap doesn't move the time stamp, so
// quick tapping can't lock the bubbles for longer than 0.1 seconds.
bool DecorationItem::AcceptsTap() {
    if (Time().GameTime() - btnTimeStamp < kSecondsBetweenTaps) return false;
    btnTimeStamp = Time().GameTime();
    return true;
}

void DecorationItem::OnClickTaskBtn() {
    if (!AcceptsTap()) return;
    if (taskBubble->IsActive()) PlayOnTaskBubble("Idle");
    Character().Focus(*taskBubble);
    TopBarController::OnClickLevelBtn();
}

void DecorationItem::OnClickRenovateBtn() {
    log::Debug("OnClickRenovateBtn");
    // Dereferenced without a check, so the chooser has to exist in the scene even while it is
    // closed.
    auto& chooser = *FindByType<DecorationSkinPanel>(Search::All);
    // IsRunning is asked first, so a tap that arrives while the chooser is open isn't stamped as
    // accepted.
    if (chooser.IsRunning() || !AcceptsTap()) return;
    Camera().Focus(node());
    Character().Focus(*taskBubble);

    // Asked before ChangeState, since leaving the decoration menu could change the answer.
    const bool shouldBackDecoration = FindByType<MenuDecorationState>() != nullptr;
    chooser.Machine().ChangeState(chooser.node());
    chooser.Init(id, shouldBackDecoration);
    SetFocus(true);
}

// The look.

void DecorationItem::OnChangeFurnitureSkin(int furnitureId, int newSkin, bool appear, bool byTask) {
    // Another piece has changed. This one just brings its own bubble up to date once things have
    // settled.
    if (furnitureId != id) {
        After(Seconds(kSettleSeconds), [this, furnitureId] { Init(furnitureId); });
        return;
    }
    const float seconds = id == kTerraceTable ? Camera().FocusPosition(kTerraceTableTop) : Camera().Focus(*taskBubble);
    if (newSkin == kSavedSkin && !appear) Character().Focus(*taskBubble);
    if (newSkin != kSavedSkin && appear) {
        Character().OnDecorationCompleted(*taskBubble, seconds, byTask);
        // Kept in a member so that it survives a stop of focusing_. If skin 2 is applied and a
        // request for the saved skin follows before the camera arrives, the new routine resolves
        // the saved skin to 2, finds 2 here and still lets it appear.
        skinToAppear_ = newSkin;
    }
    // The latest wish holds, whichever of the camera's moves would have ended first.
    focusing_.Stop();
    focusing_ = StartRoutine(ShowWhenInView(newSkin, seconds));
}

Routine DecorationItem::ShowWhenInView(int newSkin, float cameraSeconds) {
    co_await Seconds(cameraSeconds + kSettleSeconds);
    // The saved skin is looked up after the wait, so a save made while the camera moved counts.
    const int wanted = newSkin == kSavedSkin ? SavedSkin() : newSkin;
    // The exchange clears the member even when the skins differ, so a flourish is spent once and
    // can't turn up on a later change.
    const bool appear = std::exchange(skinToAppear_, 0) == wanted && wanted != 0;
    if (newSkin != 0 && wanted != skin) {
        swapping_.Stop();
        swapping_ = StartRoutine(ChangeSkin(wanted, appear));
    } else if (appear && activeSkin) {
        // The wanted skin is on show already, as after a preview, so it plays its entrance without
        // a swap.
        Appear();
    }
    Init(id);
}

// An unknown skin leaves the current look and `skin` as they are. With no look on show it falls
// back to 0, so the plan needs at least one look.
Routine DecorationItem::ChangeSkin(int newSkin, bool appear) {
    if (newSkin < 0 || newSkin >= std::ssize(plan_->looks)) {
        log::Error("Furniture {} has no look for skin {}", id, newSkin);
        if (activeSkin) co_return;
        newSkin = 0;
    }
    skin = newSkin;
    // activeSkin is empty from here until the new look is added, and SetFocus then just stores its
    // flag.
    if (const Ref<Look> old = std::exchange(activeSkin, nullptr); old && !appear) {
        old->node().Destroy();
    } else if (old) {
        RaiseDust(*old);
        // Must come before CurrentLength is read below, so that the wait lasts as long as
        // "Disappear".
        AnimatorOf(*old).Play("Disappear");
        // A floor or a wall stays until the new one has covered it.
        const Wait leaving = Seconds(old->IsSurface() ? kSurfaceOverlapSeconds : AnimatorOf(*old).CurrentLength());
        // Scheduled before the wait, so the old look still goes if this routine is stopped
        // meanwhile.
        old->node().DestroyAfter(leaving);
        // A standing piece is gone before its successor comes. A surface doesn't wait here, and
        // the two overlap for a second.
        if (!old->IsSurface()) co_await leaving;
    }

    activeSkin = AddLook(skin);
    // The new look has its own animator, which knows nothing of a focus set on the old one.
    AnimatorOf(*activeSkin).SetBool(IS_FOCUS, isFocus);
    if (appear) Appear();
    After(Seconds(1), [] {
        using namespace restaurant_tutorial;
        if (Data().Level() == kCollection.level) prefs::SetInt(kCollection.armedKey, 1);
    });
}

void DecorationItem::Appear() {
    AnimatorOf(*activeSkin).Play("Appear");
    Sparkle();
}

void DecorationItem::SetFocus(bool focused) {
    isFocus = focused;
    if (activeSkin) AnimatorOf(*activeSkin).SetBool(IS_FOCUS, focused);
}

// Pressing and holding.

void DecorationItem::OnSelect(Vec2 canvasPoint) {
    // Any look will do, the shabby one too: the chooser shows what the piece can become.
    if (FindByType<DecorationSkinPanel>() != nullptr) return;
    // Ignores a press within half a second of the last press or release. The stamp starts at -1,
    // so a press at game time 0 passes.
    if (holding_.IsRunning() || Time().GameTime() - timeStamp <= holdTrigger) return;
    timeStamp = Time().GameTime();
    holding_ = StartRoutine(Hold(canvasPoint));
}

Routine DecorationItem::Hold(Vec2 canvasPoint) {
    // With the defaults the ring shows after 0.5 seconds and the chooser opens 1 second later, 1.5
    // after the press.
    co_await Seconds(holdTrigger);
    activeFingerHold = AddFingerHold(canvasPoint);
    co_await Seconds(holdDuration - holdTrigger);
    activeFingerHold->Destroy();
    OnClickRenovateBtn();
}

void DecorationItem::OnDeselected() {
    // Stopped first, or the routine could still add a ring or open the chooser after the finger
    // has left. A short press has no ring yet, hence the test below.
    holding_.Stop();
    if (activeFingerHold) activeFingerHold->Destroy();
    timeStamp = Time().GameTime();
}

int DecorationItem::SavedSkin() const {
    const DecorationState* state = Decorations().GetDecorationState(id);
    // A piece without a saved state has skin 0.
    return state != nullptr ? state->Skin() : 0;
}

CameraFurnitureFocus& DecorationItem::Camera() const {
    return *room_->Parent()->GetInChildren<CameraFurnitureFocus>();
}

CharacterAI& DecorationItem::Character() const {
    return *room_->GetInChildren<CharacterAI>();
}

}  // namespace plume
