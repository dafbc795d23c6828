#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Tells the player that the store has a newer version.
class UpdateVersionPanel : public PopupController {
public:
    static Node& Build(Node& parent);

    Ref<Node> buttonX;

    /// With `canDisable` the update is obligatory: the pop-up loses its close button.
    void Init(bool canDisable) const;
    static void OnClickNewVersion();
    void OnHide();
};

/// Writes the app's version into the label on its node.
class VersionText : public Component {
public:
    /// "Ver 1.4.2".
    static std::string Version();

private:
    void OnStart() override;
};

}  // namespace plume
