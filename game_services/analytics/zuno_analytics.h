#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/date_time.h"
#include "game_services/analytics/event_item.h"
#include "game_services/analytics/level_tracking_status.h"

namespace plume::zuno {

enum class TaskQuestStatus { start, candone, done };
enum class AdType {
    interstitial = 1,
    videoReward,
    banner,
    interstitialReward,
    native,
    appOpenAd,
    collapsibleBanner,
    MREC,
    offerWall,
};
enum class AdActionType { show = 1, click, view };
enum class FlowType { earn = 1, spend };
enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };

struct CounterItem {
    std::string paramterName;
    int64_t value = 0;
};

/// Three texts that travel with most records, to slice reports by. The library gives them no meaning.
struct Cohort {
    std::string group;
    std::string subGroup;
    std::string userType;
};

/// One operation for each kind of record that the analytics server knows. Without a core object they do nothing.
struct ZunoAnalytics {
    /// Stamps a record with the server's time and the library's version, and queues it.
    static void LogEvent(std::string_view eventName, std::vector<Parameter> parameters = {});
    static EventTypeTable InitEventType();

    /// The forms without a duration measure it themselves, from the record with the status `start`.
    static void LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus, const Cohort& cohort);
    static void LevelLog(std::string_view currentLevel, LevelTrackingStatus levelStatus, int duration,
                         const Cohort& cohort);
    static void LevelLogForMiniGame(const std::string& miniGameName, const std::string& levelName,
                                    LevelTrackingStatus levelStatus, const Cohort& cohort, std::string_view mainLevel);
    static void LevelLogForMiniGame(std::string_view miniGameName, std::string_view levelName,
                                    LevelTrackingStatus levelStatus, int duration, const Cohort& cohort,
                                    std::string_view mainLevel);
    static void TaskQuestLog(std::string_view targetLevel, const std::string& taskName, int taskPriority,
                             TaskQuestStatus status, const Cohort& cohort);
    static void TaskQuestLog(std::string_view targetLevel, std::string_view taskName, int taskPriority,
                             TaskQuestStatus status, int duration, const Cohort& cohort);

    static void AdImpressionLog(std::string_view targetLevel, std::string_view adPlatform, std::string_view adSource,
                                std::string_view adType, double value, const Cohort& cohort);
    static void AdImpressionLog(std::string_view targetLevel, AdPlatform adPlatform, std::string_view adSource,
                                std::string_view adType, double value, const Cohort& cohort);
    static void AdsLog(std::string_view targetLevel, AdType adType, std::string_view adWhere, AdActionType actionType,
                       const Cohort& cohort);
    static void AdsLog(std::string_view targetLevel, int adType, std::string_view adWhere, AdActionType actionType,
                       const Cohort& cohort);
    static void ResourceLog(std::string_view targetLevel, FlowType flowType, std::string_view currency,
                            std::string_view source, std::string_view sourceDetail, int64_t amount,
                            const Cohort& cohort);
    static void FunnelLog(std::string_view funnelName, int priority, std::string_view actionName, const Cohort& cohort);
    /// Counters of one name are added up.
    static void CounterLog(const std::vector<CounterItem>& counters, std::string_view counterType, const Cohort& cohort,
                           std::string_view mainLevel);
    /// `deliverTime` is on the local clock.
    static void NotificationLocalClickLog(std::string_view channelId, std::string_view notificationId,
                                          std::string_view data, std::string_view title,
                                          std::optional<DateTime> deliverTime);
    static void TimePlayRealTimeLog(float timePlay);
    /// Ends the session and reports its length, in a request of its own.
    static void SessionTimeLog(bool isNewUser);
};

}  // namespace plume::zuno
