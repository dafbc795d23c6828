#pragma once

namespace plume {

/// From now until the app quits, the restaurant opens no offer by itself when it is loaded. Call it after `Launch`.
/// (The starter pack still follows the skin chooser of a level-up.)
void KeepOffersQuiet();

/// Gives the furniture of every level below that one the skin that its level-up would have.
void RenovateBelow(int level);

/// Makes the loaded game that of a player at that level with no order left and every level below it renovated,
/// past the first lessons of the restaurant and the board.
void BecomePlayerAt(int level);

}  // namespace plume
