/*
 * Starts tutorials by id, either on each request or only once per id.
 */
#include "foundation/ui/tutorial_starter.h"

#include "engine/core/scenes.h"
#include "foundation/data/data_controller.h"

namespace plume {

void StartTutorial(std::string_view id) {
    if (const Template tutorial("Tutorials/" + std::string(id)); tutorial) tutorial.Instantiate();
}

bool StartTutorialOnce(std::string_view id) {
    if (Data().IsDoneTutorial(id)) return false;
    // Recorded even if no template matches the id; the result is still true.
    Data().AddDoneTutorial(id);
    StartTutorial(id);
    return true;
}

}  // namespace plume
