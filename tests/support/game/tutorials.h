#pragma once

#include <string>

namespace plume {

class Driver;

/// If a tutorial is showing, does the one thing that it points at, or gives it a moment to point. False when none is
/// showing, as while it waits for a pop-up or the skin chooser to be closed: `while (FollowTutorial(driver)) {}`.
bool FollowTutorial(Driver& driver);

/// The name of the step that is waiting for the player, which is the text key of its line; empty when none is.
std::string WaitingTutorialStep();

}  // namespace plume
