/*
 * Checks the level every frame and starts the tutorial when it is exactly 3; past that level it
 * keeps waiting.
 */
#include "restaurant/orders/decor_task_item.h"

#include "foundation/data/data_controller.h"
#include "foundation/ui/tutorial_starter.h"

namespace plume {

Routine DecorTaskItem::WaitForLevel() const {
    constexpr int kTutorialLevel = 3;
    while (Data().Level() != kTutorialLevel) co_await NextFrame();
    StartTutorialOnce(_tutorialPanel);
}

}  // namespace plume
