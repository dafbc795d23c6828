#pragma once

#include <string>

/// The starter offer sells two packs: the first for its lifetime from when the offer was first shown, and then the
/// second on a countdown that repeats, until either is bought. Each has a second form, which the A/B table chooses.
namespace plume::starter_offer {

/// From level 4, until either pack is bought.
bool IsStarterPackActive();
/// 0 or 1.
int GetActivePack();
std::string PackName(int pack);
/// By how much the active pack is cheaper than its goods.
int PercentOff();

/// Starts both packs' lifetimes, unless they were started before.
void StampFirstShowing();
/// Seconds until the active pack's countdown next runs out; 0 for a pack without a lifetime.
double SecondsLeft();

}  // namespace plume::starter_offer
