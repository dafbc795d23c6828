/*
 * Keeps the last value of each analytics property in preferences and sends it when it is new or
 * has changed, through CountDays for the two day counts and by direct comparison for the player's
 * class.
 */
#include "board/screen/user_properties.h"

#include "bridges/player_classify_controller.h"
#include "engine/data/date_time.h"
#include "engine/platform/preferences.h"
#include "engine/services/analytics.h"

namespace plume {
namespace {

constexpr std::string_view DAYS_PLAYER = "days_played";
constexpr std::string_view RETENT_TYPE = "retent_type";
constexpr std::string_view PAYING_TYPE = "paying_type";

void Report(std::string_view property, std::string_view key, int value) {
    prefs::SetInt(key, value);
    Service<IAnalytics>().SetUserProperty(property, std::to_string(value));
}

/// A count that starts at 0 and grows on each new day by `growth`, which is given two days of the year.
void CountDays(std::string_view property, int (*growth)(int lastDay, int today)) {
    const std::string countKey = std::string(property) + "count";
    const std::string stampKey = std::string(property) + "stamp";
    const int today = DateTime::Now().DayOfYear();
    const int lastDay = prefs::GetInt(stampKey);
    if (!prefs::HasKey(countKey)) {
        Report(property, countKey, 0);
    } else if (lastDay != today) {
        Report(property, countKey, prefs::GetInt(countKey) + growth(lastDay, today));
    }
    prefs::SetInt(stampKey, today);
}

}  // namespace

void ReportUserProperties() {
    // From day 40 to day 43 this adds 3. In a new year the day number is lower than the stored
    // one, so today's number is added and the count cannot fall: from day 360 to day 5 it adds 5.
    CountDays(RETENT_TYPE, [](int lastDay, int today) { return today >= lastDay ? today - lastDay : today; });
    CountDays(DAYS_PLAYER, [](int /*lastDay*/, int /*today*/) { return 1; });

    const int playerClass = PlayerClass().GetPlayerType() - 1;
    if (!prefs::HasKey(PAYING_TYPE)) {
        // The first call reports 0 whatever the class is; another class goes out from the next
        // call on.
        Report(PAYING_TYPE, PAYING_TYPE, 0);
    } else if (prefs::GetInt(PAYING_TYPE) != playerClass) {
        Report(PAYING_TYPE, PAYING_TYPE, playerClass);
    }
}

}  // namespace plume
