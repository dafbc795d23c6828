/*
 * Decides once, at the start, whether its node shows; without a `DataController` the node stays as
 * it was.
 */
#include "foundation/ui/behaviours/unlock_with_task.h"

#include "foundation/data/data_controller.h"

namespace plume {

void UnlockWithTask::OnStart() {
    DataController* data = DataController::TryInstance();
    if (data != nullptr) node().SetActive(WithLevel ? data->Level() >= Level : data->IsDoneTask(taskId));
}

}  // namespace plume
