#pragma once

#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "foundation/data/key_value.h"

namespace plume {

/// The ids of the daily missions, by what credits them.
namespace mission {
inline constexpr int kLogIn = 1;
inline constexpr int kTakeFreeOffer = 2;
inline constexpr int kSpendEnergy = 3;
inline constexpr int kMerge = 4;
inline constexpr int kServeOrder = 5;
inline constexpr int kBuyEnergy = 6;
inline constexpr int kOpenBubble = 7;
inline constexpr int kUseTimeSkip = 8;
inline constexpr int kBuySkin = 9;
inline constexpr int kBuyShopItem = 10;
}  // namespace mission

/// A row of "DailyMissions".
struct DailyMissionsData {
    int ID = 0;
    /// Only the first is paid.
    std::vector<KeyValue> Rewards;
    int Count = 0;
    PLUME_FIELDS(ID, Rewards, Count)
};

/// Owns the daily missions and today's progress on them. Nothing here saves.
class DailyMissionsController : public SingleInstance<DailyMissionsController> {
public:
    /// The progress of a mission that was claimed today.
    static constexpr int kClaimed = -1;
    static constexpr int kClaimsPerChest = 2;

    /// Whether the missions' buttons should show their dot.
    Signal<bool> notificationChanged;

    const std::vector<DailyMissionsData>& Missions() const { return missions_; }
    const DailyMissionsData* GetDailyMissionsData(int ID) const;
    /// The mission's entry in the save, or null. Do not keep it: the list is replaced every day.
    KeyValue* GetDailyMissionsSave(int ID);
    int CountClaimed() const;

    /// Credits a mission that is not yet claimed, up to its count.
    void OnAddDailyMissionsDataValue(int ID, int value = 1);
    void ReSetDailyMissions();
    /// Whether a mission or a chest can be claimed; the buttons hear the answer.
    bool CheckNotification();
    void SetActiveNotification(bool active) const { notificationChanged.Emit(active); }

private:
    void OnRegistration() override;

    std::vector<DailyMissionsData> missions_;
};

inline DailyMissionsController& DailyMissions() {
    return DailyMissionsController::Instance();
}

}  // namespace plume
