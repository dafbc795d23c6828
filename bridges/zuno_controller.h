#pragma once

#include "engine/core/single_instance.h"
#include "engine/services/analytics.h"
#include "game_services/analytics/level_tracking_status.h"

namespace plume {

/// The game's one door to the game-services library. It starts the library, and turns what the features report into
/// the library's records, each tagged with the player's class.
class ZunoController : public SingleInstance<ZunoController> {
public:
    using LevelStatus = zuno::LevelTrackingStatus;
    using TextCallback = std::function<void(const std::string&)>;

    /// Has the library fetch its configuration, and then log in.
    void InitZuno();
    /// Success gets the gift's JSON, failure a message for the player. Neither is called once `owner` is gone.
    void LogGiftCode(const Object& owner, const std::string& nameGiftCode, TextCallback SuccessCallback,
                     TextCallback FailCallback);
    void LogScene(std::string_view sceneName);
    void LogUserType(std::string_view userType);

    void LogResourceEarn(int targetLevel, std::string_view currency, std::string_view sourceDetail, int amount);
    void LogResourceSpend(int targetLevel, std::string_view currency, std::string_view sourceDetail, int amount);
    void LevelLog(int level, LevelStatus status, std::string_view group = {});
    void TaskQuestStartLog(int targetLevel, std::string_view taskName, int taskPriority = 0,
                           std::string_view group = {});
    void TaskQuestCandoneLog(int targetLevel, std::string_view taskName, int taskPriority = 0,
                             std::string_view group = {});
    void TaskQuestDoneLog(int targetLevel, std::string_view taskName, int taskPriority = 0,
                          std::string_view group = {});
    void AdsLogReward(int targetLevel, std::string_view adWhere, std::string_view group = {});
    void AdsLogInterstitial(int targetLevel, std::string_view adWhere, std::string_view group = {});
    void AdImpressionLog(int targetLevel, std::string_view adPlatform, std::string_view adSource,
                         std::string_view adType, double value, std::string_view group = {});
    void FunnelLog(std::string_view funnelName, int priority, std::string_view actionName, std::string_view group = {});
    void LogCustomEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);

    // These go to the analytics and attribution services.

    void SetProperty(std::string_view name, std::string_view property);
    /// Reports the days since the first launch, and how many of them the player came on, whenever they have grown.
    Routine IESetUserProperty();
    void SetUserProperty() { StartRoutine(IESetUserProperty()); }
    void AdjustLog_Level(std::string eventToken);

private:
    void OnStart() override { InitZuno(); }
};

inline ZunoController& GameServices() {
    return ZunoController::Instance();
}

}  // namespace plume
