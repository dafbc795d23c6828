#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Asks before the account and the progress are deleted.
class ClearAllDataController : public PopupController {
public:
    static Node& Build(Node& parent);

    void OnClickNo() const {
        constexpr float kCloseSeconds = 0.4f;
        popup->Close(kCloseSeconds);
    }
};

}  // namespace plume
