/*
 * Turns calls from the game into named analytics records and hands them to the core's event
 * queues. Most public methods gather their own parameters, add the cohort through `WithCohort` and
 * end in `LogEvent`, which stamps the record and chooses its queue. Overloads without a duration
 * take it from the trackers, so the start of a level or task has to be logged before its end.
 * Session time is the exception: it goes out as a request of its own.
 */
#include "game_services/analytics/zuno_analytics.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"
#include "game_services/durations/play_time.h"
#include "game_services/durations/trackers.h"

namespace plume::zuno {
namespace {

/// Enumerators travel by name, and a value without one as its number.
template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names, int first = 0) {
    // With three names and `first` = 1, the value 1 gives the first name and 3 the last, while 0
    // and 4 travel as "0" and "4".
    const int number = static_cast<int>(value);
    const bool isNamed = number >= first && number - first < std::ssize(names);
    return isNamed ? names.begin()[number - first] : std::to_string(number);
}

std::string NameOf(LevelTrackingStatus status) {
    return NameOf(status, {"start", "win", "lose", "quit"});
}

// Puts the record's own parameters first and the three cohort values after them; callers may
// append more to the result.
std::vector<Parameter> WithCohort(std::initializer_list<Parameter> own, const Cohort& cohort) {
    constexpr size_t kSpare = 6;  // the cohort, the two stamps, and one more
    std::vector<Parameter> parameters;
    // Reserved before the copy so that the later additions need no new allocation. Three own
    // parameters make room for 9: the 3, the cohort's 3, the two stamps of `LogEvent` and one
    // more, such as `actionType` in `AdsLog`.
    parameters.reserve(own.size() + kSpare);
    parameters.assign(own);
    parameters.emplace_back("group", cohort.group);
    parameters.emplace_back("subGroup", cohort.subGroup);
    parameters.emplace_back("userType", cohort.userType);
    return parameters;
}

// A name of nothing but blanks is refused as well.
bool CheckTaskName(std::string_view taskName) {
    if (!Trim(taskName).empty()) return true;
    log::Error("taskName is null or empty!!");
    return false;
}

}  // namespace

// The common end of the record methods. Without a core the record is dropped silently; a blank
// event name drops it with an error.
void ZunoAnalytics::LogEvent(std::string_view eventName, std::vector<Parameter> parameters) {
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    if (core == nullptr) return;
    if (Trim(eventName).empty()) {
        log::Error("eventName is null or empty!!");
        return;
    }
    // A parameter without a name costs only itself, not the record, and each one removed writes
    // its own error line.
    const size_t unnamed = std::erase_if(parameters, [](const Parameter& parameter) { return parameter.name.empty(); });
    for (size_t i = 0; i < unnamed; ++i) log::Error("Parameter name is null or empty!!");
    // The stamps go in front of everything else. The time is the server's, taken when the event is
    // logged and not when its batch leaves, so waiting in a queue does not shift it.
    parameters.insert(parameters.begin(),
                      {{"utcTime", ToTicks(core->GetServerUtcTime())}, {"sdkVersion", kSdkVersion}});

    EventItem record{std::string(eventName), std::move(parameters)};
    // Looked up while the record still owns its name, since the calls below move it away.
    // "time_play_realtime_log" is not in the table of `InitEventType`, so with that table it takes
    // the batch path.
    const auto type = core->EventTypes.find(record.eventName);
    if (type != core->EventTypes.end() && type->second == EventType::SendNow) {
        core->Events().AddLogRequestNowToQueue(std::move(record));
    } else {
        core->Events().AddLogRequestToQueue(std::move(record));
    }
}

// Maps record names to queues. `LogEvent` reads `core->EventTypes` and not this function, so a
// change here matters only through what the core holds.
EventTypeTable ZunoAnalytics::InitEventType() {
    using enum EventType;
    return {
        {"level_log", SendBatch},        {"level_log_for_mini_game", SendBatch},
        {"task_quest_log", SendBatch},   {"ad_impression_log", SendBatch},
        {"ads_log", SendBatch},          {"resource_log", SendBatch},
        {"session_time_log", SendBatch}, {"funnel_log", SendNow},
        {"counter_log", SendNow},        {"notification_local_click", SendNow},
    };
}

// Times the level itself: `start` starts the tracker and reports 0, and any other status ends the
// level and reports what the tracker returns. A caller that has its own duration uses the overload
// below, which leaves the tracker alone.
void ZunoAnalytics::LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus, const Cohort& cohort) {
    const bool starts = levelStatus == LevelTrackingStatus::start;
    if (starts) ZunoLevelDuration::StartLevel(currentLevel);
    LevelLog(currentLevel, levelStatus, starts ? 0 : ZunoLevelDuration::EndLevel(currentLevel), cohort);
}

