#pragma once

#include <optional>

#include "engine/core/scenes.h"
#include "foundation/data/pack.h"

/// What the timed offers have in common.
namespace plume::offer {

/// Opens an offer's pop-up and sets the pop-up flag. The action runs once the player has closed it.
void Open(const Template& popup, Action callbackWhenClose);
/// Whether a "should_open_…" preference asks for its offer to open by itself. It asks only once.
bool TakeRequest(std::string_view key);

/// In the restaurant, until the daily missions have been explained, a lesson that is due starts in place of an offer.
/// These start one and say whether they did: the first tries only that lesson, the second all of them.
bool YieldsToMissionsLesson();
bool YieldsToAnyLesson();

/// The piggy bank and the daily offers come with this level.
inline constexpr int kRegularOffersLevel = 6;
/// Their buttons are there already when the level before has no orders left, since the level-up is about to happen.
/// The restaurant has buttons of its own, and shows none on the top bar.
bool IsRegularButtonDue(bool isOnTopBar);

/// The pack on sale under that name, unless it has fewer entries than its view shows.
std::optional<Pack> PackWith(std::string_view packName, size_t entries);

// Stamps of the local clock.

double NextMidnight();
double NextNoonOrMidnight();
double SecondsUntil(double stamp);

}  // namespace plume::offer
