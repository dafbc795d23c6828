#pragma once

namespace plume {

/// Tells analytics, when they have changed, the days since the first visit to the board, the days on which the player
/// came, and the player's class.
void ReportUserProperties();

}  // namespace plume
