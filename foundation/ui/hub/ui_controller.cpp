/*
 * Keeps the restaurant's or the board's interface moving: its regions slide in and out, an idle
 * hand appears, information pop-ups open, and three offer counters climb in the preferences.
 * `AddRegion` makes an animator with an "On" and an "Off" state, and the show and hide calls play
 * those states by name. A touch resets the clock that `OnUpdate` compares with game time. The
 * counters run as routines, which `StartOfferCounter` replaces and never doubles.
 */
#include "foundation/ui/hub/ui_controller.h"

#include "board/info_bar/info_detail_controller.h"
#include "board/information/list_item_cook_info_panel_controller.h"
#include "board/information/list_item_info_panel_controller.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/offers.h"
#include "restaurant/discovery/discovery_rewards_panel.h"

namespace plume {
namespace {

// In game time, counted from the last touch that `OnCreate` listens for.
constexpr double kIdleSeconds = 10;
constexpr int kIdleHandLevel = 3;
constexpr float kSlideSeconds = 0.35f;
// How far a region is moved when it is fully away, in the units of a node's position.
constexpr float kSlideDistance = 620;

bool IsInRestaurant() {
    return scenes::ActiveName() == "Decoration";
}

}  // namespace

void UIController::OnCreate() {
    ShowAllMainMenuUI(false);
    Data().showPopup = false;
    instructionTime = Time().GameTime();
    // The stored counts are not reset here, so each offer goes on from where the last session left
    // it.
    for (const auto& counter : {pref_key::kStarterCounter, pref_key::kHourglassCounter, pref_key::kPiggyCounter}) {
        StartOfferCounter(counter);
    }
    Data().discoveryMade.Connect(*this, &ShowDiscoveryReward);
    TheInput().onFingerDown.Connect(*this, [this](const Finger& /*finger*/) {
        // A touch while another finger is down changes neither the clock nor the hand.
        if (!IsInRestaurant() || TheInput().Fingers().size() > 1) return;
        instructionTime = Time().GameTime();
        if (handObj) handObj->SetActive(false);
    });
}

// This only switches the hand on; a touch switches it off. After a touch at 100 s the hand may
// show from 110 s. The other conditions are looked at again on every update, so if a pop-up held
// it back, it shows as soon as `showPopup` is false.
void UIController::OnUpdate() {
    if (!handObj || Time().GameTime() - instructionTime < kIdleSeconds) return;
    if (Data().Level() >= kIdleHandLevel && !Data().showPopup && IsInRestaurant()) handObj->SetActive(true);
}

Node& UIController::AddRegion(Node& parent, Region region) {
    struct Side {
        const char* states;
        Vec2 away;
        Ref<Animator> UIController::*field;
    };
    // The rows must stand in the order of `Region`, whose value is the index. The state names must
    // match those that the show and hide calls play: the top right region goes by "TopLeft" there
    // as well, though it leaves to the right.
    static constexpr std::array<Side, 5> kSides{{
        {"Left", {-1, 0}, &UIController::AniLeft},
        {"Right", {1, 0}, &UIController::AniRight},
        {"BottomLeft", {0, -1}, &UIController::AniBotLeft},
        {"BottomRight", {0, -1}, &UIController::AniBotRight},
        {"TopLeft", {1, 0}, &UIController::AniTopRight},
    }};
    const Side& side = kSides.at(static_cast<size_t>(region));
    Node& content = parent.AddChild(std::string(side.states) + "Region").Stretch();
    // 0 is in place and 1 is fully away: the left region at 1 stands at (-620, 0), at 0.5 at
    // (-310, 0).
    const auto slide = [&content, away = side.away](float gone) { content.position = away * (kSlideDistance * gone); };
    auto& animator = content.Add<Animator>();
    // Real time lets a region slide even while game time stands still.
    animator.onRealTime = true;
    animator.AddState(std::string(side.states) + "On",
                      {.length = kSlideSeconds, .pose = [slide](float t) { slide(1 - Eased(Ease::OutStrong, t)); }});
    animator.AddState(std::string(side.states) + "Off",
                      {.length = kSlideSeconds, .pose = [slide](float t) { slide(Eased(Ease::In, t)); }});
    this->*side.field = animator;
    return content;
}

// A scene may lack a region, and then nothing is played.
void UIController::Play(const Ref<Animator>& region, std::string_view state) {
    if (region) region->Play(state);
}

void UIController::ShowAllMainMenuUI(bool /*ignoreTopMenu*/) const {
    ShowLeft();
    ShowRight();
    ShowBottomRight();
    ShowBottomLeft();
    ShowTopRight();
}

void UIController::HideAllMainMenuUI(bool /*ignoreTopMenu*/) const {
    HideLeft();
    HideRight();
    HideBottomRight();
    HideBottomLeft();
    HideTopRight();
}

void UIController::ShowLisItemByItemTypeID(const std::string& ID) {
    const ItemDataBase* row = Data().GetItemDataBase(ID);
    if (row == nullptr) return;
    // Only a plain item of a dish chain has the cooking pop-up; another kind of item in such a
    // chain gets the general one.
    if (item_chain::IsDish(row->ItemTypeID) && row->ItemType == item_kind::kPlain) {
        ListItemCookInfoPanelController::Spawn(ID);
    } else {
        ListItemInfoPanelController::Spawn(ID);
    }
}

void UIController::CountListItem(int amount) {
    countListItem += amount;
    log::Debug("countListItem{}", countListItem);
}

void UIController::OnShowInfo(const ItemPtr& record) const {
    if (InfoDetailController) InfoDetailController->SetUpData(record);
}

void UIController::ShowGrid(bool shown) {
    constexpr float kFadeSeconds = 0.15f;
    // Callers need not know whether the scene has a hub or a grid; without either, nothing
    // happens.
    const UIController* hub = TryInstance();
    if (hub != nullptr && hub->GridObject) tween::Fade(*hub->GridObject, shown ? 1 : 0, kFadeSeconds).RealTime();
}

void UIController::ShowBuyEnergy() {
    OpenBuyEnergy();
}

void UIController::ShowDiscoveryReward(const std::string& ItemID, int Level) {
    Template("DiscoveryRewardsPanel").Instantiate().Get<DiscoveryRewardsPanel>()->SetUpData(ItemID, Level);
}

void UIController::RestartOfferCounter(const pref_key::OfferCounter& counter) {
    // The reset must come first, because the new routine reads its start from the preference and
    // would end at once on a count that is ready.
    prefs::SetInt(counter.key, 0);
    StartOfferCounter(counter);
}

void UIController::StartOfferCounter(const pref_key::OfferCounter& counter) {
    // One count for each offer: two would race past the one value that means "ready".
    const auto restart = [this](RoutineHandle& running, Routine count) {
        running.Stop();
        running = StartRoutine(std::move(count));
    };
    if (counter.key == pref_key::kStarterCounter.key) restart(starterCount_, CountDownTimeSpawn());
    if (counter.key == pref_key::kHourglassCounter.key) restart(hourglassCount_, CountDownTimeSpawnHourglass());
    if (counter.key == pref_key::kPiggyCounter.key) restart(piggyCount_, CountDownTimeSpawnPiggy());
}

// Reads the preference anew after each wait, so a value set elsewhere in that second is built upon
// and not overwritten by an old one. If `ready` were 600 and 598 were stored, it would write 599,
// then 600, and end. The cap keeps the count from passing `ready`.
Routine UIController::Count(pref_key::OfferCounter counter, int* copy) {
    while (prefs::GetInt(counter.key) < counter.ready) {
        co_await Seconds(1);
        *copy = prefs::GetInt(counter.key);
        prefs::SetInt(counter.key, std::min(*copy + 1, counter.ready));
    }
}

}  // namespace plume