void ZunoAnalytics::LevelLog(std::string_view currentLevel, LevelTrackingStatus levelStatus, int duration,
                             const Cohort& cohort) {
    LogEvent("level_log",
             WithCohort({{"currentLevel", currentLevel}, {"levelStatus", NameOf(levelStatus)}, {"duration", duration}},
                        cohort));
}

void ZunoAnalytics::LevelLogForMiniGame(const std::string& miniGameName, const std::string& levelName,
                                        LevelTrackingStatus levelStatus, const Cohort& cohort,
                                        std::string_view mainLevel) {
    const bool starts = levelStatus == LevelTrackingStatus::start;
    // The tracker is keyed by both names, so the end has to be logged with the same pair as the
    // start.
    if (starts) ZunoLevelMiniGameDuration::StartLevel(miniGameName, levelName);
    const int duration = starts ? 0 : ZunoLevelMiniGameDuration::EndLevel(miniGameName, levelName);
    LevelLogForMiniGame(miniGameName, levelName, levelStatus, duration, cohort, mainLevel);
}

void ZunoAnalytics::LevelLogForMiniGame(std::string_view miniGameName, std::string_view levelName,
                                        LevelTrackingStatus levelStatus, int duration, const Cohort& cohort,
                                        std::string_view mainLevel) {
    LogEvent("level_log_for_mini_game", WithCohort({{"gameName", miniGameName},
                                                    {"mainLevel", mainLevel},
                                                    {"levelName", levelName},
                                                    {"levelStatus", NameOf(levelStatus)},
                                                    {"duration", duration}},
                                                   cohort));
}

void ZunoAnalytics::TaskQuestLog(std::string_view targetLevel, const std::string& taskName, int taskPriority,
                                 TaskQuestStatus status, const Cohort& cohort) {
    // Checked before the tracker is touched, so a blank name starts no task. The overload checks
    // again for those who call it directly.
    if (!CheckTaskName(taskName)) return;
    if (status == TaskQuestStatus::start) ZunoTaskQuestDuration::StartTask(taskName);
    // The order matters: a start must reach the tracker before the duration is read, and a
    // finished task may be removed only after it. The task stays tracked through `candone`, so
    // both later records can read a duration.
    TaskQuestLog(targetLevel, taskName, taskPriority, status, ZunoTaskQuestDuration::GetTaskDuration(taskName), cohort);
    if (status == TaskQuestStatus::done) ZunoTaskQuestDuration::RemoveTask(taskName);
}

void ZunoAnalytics::TaskQuestLog(std::string_view targetLevel, std::string_view taskName, int taskPriority,
                                 TaskQuestStatus status, int duration, const Cohort& cohort) {
    if (!CheckTaskName(taskName)) return;
    LogEvent("task_quest_log", WithCohort({{"targetLevel", targetLevel},
                                           {"taskName", taskName},
                                           {"taskPriority", taskPriority},
                                           {"status", NameOf(status, {"start", "candone", "done"})},
                                           {"duration", duration}},
                                          cohort));
}

void ZunoAnalytics::AdImpressionLog(std::string_view targetLevel, std::string_view adPlatform,
                                    std::string_view adSource, std::string_view adType, double value,
                                    const Cohort& cohort) {
    LogEvent("ad_impression_log", WithCohort({{"targetLevel", targetLevel},
                                              {"adPlatform", adPlatform},
                                              {"adSource", adSource},
                                              {"adType", adType},
                                              {"value", value}},
                                             cohort));
}

void ZunoAnalytics::AdImpressionLog(std::string_view targetLevel, AdPlatform adPlatform, std::string_view adSource,
                                    std::string_view adType, double value, const Cohort& cohort) {
    // The names count from 1 here, so value 2 travels as "Applovin". The local string also keeps
    // the text alive for the view passed on below.
    const std::string platform = NameOf(adPlatform, {"Ironsource", "Applovin", "GoogleMobileAds"}, 1);
    AdImpressionLog(targetLevel, platform, adSource, adType, value, cohort);
}

void ZunoAnalytics::AdsLog(std::string_view targetLevel, AdType adType, std::string_view adWhere,
                           AdActionType actionType, const Cohort& cohort) {
    // The cast selects the overload that takes a number; without it this method would call itself
    // without end.
    AdsLog(targetLevel, static_cast<int>(adType), adWhere, actionType, cohort);
}

