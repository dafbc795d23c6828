#pragma once

#include <string_view>

namespace plume {

class Script;

/// Registers every tutorial under "Tutorials/" and its id, which is where `StartTutorial` looks for it.
void RegisterTutorials();

// For the files in `scripts/`.

void RegisterTutorial(std::string_view id, void (*write)(Script&));
/// The way through the first three levels.
void RegisterOpening();
void RegisterBoardLessons();
void RegisterRestaurantLessons();

}  // namespace plume
