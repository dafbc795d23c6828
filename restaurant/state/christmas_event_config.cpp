/*
 * Waits for the remote configuration, stores its Christmas record and publishes a single answer in
 * flags that other code can read cheaply.
 */
#include "restaurant/state/christmas_event_config.h"

#include "bridges/firebase_service_controller.h"
#include "foundation/data/tool_helper.h"

namespace plume {

Routine ChristmasEventConfig::Decide() {
    while (FirebaseServiceController::TryInstance() == nullptr || !Firebase().isCompleted) co_await NextFrame();
    ChristmasData = Firebase().GetChristmasEvent().As<plume::ChristmasData>();
    // Must follow the assignment above, since IsActive reads that record; the flag then keeps its
    // value even if the season ends during play.
    isActiveChristmas = IsActive();
    isLoadDone = true;
}

bool ChristmasEventConfig::IsActive() const {
    const DateTime now = DateTime::Now();
    return ChristmasData.Open && now >= ToolHelper::ToDateTime(ChristmasData.timeStart, '/') &&
           now < ToolHelper::ToDateTime(ChristmasData.timeEnd, '/');
}

}  // namespace plume
