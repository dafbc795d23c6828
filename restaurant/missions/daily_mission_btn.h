#pragma once

#include "engine/core/scenes.h"

namespace plume {

/// Opens the daily missions, and carries a dot while something can be claimed.
class DailyMissionBtn : public Component {
public:
    static DailyMissionBtn& Build(Node& parent);

    Ref<Node> goNotification;
    Template panelPrefab{"DailyMissionPanelController"};
    /// The board's copy, which the restaurant has no use for.
    bool IsOnTopBar = false;

    void SetActiveNotification(bool active) const;
    void OnBtnClick() const;

private:
    void OnCreate() override;
};

}  // namespace plume
