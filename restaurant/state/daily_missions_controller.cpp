/*
 * Tracks each mission in the save as a number that climbs from 0 to the mission's count, or is -1
 * once claimed. A reset rebuilds the list from the table and credits the log-in mission. Each
 * accepted credit ends in a check that signals whether anything waits to be claimed.
 */
#include "restaurant/state/daily_missions_controller.h"

#include <algorithm>

#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/table_text.h"

namespace plume {

void DailyMissionsController::OnRegistration() {
    missions_ = TableText::BuiltIn("DailyMissions").As<std::vector<DailyMissionsData>>();
}

const DailyMissionsData* DailyMissionsController::GetDailyMissionsData(int ID) const {
    return FindBy(missions_, &DailyMissionsData::ID, ID);
}

KeyValue* DailyMissionsController::GetDailyMissionsSave(int ID) {
    std::vector<KeyValue>& saved = Data().GetGameData().ListDailyMission;
    // The reset's log-in credit calls this method again, but by then the list is filled, so the
    // recursion ends there.
    if (saved.empty() && !missions_.empty()) ReSetDailyMissions();
    return FindIf(saved, [ID](const KeyValue& entry) { return entry.GetKeyToInt() == ID; });
}

int DailyMissionsController::CountClaimed() const {
    return static_cast<int>(
        std::ranges::count(Data().GetGameData().ListDailyMission, kClaimed, &KeyValue::GetValueToInt));
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int ID, int value) {
    KeyValue* progress = GetDailyMissionsSave(ID);
    const DailyMissionsData* mission = GetDailyMissionsData(ID);
    if (progress == nullptr || mission == nullptr || progress->GetValueToInt() == kClaimed) return;
    // Summed in 64 bits so that a large credit cannot overflow before the cap: at 4 of 5, a credit
    // of 3 stores 5.
    progress->Value = std::to_string(std::min<int64_t>(int64_t{progress->GetValueToInt()} + value, mission->Count));
    CheckNotification();
}

void DailyMissionsController::ReSetDailyMissions() {
    GameData& data = Data().GetGameData();
    data.DailyMissionMilstone = 0;
    data.ResetListDailyMission();
    for (const DailyMissionsData& mission : missions_)
        data.ListDailyMission.push_back({std::to_string(mission.ID), "0"});
    OnAddDailyMissionsDataValue(mission::kLogIn);
}

bool DailyMissionsController::CheckNotification() {
    const bool missionWaits = std::ranges::any_of(missions_, [this](const DailyMissionsData& mission) {
        const KeyValue* progress = GetDailyMissionsSave(mission.ID);
        // The floor of 0 keeps a claimed mission, at -1, from ever counting as waiting.
        return progress != nullptr && progress->GetValueToInt() >= std::max(0, mission.Count);
    });
    // Integer division: 5 claims earn 2 chests, so one waits while the milestone is 0 or 1.
    const bool chestWaits = Data().GetGameData().DailyMissionMilstone < CountClaimed() / kClaimsPerChest;
    SetActiveNotification(missionWaits || chestWaits);
    return missionWaits || chestWaits;
}

}  // namespace plume
