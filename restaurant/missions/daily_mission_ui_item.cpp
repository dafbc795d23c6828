/*
 * Runs one row of the daily missions: SetUpData draws it from the mission's table entry and its
 * saved progress, and the two buttons either claim the reward or lead to where the mission is
 * done. One saved number holds both the progress and, once it equals kClaimed, the fact that the
 * reward was taken. SetUpData must run before a claim, since it fetches the data that the claim
 * reads.
 */
#include "restaurant/missions/daily_mission_ui_item.h"

#include <fmt/format.h>

#include "board/screen/game_play_state.h"
#include "bridges/firebase_service_controller.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/data/tool_helper.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

constexpr int kClaimed = DailyMissionsController::kClaimed;
constexpr std::string_view kFirstClaimStamp = "LogDailyMissionStart";

/// Coins keep pace with the player's level.
int AmountOf(const KeyValue& reward) {
    // A coin reward of 10 pays 70 at level 7; any other reward pays its plain value. The row's
    // label and the payout both use this, so they agree.
    const int times = CurrencyNamed(reward.Key) == Currency::Coin ? Data().Level() : 1;
    return reward.GetValueToInt() * times;
}

void ReportFirstClaimOfDay() {
    // A missing or unreadable stamp counts as 0. The new stamp is written before the report, so
    // that later claims on the same day stop here.
    if (!ToolHelper::IsPassNextDay(ParseDouble(prefs::GetString(kFirstClaimStamp)).value_or(0))) return;
    prefs::SetString(kFirstClaimStamp, NumberText(Timer().GetUnixTimeStampNow()));
    Firebase().LogStartDailyMission();
}

}  // namespace

int DailyMissionUIItem::Progress() const {
    const KeyValue* saved = DailyMissions().GetDailyMissionsSave(ID);
    return saved != nullptr ? saved->GetValueToInt() : 0;
}

void DailyMissionUIItem::SetUpData() {
    data = DailyMissions().GetDailyMissionsData(ID);
    const int progress = Progress();
    const bool isClaimed = progress == kClaimed;
    // Relies on kClaimed being smaller than every Count; otherwise a claimed mission would count
    // as claimable again, here and in OnBtnClaimClick.
    const bool canClaim = progress >= data->Count;
    goInfo->SetActive(!isClaimed);
    goClaimed->SetActive(isClaimed);
    imgIcon->node().grey = imgProgress->node().grey = isClaimed;
    btnClaim->SetActive(canClaim);
    btnFind->SetActive(!canClaim);
    // Claimed rows go to the end of the list and claimable ones to the top. With several claimable
    // rows, the one set up last ends up first.
    if (isClaimed) node().BringToFront();
    if (canClaim) node().SetSiblingIndex(0);

    // After a claim the saved number is only a marker, so the full count stands in for it: a
    // claimed mission of 5 reads 5/5.
    const int done = isClaimed ? data->Count : progress;
    txtName->SetText(Localized(fmt::format("txt_Mission_Name_{}", ID)));
    txtCount->SetText(fmt::format("{}/{}", done, data->Count));
    imgProgress->fillAmount = static_cast<float>(done) / static_cast<float>(data->Count);
    imgReward->SetSprite(IconOf(data->Rewards.at(0).Key));
    txtReward->SetText(AmountOf(data->Rewards.at(0)));
}

void DailyMissionUIItem::OnBtnClaimClick() {
    if (Progress() < data->Count) return;
    ReportFirstClaimOfDay();
    // Getting past the check above means that a saved entry exists, provided Count is above 0, as
    // a missing one reads as 0. The mark is set before paying, so a second click finds nothing to
    // claim.
    DailyMissions().GetDailyMissionsSave(ID)->Value = std::to_string(kClaimed);
    Pay(data->Rewards.at(0));
    Data().SaveData();
    DailyMissions().CheckNotification();  // the panel hears it too, and redraws
}

// Currencies are credited directly; anything else is an item, which joins the queue. The flying
// pictures start from the reward's icon and come after the reward itself has been booked.
void DailyMissionUIItem::Pay(const KeyValue& reward) const {
    const Vec2 from = imgReward->node().CanvasPosition();
    const std::optional<Currency> currency = CurrencyNamed(reward.Key);
    if (!currency) {
        Data().AddItemInQueue(MakeItem(reward.Key), false);
        ItemProp::Spawn(from, reward.Key).FlyTo(UIController::Instance().ItemDestination());
        Data().queueChanged.Emit();
        return;
    }
    const int amount = AmountOf(reward);
    if (currency == Currency::Gem) {
        Earn(Currency::Gem, amount, "earn_dailyMission", fmt::format("gem_earn_dailyMission_{}", ID));
    } else {
        Earn(*currency, amount, "daily_mission");
    }
    TopBarController::Instance().SpawnEarnEffect(*currency, from, amount);
}

void DailyMissionUIItem::OnBtnFindClick() const {
    // The panel closes for every mission, and for kLogIn that is all that happens.
    node().GetInParents<DailyMissionPanelController>()->OnHide();
    switch (ID) {
        case mission::kLogIn: break;
        case mission::kTakeFreeOffer:
        case mission::kBuyShopItem: TopBarController::Instance().OnClickOpenShop(kItemsShop); break;
        case mission::kBuyEnergy: TopBarController::OnClickEnergyBtn(); break;
        case mission::kBuySkin:
            if (const auto* board = FindByType<GamePlayState>()) board->OnClickMenuBtn();
            break;
        default:
            // The remaining missions are played on the board, so this starts it from the main
            // menu; where no main menu is found, closing the panel is enough.
            if (FindByType<MainMenuState>(Search::All) != nullptr) MainMenuState::OnClickStartBtn();
            break;
    }
}

}  // namespace plume
