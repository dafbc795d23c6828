/*
 * Passes player properties and level events to the analytics and attribution services, and keeps
 * the retention counts in the preferences between launches.
 */
#include "bridges/zuno_controller.h"
#include "engine/data/date_time.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "engine/services/attribution.h"
#include "foundation/data/tool_helper.h"

namespace plume {
namespace {

constexpr std::string_view kFirstDateKey = "first_date";
constexpr std::string_view kRetentionReportedKey = "retent_date";
/// Names both the property and the preference that holds its next value.
constexpr std::string_view kDaysPlayed = "days_played";

}  // namespace

void ZunoController::SetProperty(std::string_view name, std::string_view property) {
    Service<IAnalytics>().SetUserProperty(name, property);
}

// With no stored date this is the first launch: it stores the time, reports 0 days since and 1 day
// played, and leaves 2 as the count for the next report.
Routine ZunoController::IESetUserProperty() {
    co_await Seconds(0.2);
    const double now = DateTime::UtcNow().Stamp();
    const std::string firstDate = prefs::GetString(kFirstDateKey);
    int daysPlayed = 1;
    int daysSinceFirst = 0;
    if (firstDate.empty()) {
        prefs::SetString(kFirstDateKey, NumberText(now));
    } else {
        daysPlayed = prefs::GetInt(kDaysPlayed, 1);
        daysSinceFirst = ToolHelper::Saturated((now - ParseDouble(firstDate).value_or(now)) / DateTime::kSecondsPerDay);
        // The last reported number of days is kept, so another launch at the same number ends here
        // and the days played grow by one at most for each new number. A count of 0 never passes.
        if (daysSinceFirst <= std::max(0, prefs::GetInt(kRetentionReportedKey))) co_return;
        prefs::SetInt(kRetentionReportedKey, daysSinceFirst);
    }
    SetProperty("retent_type", std::to_string(daysSinceFirst));
    SetProperty(kDaysPlayed, std::to_string(daysPlayed));
    prefs::SetInt(kDaysPlayed, daysPlayed + 1);
}

void ZunoController::AdjustLog_Level(std::string eventToken) {
    Service<IAttribution>().TrackEvent({.token = std::move(eventToken)});
}

}  // namespace plume
