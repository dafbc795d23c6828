#pragma once

#include "engine/core/node.h"

namespace plume {

class Image;
class Label;
struct DailyMissionsData;
struct KeyValue;

/// One mission in the panel: its progress, its reward, and a button that claims it or leads to where it is done.
class DailyMissionUIItem : public Component {
public:
    /// What a mission that is still to be claimed shows, and what a claimed one does.
    Ref<Node> goInfo;
    Ref<Node> goClaimed;
    Ref<Node> btnClaim;
    Ref<Node> btnFind;
    Ref<Image> imgIcon;
    Ref<Image> imgReward;
    Ref<Image> imgProgress;
    Ref<Label> txtName;
    Ref<Label> txtReward;
    Ref<Label> txtCount;
    int ID = 0;
    const DailyMissionsData* data = nullptr;

    void SetUpData();
    void OnBtnClaimClick();
    void OnBtnFindClick() const;

private:
    int Progress() const;
    void Pay(const KeyValue& reward) const;
};

}  // namespace plume
