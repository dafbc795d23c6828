#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Explains the daily tasks. The first time it closes, a tutorial points the daily card out.
class InfoDailyTaskController : public PopupController {
public:
    static Node& Build(Node& parent);

    /// The tutorial's id.
    std::string Tutorial = "tut_dailyTask_2";

    void OnHide();
};

}  // namespace plume
