/*
 * Closes the popup over a quarter of a second and starts the tutorial when ClosePopup returns
 * true.
 */
#include "restaurant/daily_tasks/info_daily_task_controller.h"

#include "foundation/ui/tutorial_starter.h"

namespace plume {

void InfoDailyTaskController::OnHide() {
    constexpr float kCloseSeconds = 0.25f;
    if (ClosePopup(kCloseSeconds)) StartTutorialOnce(Tutorial);
}

}  // namespace plume
