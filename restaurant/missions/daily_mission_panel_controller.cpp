/*
 * Keeps the daily missions panel in step with the saved state: the rows, the chest bar and the
 * countdown to midnight. Claims on a row or a chest change the saved data and then call
 * CheckNotification, whose signal brings control back to SetUpData for a full redraw. The panel
 * listens to the timer from OnCreate until OnHide.
 */
#include "restaurant/missions/daily_mission_panel_controller.h"

#include <cmath>

#include "bridges/firebase_service_controller.h"
#include "engine/graphics/image.h"
#include "foundation/data/data_controller.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/hub/ui_controller.h"
#include "restaurant/missions/daily_mission_ui_item.h"
#include "restaurant/state/daily_missions_controller.h"
#include "widgets/indicators.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr int kChests = DailyMissionPanelController::kChestRewards.size();
constexpr int kClaimsPerChest = DailyMissionsController::kClaimsPerChest;
constexpr double kSecondsInDay = 86400;

/// `chest` counts from 0.
bool CanClaimChest(int chest) {
    // Chests open strictly in order: only the next unpaid one can qualify. With two claims per
    // chest, chest 1 needs DailyMissionMilstone at 1 and (1 + 1) * 2 = 4 claims.
    return chest >= 0 && chest < kChests && chest == Data().GetGameData().DailyMissionMilstone &&
           DailyMissions().CountClaimed() >= (chest + 1) * kClaimsPerChest;
}

}  // namespace

void DailyMissionPanelController::OnCreate() {
    Timer().SubcribeITimer(*this);
    OnTick();
    SetUpData();
    // Raised by every claim, and by the new day.
    DailyMissions().notificationChanged.Connect(*this, [this](bool /*active*/) { SetUpData(); });
}

void DailyMissionPanelController::SetUpData() const {
    // Puts the rows back into table order first, because the SetUpData of a row may move it to
    // either end; otherwise the order of the last redraw would show through.
    for (const Ref<DailyMissionUIItem>& row : DailyMissionUIItems) row->node().BringToFront();
    for (const Ref<DailyMissionUIItem>& row : DailyMissionUIItems) row->SetUpData();
    CheckDailyMissionMileStone();
}

void DailyMissionPanelController::CheckDailyMissionMileStone() const {
    imgBar->fillAmount = static_cast<float>(DailyMissions().CountClaimed()) / (kChests * kClaimsPerChest);
    for (int chest = 0; chest < kChests; ++chest) {
        ListTick[chest]->SetActive(chest < Data().GetGameData().DailyMissionMilstone);
        ListCanClaim[chest]->SetActive(CanClaimChest(chest));
        // Only a claimable chest swaps its closed form for the open one, so a paid chest shows
        // closed, with its tick.
        List1[chest]->SetActive(!CanClaimChest(chest));
    }
}

void DailyMissionPanelController::OnTick() {
    // The remainder is the time since local midnight: at 23:59:00 it is 86340, which leaves 60
    // seconds. At midnight itself the clock shows the full day.
    txtTimeCOuntDown->SetText(ui::ClockText(kSecondsInDay - std::fmod(std::floor(Time().LocalNow()), kSecondsInDay)));
}

void DailyMissionPanelController::OnHide() {
    Timer().UnSubcribeITimer(*this);
    ClosePopup();
}

void DailyMissionPanelController::OnMilestoneRewardClick(int ID) const {
    const int chest = ID - 1;
    if (!CanClaimChest(chest)) return;
    UIController::Instance().SpawnReward(kChestRewards.at(chest), *List1[chest], true);
    if (ID == kChests) Firebase().LogFinishDailyMission();
    // Counting up closes this chest to further clicks, and must come before CheckNotification so
    // that the redraw sees the new state.
    ++Data().GetGameData().DailyMissionMilstone;
    Data().SaveData();
    DailyMissions().CheckNotification();
    ui::PlaySound("sfx_collect_experience");
}

}  // namespace plume
