#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Asks before the account and the progress are deleted.
class ClearAllDataController : public PopupController {
public:
    static Node& Build(Node& parent);

    /// Unlike most pop-ups, it goes on the game's time.
    void OnClickNo() const {
        constexpr double kCloseSeconds = 0.4;
        if (popup->Disappear()) popup->node().DestroyAfter(Seconds(kCloseSeconds));
    }
};

}  // namespace plume
