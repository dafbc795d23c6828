/*
 * Passes the game's events on to the Zuno services in the form they expect. Levels become text,
 * and most events carry a cohort made of the caller's group and the player's current class. Small
 * helpers hold what related events share, so the public methods mostly choose a flow, status or ad
 * type. Scene and user type are set as properties of the user instead of being logged as events.
 */
#include "bridges/zuno_controller.h"

#include "bridges/player_classify_controller.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/zuno_core.h"
#include "game_services/player/validator_gift_code.h"
#include "game_services/player/zuno_user.h"

namespace plume {
namespace {

using zuno::ZunoAnalytics;

// The class is read anew at each call, so an event carries the level held at that moment; level 2
// gives "Type 2".
zuno::Cohort PlayerCohort(std::string_view group = {}) {
    return {.group = std::string(group), .userType = fmt::format("Type {}", PlayerClass().GetPlayerClassifyLevel())};
}

// The amount is passed on unchanged, and only the flow says whether it was earned or spent. No
// group is sent with resources.
void LogResource(int targetLevel, zuno::FlowType flow, std::string_view currency, std::string_view sourceDetail,
                 int amount) {
    ZunoAnalytics::ResourceLog(std::to_string(targetLevel), flow, currency, "", sourceDetail, amount, PlayerCohort());
}

// The three public task methods differ only in the status they pass here.
void LogTask(int targetLevel, std::string_view taskName, int priority, zuno::TaskQuestStatus status,
             std::string_view group) {
    ZunoAnalytics::TaskQuestLog(std::to_string(targetLevel), std::string(taskName), priority, status,
                                PlayerCohort(group));
}

// The action is always a view, for rewarded and interstitial ads alike.
void LogAdView(int targetLevel, zuno::AdType type, std::string_view adWhere, std::string_view group) {
    ZunoAnalytics::AdsLog(std::to_string(targetLevel), type, adWhere, zuno::AdActionType::view, PlayerCohort(group));
}

}  // namespace

void ZunoController::InitZuno() {
    // The set-up waits for the configuration to arrive, though its contents are not used here.
    // Init comes last, so the environment is already chosen when it runs.
    zuno::ZunoCore::Instance().GetConfig(*this, [](const zuno::ConfigResponse& /*config*/) {
        zuno::ZunoCore::Instance().SetEnvironment(zuno::Environment::Production);
        zuno::ZunoCore::Instance().Init();
    });
}

void ZunoController::LogGiftCode(const Object& owner, const std::string& nameGiftCode, TextCallback SuccessCallback,
                                 TextCallback FailCallback) {
    zuno::ValidatorGiftCode::RedeemGiftCode(owner, nameGiftCode, std::move(SuccessCallback), FailCallback);
}

// Sets one property and logs no event, so calling it again with another scene only changes that
// property.
void ZunoController::LogScene(std::string_view sceneName) {
    zuno::ZunoUser::SetUserProperties({{zuno::PropertyPreset::scene, sceneName}});
}

void ZunoController::LogUserType(std::string_view userType) {
    zuno::ZunoUser::SetUserProperties({{zuno::PropertyPreset::userType, userType}});
}

void ZunoController::LogResourceEarn(int targetLevel, std::string_view currency, std::string_view sourceDetail,
                                     int amount) {
    LogResource(targetLevel, zuno::FlowType::earn, currency, sourceDetail, amount);
}

void ZunoController::LogResourceSpend(int targetLevel, std::string_view currency, std::string_view sourceDetail,
                                      int amount) {
    LogResource(targetLevel, zuno::FlowType::spend, currency, sourceDetail, amount);
}

// The group is accepted but not sent: the cohort carries the user type alone.
void ZunoController::LevelLog(int level, LevelStatus status, std::string_view /*group*/) {
    ZunoAnalytics::LevelLog(std::to_string(level), status, PlayerCohort());
}

void ZunoController::TaskQuestStartLog(int targetLevel, std::string_view taskName, int taskPriority,
                                       std::string_view group) {
    LogTask(targetLevel, taskName, taskPriority, zuno::TaskQuestStatus::start, group);
}

void ZunoController::TaskQuestCandoneLog(int targetLevel, std::string_view taskName, int taskPriority,
                                         std::string_view group) {
    LogTask(targetLevel, taskName, taskPriority, zuno::TaskQuestStatus::candone, group);
}

void ZunoController::TaskQuestDoneLog(int targetLevel, std::string_view taskName, int taskPriority,
                                      std::string_view group) {
    LogTask(targetLevel, taskName, taskPriority, zuno::TaskQuestStatus::done, group);
}

void ZunoController::AdsLogReward(int targetLevel, std::string_view adWhere, std::string_view group) {
    LogAdView(targetLevel, zuno::AdType::videoReward, adWhere, group);
}

void ZunoController::AdsLogInterstitial(int targetLevel, std::string_view adWhere, std::string_view group) {
    LogAdView(targetLevel, zuno::AdType::interstitial, adWhere, group);
}

// Unlike the two ad view logs, this one carries a value as well as the platform and source, and
// takes the ad type as the caller's text.
void ZunoController::AdImpressionLog(int targetLevel, std::string_view adPlatform, std::string_view adSource,
                                     std::string_view adType, double value, std::string_view group) {
    ZunoAnalytics::AdImpressionLog(std::to_string(targetLevel), adPlatform, adSource, adType, value,
                                   PlayerCohort(group));
}

void ZunoController::FunnelLog(std::string_view funnelName, int priority, std::string_view actionName,
                               std::string_view group) {
    // The cohort is built directly here, so a funnel event has a group but no user type, unlike
    // the other events with a cohort.
    ZunoAnalytics::FunnelLog(funnelName, priority, actionName, {.group = std::string(group)});
}

void ZunoController::LogCustomEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<zuno::Parameter> converted;
    for (const AnalyticsParameter& parameter : parameters) {
        // The visitor is compiled for each type the value can hold, so a number is handed over as
        // a number and a text as a text. Order and duplicate keys are kept as given.
        std::visit([&](const auto& value) { converted.emplace_back(parameter.key, value); }, parameter.value);
    }
    ZunoAnalytics::LogEvent(eventName, std::move(converted));
}

}  // namespace plume
