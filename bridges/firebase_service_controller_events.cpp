/*
 * Turns what happens in the game into analytics events, many of them built from the level that
 * Data() holds at the time of the call. Every event passes through LogEvent; level wins and task
 * starts and ends also go to GameServices(). Play time lives in preferences, under one key for
 * each level or task: a start call makes sure of the key and runs CountPlayTime, which adds the
 * seconds, and the finish call reports the total and deletes the key. A missing key also tells the
 * count to end, so it means something else than a key at 0.
 */
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/data/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/tool_helper.h"

namespace plume {
namespace {

constexpr std::array kLevelsWithOwnEvent = {5, 7, 10, 15, 20, 25, 30};
// Holds a level, not a day: the last one for which LogLevelStartDay sent its event.
constexpr std::string_view kLevelLastStartedKey = "LogStartDay";

// Level 12 gives "total_time_played_lv12". The key is saved, so another pattern would lose the
// seconds of a level in progress.
std::string LevelTimeKey(int level) {
    return fmt::format("total_time_played_lv{}", level);
}

std::string TaskTimeKey(const std::string& taskID) {
    return "total_time_played_task" + taskID;
}

// Sends numbers as text too, where AsInteger keeps them numbers. The level is an integer in
// "start_level" and text in "win_level", so swapping the helpers changes the type that the service
// receives.
AnalyticsParameter AsText(std::string key, const auto& value) {
    return {std::move(key), fmt::format("{}", value)};
}

AnalyticsParameter AsInteger(std::string key, int64_t value) {
    return {std::move(key), value};
}

AnalyticsParameter LevelName() {
    return AsText("Levelname", Data().Level());
}

/// The level, followed by a separator and a value.
std::string LevelAnd(std::string_view separator, const auto& value) {
    // At level 12, the separator " : " and the value 3 give "12 : 3". Callers differ in the spaces
    // around the colon, which are part of what is sent.
    return fmt::format("{}{}{}", Data().Level(), separator, value);
}

std::vector<AnalyticsParameter> CurrencyChange(std::string_view name, int amount, std::string_view source) {
    return {AsText("virtual_currency_name", name), AsText("value", amount), AsText("item_name", source)};
}

}  // namespace

void FirebaseServiceController::LogEvent(std::string_view name,
                                         const std::vector<AnalyticsParameter>& parameters) const {
    Service<IAnalytics>().LogEvent(name, parameters);
}

void FirebaseServiceController::LogEarn(std::string_view name, int amount, std::string_view source) const {
    LogEvent("earn_virtual_currency", CurrencyChange(name, amount, source));
}

void FirebaseServiceController::LogSpend(std::string_view name, int amount, std::string_view source) const {
    LogEvent("spend_virtual_currency", CurrencyChange(name, amount, source));
}

void FirebaseServiceController::LogStartLevel() {
    const int level = Data().Level();
    const std::string ownEvent = fmt::format("start_level_{}", level);
    // The event's name doubles as the preference that marks it as sent: "start_level_7" goes out
    // at the first start of level 7 and not again. The general events below go out on each call.
    if (Contains(kLevelsWithOwnEvent, level) && prefs::GetInt(ownEvent) == 0) {
        prefs::SetInt(ownEvent, 1);
        LogEvent(ownEvent);
    }
    LogEvent("start_level", {AsInteger("level", level)});
    LogEvent("level_start", {LevelName()});
    LogLevelStartDay();
    // Without a key the count ends at its first tick, so LogLevelStartDay comes first and sets it
    // to 0 for a new level. The level is captured as it is now, which ends the count once the
    // player moves on.
    StartRoutine(CountPlayTime(LevelTimeKey(level), [level] { return Data().Level() == level; }));
}

void FirebaseServiceController::LogLevelStartDay() const {
    const int level = Data().Level();
    // Starting the same level again stops here, which also keeps the seconds counted so far from
    // going back to 0.
    if (prefs::GetInt(kLevelLastStartedKey, -1) == level) return;
    prefs::SetInt(kLevelLastStartedKey, level);
    LogEvent("level_start_day", {AsText("Levelname", LevelAnd(" : ", currentDay))});
    prefs::SetInt(LevelTimeKey(level), 0);
}

// Has to run before the level moves up: the events and the time key all follow Data().Level(), and
// a running count deletes the old level's seconds at its first tick after the change.
void FirebaseServiceController::LogWinLevel() const {
    const int level = Data().Level();
    LogEvent("win_level", {AsText("level", level)});
    LogEvent("level_end", {LevelName()});
    LogEvent("level_end_day", {AsText("Levelname", LevelAnd(":", currentDay))});
    LogEvent("level_time", {AsText("Levelname", LevelAnd(":", prefs::GetInt(LevelTimeKey(level))))});
    // Only after "level_time" has read it. A count still running finds no key at its next tick and
    // ends.
    prefs::DeleteKey(LevelTimeKey(level));
    LogLevelUsedEnergy();
    GameServices().LevelLog(level, ZunoController::LevelStatus::win);
}

void FirebaseServiceController::LogLevelUsedEnergy() const {
    LogEvent("level_useenergy", {AsText("Levelname", LevelAnd(" : ", prefs::GetInt(pref_key::kLevelUsedEnergy)))});
    prefs::SetInt(pref_key::kLevelUsedEnergy, 0);
}

void FirebaseServiceController::LogLevelBuyEnergy() const {
    LogEvent("level_buyenergy", {LevelName()});
}

void FirebaseServiceController::LogLevelUsedRecharge(std::string_view idItem) const {
    LogEvent("level_recharged", {AsInteger("Levelname", Data().Level()), AsText("detail", LevelAnd(" : ", idItem))});
}

void FirebaseServiceController::LogLevelBreakedBubble(std::string_view idItem) const {
    LogEvent("level_breaked_bubble",
             {AsInteger("Levelname", Data().Level()), AsText("detail", LevelAnd(" : ", idItem))});
}

void FirebaseServiceController::LogItemBuyShop(std::string_view idItem) const {
    LogEvent("level_item_buy", {LevelName(), AsText("Iditem", idItem), AsText("detail", LevelAnd(":", idItem))});
}

void FirebaseServiceController::LogUnlockDecoration(std::string_view decorationID) const {
    LogEvent("decor_unlock", {AsText("iddecor", decorationID)});
}

void FirebaseServiceController::LogStartTaskItem(const std::string& taskID) {
    const std::string key = TaskTimeKey(taskID);
    // The key's presence marks the task as started, so a later call sends no second start and only
    // resumes the count from the saved seconds.
    if (!prefs::HasKey(key)) {
        prefs::SetInt(key, 0);
        LogEvent("task_start", {AsText("Idtask", taskID)});
        GameServices().TaskQuestStartLog(Data().Level(), taskID);
    }
    StartRoutine(CountPlayTime(key, [taskID] { return Data().GetCurrentTaskData(taskID) != nullptr; }));
}

void FirebaseServiceController::LogFinishTaskItem(const std::string& taskID) const {
    const std::string key = TaskTimeKey(taskID);
    LogEvent("task_end", {AsText("Idtask", taskID)});
    LogEvent("task_complete_time", {AsText("Idtask", fmt::format("{} : {}", taskID, prefs::GetInt(key)))});
    GameServices().TaskQuestDoneLog(Data().Level(), taskID);
    prefs::DeleteKey(key);
}

// Takes both parameters by value, because the routine outlives the call that starts it and
// references could dangle.
Routine FirebaseServiceController::CountPlayTime(std::string key, std::function<bool()> goesOn) {
    // A second count on the same key would add 2 every second. The first one simply goes on if the
    // key is deleted and made again between two ticks.
    if (!AddOnce(runningCounts_, key)) co_return;
    while (true) {
        co_await Seconds(1);
        if (!prefs::HasKey(key) || !goesOn()) break;
        // Adds in double, so that the largest int cannot overflow before Saturated gets the sum.
        prefs::SetInt(key, ToolHelper::Saturated(prefs::GetInt(key) + 1.0));
    }
    // Clears the seconds of a level or task that was left without a finish call. Erasing the key
    // from the running counts lets a later start count again.
    prefs::DeleteKey(key);
    std::erase(runningCounts_, key);
}

void FirebaseServiceController::LogSkipStory(std::string_view KeyText) const {
    const auto& codes = DataController::LANGUAGE_CODE;
    // The position in LANGUAGE_CODE picks the name in LANGUAGE, so the two lists must keep the
    // same order.
    const auto language = std::ranges::find(codes, localization::CurrentLanguage().code) - codes.begin();
    LogEvent("SkipStory", {AsText("item_name", DataController::LANGUAGE.at(language)), AsText("value", KeyText)});
}

void FirebaseServiceController::LogShowInterstitialComplete(std::string_view placement) const {
    LogEvent("level_inter", {LevelName(), AsText("Place", placement), AsText("detail", LevelAnd(":", "Inter"))});
}

void FirebaseServiceController::LogShowRewardVideoComplete(std::string_view placement) const {
    LogEvent("level_adreward", {LevelName(), AsText("Place", placement), AsText("detail", LevelAnd(":", "Reward"))});
}

void FirebaseServiceController::LogUserGuideByStep(std::string_view txtKey) const {
    if (!IsTestDevice()) LogEvent("UserGuideByStep", {AsText("source_user_guide", txtKey)});
}

void FirebaseServiceController::LogAdsShow(std::string_view adsName) const {
    if (!IsTestDevice()) LogEvent("ads_show", {AsText("source_ads_show", adsName)});
}

void FirebaseServiceController::LogAdsView(std::string_view adsName) const {
    if (IsTestDevice()) return;
    LogEvent("ads_viewed", {AsText("source_ads_viewed", adsName), AsInteger("level_name", Data().Level())});
}

void FirebaseServiceController::LogErrorDeserializeData(std::string_view data, std::string_view err) const {
    LogEvent("ErrorDeserializeData", {AsText("item_name", err), AsText("value", data)});
}

void FirebaseServiceController::LogUsingBackUpData(std::string_view data) const {
    LogEvent("UsingBackUpData", {AsText("item_name", device::UniqueId()), AsText("value", data)});
}

// Gives the saved day as it is if there is no readable last login or IsPassNextDay holds for it,
// and otherwise one less: 4 becomes 3. The lower bound of 1 before the subtraction keeps a saved 0
// at 0 instead of -1.
int FirebaseServiceController::GetCurrentDay() const {
    const int day = prefs::GetInt("LoginDay");
    const auto lastLogin = DateTime::Parse(prefs::GetString("LastLogin"));
    return !lastLogin || ToolHelper::IsPassNextDay(*lastLogin) ? day : std::max(day, 1) - 1;
}

}  // namespace plume