void ZunoAnalytics::AdsLog(std::string_view targetLevel, int adType, std::string_view adWhere, AdActionType actionType,
                           const Cohort& cohort) {
    auto parameters = WithCohort({{"targetLevel", targetLevel}, {"adType", adType}, {"adWhere", adWhere}}, cohort);
    // Added after the cohort, so it comes last in the record. It travels as a number, unlike the
    // level and task statuses, which travel by name.
    parameters.emplace_back("actionType", static_cast<int>(actionType));
    LogEvent("ads_log", std::move(parameters));
}

void ZunoAnalytics::ResourceLog(std::string_view targetLevel, FlowType flowType, std::string_view currency,
                                std::string_view source, std::string_view sourceDetail, int64_t amount,
                                const Cohort& cohort) {
    // `flowType` goes out as its number, and the 64-bit amount as decimal text, so no digits are
    // lost.
    LogEvent("resource_log", WithCohort({{"targetLevel", targetLevel},
                                         {"flowType", static_cast<int>(flowType)},
                                         {"currency", currency},
                                         {"source", source},
                                         {"sourceDetail", sourceDetail},
                                         {"amount", amount}},
                                        cohort));
}

void ZunoAnalytics::FunnelLog(std::string_view funnelName, int priority, std::string_view actionName,
                              const Cohort& cohort) {
    LogEvent("funnel_log",
             WithCohort({{"funnelName", funnelName}, {"actionName", actionName}, {"priority", priority}}, cohort));
}

void ZunoAnalytics::CounterLog(const std::vector<CounterItem>& counters, std::string_view counterType,
                               const Cohort& cohort, std::string_view mainLevel) {
    // Counters that share a name are added up, so that each name appears once among the sums. The
    // items a=2, b=1, a=3 become a=5, b=1, in the order in which the names first came.
    std::vector<CounterItem> sums;
    for (const CounterItem& counter : counters) {
        const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
        if (sum == sums.end()) {
            sums.push_back(counter);
        } else {
            sum->value += counter.value;
        }
    }
    auto parameters = WithCohort({{"counterType", counterType}}, cohort);
    parameters.emplace_back("mainLevel", mainLevel);
    // The counter names themselves become parameter names, and `LogEvent` removes an empty one.
    for (const CounterItem& sum : sums) parameters.emplace_back(sum.paramterName, sum.value);
    LogEvent("counter_log", std::move(parameters));
}

void ZunoAnalytics::NotificationLocalClickLog(std::string_view channelId, std::string_view notificationId,
                                              std::string_view data, std::string_view title,
                                              std::optional<DateTime> deliverTime) {
    // The delivery time is taken as local and moved to UTC: at an offset of 7 hours, 14:00 becomes
    // 07:00. Without a delivery time the parameter is still sent, with an empty value.
    const std::string pushTime =
        deliverTime ? std::to_string(ToTicks(deliverTime->AddSeconds(-Time().UtcOffset()))) : "";
    LogEvent("notification_local_click", {{"channelId", channelId},
                                          {"notificationId", notificationId},
                                          {"data", data},
                                          {"title", title},
                                          {"pushTime", pushTime},
                                          {"clickTime", ToTicks(DateTime::UtcNow())}});
}

void ZunoAnalytics::TimePlayRealTimeLog(float timePlay) {
    // The fraction is cut off, so 61.8 is logged as 61, and anything under one second is not
    // logged at all.
    const auto seconds = static_cast<int64_t>(timePlay);
    if (seconds <= 0) return;
    log::Info("TimePlayRealTimeLog: {}", seconds);
    LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

void ZunoAnalytics::SessionTimeLog(bool isNewUser) {
    const int seconds = ZunoSessionTime::GetDuration();
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    // A session shorter than a whole second is not reported, and neither is one without a core to
    // send it.
    if (seconds <= 0 || core == nullptr) return;
    // Both have to hold: the tracker's first session, and a user whom the caller calls new.
    const bool isFirst = ZunoSessionTime::IsFirstSessionTime() && isNewUser;
    // Sent directly, so the batching, the put-back after a failure and the tracking check of
    // `EventQueues` play no part here. The flag is spelled out because fmt would write a bool in
    // lower case.
    core->SendRequest(
        RequestInfo(fmt::format("{}/api/analytic/log/sessiontime?duration={}&isFirstSessionTime={}",
                                DomainHelper::Active().domainSessionTime, seconds, isFirst ? "True" : "False")));
}

}  // namespace plume::zuno
