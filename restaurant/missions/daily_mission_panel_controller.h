#pragma once

#include <array>
#include <vector>

#include "foundation/time/timer.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class DailyMissionUIItem;
class Image;

/// Lists today's missions under a bar of chests, one for every two missions claimed.
class DailyMissionPanelController : public PopupController, public ITimer {
public:
    /// What each chest holds, in the order they open.
    static constexpr std::array kChestRewards{"209_4_1", "203_7_1", "201_7_1", "205_7_1", "209_4_2"};

    static Node& Build(Node& parent);

    Ref<Label> txtTimeCOuntDown;
    /// In the order of the missions' table, wherever they stand in the list.
    std::vector<Ref<DailyMissionUIItem>> DailyMissionUIItems;
    Ref<Image> imgBar;
    /// For each chest: its closed form, its tick, and the open form that is its button.
    std::vector<Ref<Node>> List1;
    std::vector<Ref<Node>> ListTick;
    std::vector<Ref<Node>> ListCanClaim;

    void SetUpData() const;
    void CheckDailyMissionMileStone() const;
    void OnTick() override;
    void OnHide();
    /// `ID` counts the chests from 1. Only the one that is open pays.
    void OnMilestoneRewardClick(int ID) const;

private:
    void OnCreate() override;
};

}  // namespace plume
