#pragma once

#include <string_view>

namespace plume {

/// Creates the tutorial that the app has registered under "Tutorials/" and the id, if there is one.
void StartTutorial(std::string_view id);

/// The rule of nearly every tutorial: unless it was shown before, records it as done and starts it. It is recorded at
/// once so that one which is interrupted never repeats. True when it was due.
bool StartTutorialOnce(std::string_view id);

}  // namespace plume
