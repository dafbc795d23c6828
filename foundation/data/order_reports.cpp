/*
 * Counts the current orders that can be served and reports them to the back end. A preference for
 * each task remembers the report, so repeated counts do not send it again.
 */
#include "foundation/data/order_reports.h"

#include "bridges/api_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"

namespace plume {

void ReportServableOnce(const std::string& taskId) {
    const std::string marker = pref_key::OrderServable(taskId);
    // Only the presence of the key matters, not its text.
    if (prefs::HasKey(marker)) return;
    prefs::SetString(marker, "");
    Api().TrackTask({"ta_" + taskId, "tacandone"});
    prefs::Save();
}

int CountServableOrders() {
    int servable = 0;
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        if (!Data().IsCompleteTask(order->TaskID)) continue;
        ++servable;
        ReportServableOnce(order->TaskID);
    }
    return servable;
}

}  // namespace plume
