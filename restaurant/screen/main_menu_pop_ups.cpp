// What opens by itself when the player enters the restaurant.

#include <algorithm>

#include "bridges/ads_controller.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "minigames/mini_game_controller.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/decoration_data_controller.h"
#include "shop/daily_offer/daily_offer_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/relax_corner/relax_corner_icon.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "shop/starter/starter_pack_icon.h"
#include "shop/supplies/daily_offer_element.h"

namespace plume {
namespace {

constexpr int kFirstLevelWithHubAfterGame = 4;
constexpr int kFirstLevelWithOffers = 6;
constexpr double kSecondsBetweenShops = 6 * 60 * 60;
constexpr double kSecondsBetweenStarterPacks = 60;

/// Whether that long has passed since the stamp in the preference. If so, the stamp becomes now.
bool TakeTurn(std::string_view stampKey, double seconds) {
    // A missing or unreadable stamp counts as 0, so the first turn is granted. With a stamp of
    // 1000 and 60 seconds, 1059 is refused and 1060 is granted and becomes the new stamp. A
    // refusal leaves the stamp alone, so asking often does not put off the next turn.
    const double now = ToolHelper::ConvertToUnixTimeNow();
    if (now - ParseDouble(prefs::GetString(stampKey, "0")).value_or(0) < seconds) return false;
    prefs::SetString(stampKey, NumberText(now));
    prefs::Save();
    return true;
}

// An offer's button, if the scene has one and the offer is running.

const PiggyBankController* RunningPiggyBank() {
    // `Search::All` also finds a button that is switched off. Null means either that the offer is
    // not running or that the scene has no such button.
    return PiggyBankController::IsPiggyBankActive() ? FindByType<PiggyBankController>(Search::All) : nullptr;
}

const StarterPackIcon* RunningStarterPack() {
    return StarterPackIcon::IsStarterPackActive() ? StarterPackIcon::Find() : nullptr;
}

const DailyOfferController* RunningDailyOffer() {
    return DailyOfferController::IsDailyOfferPackActive() ? FindByType<DailyOfferController>(Search::All) : nullptr;
}

// Opens nothing; as a step of the chain, its true answer keeps the offers below it from players
// under level 6.
bool IsTooEarlyForOffers() {
    return Data().Level() < kFirstLevelWithOffers;
}

bool ShowShopForEnergyChest() {
    const bool isTaken = !DailyOfferElement::IsOfferActive(daily_offer::kExtraEnergyChest);
    // The offer is checked before the turn is taken, so an inactive offer does not use up the six
    // hours.
    if (isTaken || !TakeTurn("FirstCheckOpenShop", kSecondsBetweenShops)) return false;
    TopBarController::Instance().OnClickOpenShop(kItemsShop);
    return true;
}

bool ShowFirstOfferOfRun() {
    // The flag is cleared on the first pass that gets here, whether or not an offer opens. A pass
    // that ended earlier, say with a tutorial, leaves it set for the next one.
    if (!std::exchange(Data().FirstCheckOpen, false)) return false;
    const auto showDailyPacks = [] { return MainMenuState::ShowDailyOfferPackAfterInterAds({}); };
    // Stops at the first offer that opens. The starter pack is handed the daily packs as its
    // callback, so they follow when it closes; the piggy bank is followed by nothing.
    return ShowShopForEnergyChest() || MainMenuState::ShowPiggyBankAfterInterADs({}) ||
           MainMenuState::ShowStarterPackAfterInterAds(showDailyPacks) || showDailyPacks();
}

bool ShowRemoveAdsPrompt() {
    // While a task is being completed the prompt steps aside, and the chain goes on to the next
    // step.
    if (!RemoveAdsIcon::IsRemoveAdsActive() || Decorations().isCompletingTask) return false;
    if (!RemoveAdsPopup::ShouldShowRemovePopUp()) return false;
    Template("RemoveAdsPopup").Instantiate();
    return true;
}

/// Coming from the board ends the chain, whether or not the pack opens.
bool ShowStarterPackAfterBoard() {
    if (!Ads().ShowStarter) return false;
    // The turn is taken before the pack is tried, so the minute starts anew even when no pack
    // opens. `ShowStarter` stays set until one does.
    if (TakeTurn("StarterPackAfterBFM", kSecondsBetweenStarterPacks) &&
        MainMenuState::ShowStarterPackAfterInterAds({})) {
        Ads().ShowStarter = false;
    }
    return true;
}

/// Only the first offer that is running is asked, and it opens if its preference says so.
bool LetRunningOfferOpenItself() {
    if (const auto* piggy = RunningPiggyBank()) {
        piggy->CheckOpenPanelPiggyBank();
    } else if (const auto* starter = RunningStarterPack()) {
        starter->CheckOpenPanelStater();
    } else if (const auto* daily = RunningDailyOffer()) {
        daily->CheckOpenPanelDailyOfferPack();
    }
    // Answers true even when no offer is running, which has no effect in the last place of the
    // chain.
    return true;
}

/// By priority. The first step that answers true ends the chain.
constexpr std::array kPopUpChain{
    &MainMenuState::ShowMiniGameAfterInterAds,
    &MainMenuState::ShowCollectionTut,
    &IsTooEarlyForOffers,
    &MainMenuState::ShowPiggyBankTut,
    &MainMenuState::ShowDailyMissionTut,
    &ShowFirstOfferOfRun,
    &ShowRemoveAdsPrompt,
    &ShowStarterPackAfterBoard,
    &LetRunningOfferOpenItself,
};

}  // namespace

void MainMenuState::RunPopUpChain(bool hasLeveledUp) {
    // Comes before the early return, so the daily missions are checked after a level-up too.
    DailyMissions().CheckNotification();
    if (hasLeveledUp) return;
    // At level 5, if neither the mini-game nor the collection tutorial opens, the third step ends
    // the chain. From level 6 on it continues to the tutorials and offers.
    for (const auto step : kPopUpChain) {
        if (step()) return;
    }
}

bool MainMenuState::ShowMiniGameAfterInterAds() {
    MiniGameController& games = MiniGameController::Instance();
    // `isAfterGame` is cleared only when the popup opens, so a game finished at level 3 still
    // counts on reaching level 4.
    if (scenes::ActiveName() != "Decoration" || !games.isAfterGame || Data().Level() < kFirstLevelWithHubAfterGame) {
        return false;
    }
    games.OnClickOpenMiniGamePopup();
    games.isAfterGame = false;
    return true;
}

bool MainMenuState::ShowPiggyBankAfterInterADs(const Action& callBack) {
    const auto* piggy = RunningPiggyBank();
    // The callback is handed over only if the offer is running; on false it will not be called,
    // and the caller must go on by itself.
    if (piggy != nullptr) piggy->OnClick(callBack);
    return piggy != nullptr;
}

bool MainMenuState::ShowStarterPackAfterInterAds(const Action& callBack) {
    return OfferStarterPack(callBack);
}

bool MainMenuState::ShowDailyOfferPackAfterInterAds(const Action& callBack) {
    const auto* daily = RunningDailyOffer();
    if (daily != nullptr) daily->OnClick(callBack);
    return daily != nullptr;
}

void MainMenuState::CallBackShowRelax() {
    // Depends on the starter pack: if that is not running or has no icon in the scene, nothing
    // happens.
    if (RunningStarterPack() != nullptr) RelaxCornerIcon::OnClick();
}

}  // namespace plume
