/*
 * Performs the level-up of the restaurant. CheckFinishAllTask decides whether one is due, LevelUp
 * changes and saves the data and then starts the celebration, and ClaimReward grants the rewards
 * and animates them. The order inside LevelUp matters: data first, then the save, then whatever
 * the player sees, and last the messages that make other components read the new level.
 */
#include <algorithm>

#include "bridges/firebase_service_controller.h"
#include "engine/animation/tween.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/rewards.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"

namespace plume {
namespace {

using namespace restaurant_tutorial;

constexpr double kPauseSeconds = 0.01;
constexpr float kFlightSeconds = 1;
constexpr int kStarterPackLevel = 4;
/// With the shabby look, this many skins make a choice.
constexpr size_t kFewestSkinsToChooseFrom = 3;
constexpr std::string_view kFirstFurniture = "1_112_1";

// Compares for equality, so each feature is armed on reaching its level and not again later. No
// level is skipped, as LevelUp adds one at a time. Level 6, for instance, arms both the piggy bank
// and the daily offer pack.
void ArmWhatLevelBrings(int level) {
    if (level == kStarterPackLevel) prefs::SetInt(pref_key::kShouldOpenStarter, 1);
    if (level == kCollection.level) prefs::SetInt(kCollection.armedKey, 1);
    if (level == kPiggyBank.level) {
        prefs::SetInt(pref_key::kShouldOpenPiggyBank, 1);
        prefs::SetInt(pref_key::kShouldOpenDailyOfferPack, 1);
    }
}

void OfferChoiceOfSkins(int furnitureId) {
    const DecorationState* state = Decorations().GetDecorationState(furnitureId);
    if (state == nullptr || state->skins.size() < kFewestSkinsToChooseFrom) return;
    // The message goes first, because a search without `Search::All` does not find a panel that is
    // switched off.
    Bus().Send(LarkMessageType::ActiveSelectSkin, furnitureId);
    if (auto* chooser = FindByType<DecorationSkinPanel>()) chooser->callBackWhenClose = true;
}

}  // namespace

bool MainMenuState::IsLevelFinished() {
    const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
    return level != nullptr &&
           std::ranges::none_of(level->TaskRequire, [](const auto& id) { return !Data().IsDoneTask(id); });
}

Routine MainMenuState::CheckFinishAllTask(std::function<void(bool)> done) {
    const int level = Data().Level();
    // A level without a successor in the table is never due, so the player stays on the last one
    // even with all its orders done.
    const bool isDue = IsLevelFinished() && Data().GetPlayerLevelData(level + 1) != nullptr;
    // Raises one level per call. The row is fetched with the old number, since LevelUp changes the
    // current one.
    if (isDue) LevelUp(*Data().GetPlayerLevelData(level));
    // From here on the routine uses no member, just `isDue` and `done`, which lets it outlive this
    // state.
    co_await RealSeconds(kPauseSeconds);
    done(isDue);
}

void MainMenuState::LevelUp(const PlayerLevelData& finished) {
    // This also reports the won level to the game services, once: a second report would come with no time on it.
    Firebase().LogWinLevel();

    // Nothing waits or saves until the skin is applied, so the disk holds the whole level-up or none of it.
    const int level = finished.Level + 1;
    Data().SetLevel(level);
    ArmWhatLevelBrings(level);
    // Must follow SetLevel, so that the tasks are checked against the new level.
    Data().ReCheckGameTask();
    // The multiplier is set back to 1 as it is read, so it counts for one level-up. A value of 2
    // grants the whole list twice.
    for (int times = std::exchange(Data().x2Rewards, 1); times > 0; --times) ClaimReward(finished.Rewards);
    const auto furniture = FurnitureReference::Parse(finished.FunitureID);
    if (furniture) Decorations().UnlockDecoration(furniture->id);
    if (furniture && furniture->skin) Decorations().SetDecorationSkin(furniture->id, *furniture->skin, false);
    Data().SaveData();

    CelebrateLevel(level);
    // The preference this tutorial asks for was set by ArmWhatLevelBrings above, so it can start
    // right away.
    if (level == kCollection.level) ShowCollectionTut();
    if (furniture && furniture->skin) OfferChoiceOfSkins(furniture->id);
    if (finished.FunitureID == kFirstFurniture) StartTutorialOnce(kFirstRenovation);
    Bus().Send(LarkMessageType::OnDataChange);
    // If the player has left this screen, the message is withheld; OnEnter sends it on the return.
    if (IsRunning()) Bus().Send(LarkMessageType::ShowTaskPopUp);
}

void MainMenuState::ClaimReward(const std::vector<KeyValue>& rewards) const {
    GrantRewards(rewards, reward_rule::kLevelUp, [this](const Granted& granted) {
        if (granted.currency) {
            if (auto* bar = TopBarController::TryInstance())
                bar->SpawnEarnEffect(*granted.currency, {}, granted.amount);
            return;
        }
        // Scattered, so that one does not hide the next.
        Node& prop = ItemProp::Spawn(Scattered({}), granted.key).node();
        // Flight, shrinking and removal share one duration, so the prop vanishes on arrival.
        tween::MoveOnCanvas(prop, itemInQueuePosition->CanvasPosition(), kFlightSeconds).Eased(Ease::InBack);
        tween::Scale(prop, 0.5f, kFlightSeconds).Eased(Ease::OutStrong);
        prop.DestroyAfter(Seconds(kFlightSeconds));
    });
}

}  // namespace plume
