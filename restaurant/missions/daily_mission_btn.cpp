/*
 * Shows the button for the daily missions once they are unlocked, lights its dot when the missions
 * signal it, and opens the panel on a click.
 */
#include "restaurant/missions/daily_mission_btn.h"

#include "foundation/data/data_controller.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

/// The button comes as soon as this level's orders are served.
constexpr int kUnlockLevel = 6;

}  // namespace

void DailyMissionBtn::OnCreate() {
    const int level = Data().Level();
    // At level 6 the button waits until no current task is left; from level 7 on tasks no longer
    // matter. This is checked only here, on creation.
    const bool isUnlocked =
        level > kUnlockLevel || (level == kUnlockLevel && Data().GetGameData().CurrentTasks.empty());
    node().SetActive(isUnlocked && !(IsOnTopBar && scenes::ActiveName() == "Decoration"));
    DailyMissions().notificationChanged.Connect(*this, [this](bool active) { SetActiveNotification(active); });
}

void DailyMissionBtn::SetActiveNotification(bool active) const {
    goNotification->SetActive(active && Data().Level() >= kUnlockLevel);
}

void DailyMissionBtn::OnBtnClick() const {
    if (Data().Level() >= kUnlockLevel) panelPrefab.Instantiate();
}

}  // namespace plume
