/*
 * Credits the energy earned since the stamp, cuts the bar back to full and moves the stamp, all on
 * the shared game data. A full bar or an unfinished interval changes nothing, so the time goes on
 * counting.
 */
#include "foundation/data/energy_regeneration.h"

#include "bridges/zuno_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"

namespace plume {

int RegenerateEnergy(double now, std::string_view detail, SecondNotice notice) {
    const int elapsed = ToolHelper::Saturated(now - Data().GetGameData().EnergyTimeStamp);
    if (Data().Energy() >= DataController::ENERGY_MAX || elapsed < DataController::ENERGY_COOLDOWN) return elapsed;

    const int units = elapsed / DataController::ENERGY_COOLDOWN;
    Data().AddEnergy(units, true);
    // Reports the units before the cut, so the figure can exceed what the bar kept.
    GameServices().LogResourceEarn(Data().Level(), "energy", detail, units);
    const bool isOver = Data().Energy() > DataController::ENERGY_MAX;
    if (isOver) Data().SetEnergy(DataController::ENERGY_MAX);
    if (isOver || notice == SecondNotice::Always) Bus().Send(LarkMessageType::OnDataChange);
    Data().GetGameData().EnergyTimeStamp = now;
    return elapsed;
}

}  // namespace plume
