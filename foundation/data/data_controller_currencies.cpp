/*
 * Keeps the currency balances and the spell of unlimited energy in the loaded game data. Additions
 * pass through `Sum`, which stops at the limits of an `int`, and then through the setters.
 * Unlimited energy is a length and a starting stamp, compared with the clock whenever someone
 * asks.
 */
#include <algorithm>

#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

int Sum(double amount, double change) {
    return ToolHelper::Saturated(amount + change);
}

}  // namespace

// The reference points into a vector, so a later call that adds an entry may leave it dangling.
Collectible& DataController::GetCollectibleById(int id) {
    std::vector<Collectible>& collectibles = GetGameData().collectibles;
    Collectible* found = FindBy(collectibles, &Collectible::id, id);
    return found != nullptr ? *found : collectibles.emplace_back(Collectible{.id = id});
}

void DataController::AddGold(int value) {
    SetGold(Sum(Gold(), value));
}

void DataController::AddGem(int value) {
    SetGem(Sum(Gem(), value));
}

void DataController::SetEnergy(int value) {
    // Must run before the new amount is stored, as it needs the old one. Below a full bar the
    // stamp stays, so further spending does not restart the wait.
    if (value < ENERGY_MAX && Energy() == ENERGY_MAX)
        GetGameData().EnergyTimeStamp = ToolHelper::ConvertToUnixTimeNow();
    GetCollectibleById(Collectible::kEnergy).amount = value;
}

void DataController::AddEnergy(int value, bool UpdateUI) {
    // Zeroing the value here also skips the mission credit at the end.
    if (value < 0 && IsUnlimitedEnergy()) value = 0;
    SetEnergy(Sum(Energy(), value));
    if (UpdateUI) Bus().Send(LarkMessageType::OnDataChange);
    if (value < 0) DailyMissions().OnAddDailyMissionsDataValue(mission::kSpendEnergy);
}

bool DataController::IsUnlimitedEnergy() {
    return UnlimitedEnergyDuration() > CalculateTimePassUnlimitedEnergy();
}

int DataController::CalculateTimePassUnlimitedEnergy() {
    // A stamp that lies ahead of the clock counts as no time passed.
    return std::max(0, ToolHelper::Saturated(ToolHelper::ConvertToUnixTimeNow() - UnlimitedEnergyTimeStamp()));
}

void DataController::SetUnlimitedEnergyDuration(int seconds) {
    GetGameData().unlimitedEnergyTime = std::max(0, seconds);
}

void DataController::AddUnlimitedEnergy(int minutes) {
    // Time that ran out while nobody was counting must not eat into the new minutes.
    const int left = std::max(0, UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy());
    // With 200 of 600 seconds used, 5 more minutes give 400 + 300 = 700, counted from the new
    // stamp. Multiplying by 60.0 keeps large values from overflowing.
    SetUnlimitedEnergyDuration(Sum(left, minutes * 60.0));
    SetUnlimitedEnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow());
}

}  // namespace plume
