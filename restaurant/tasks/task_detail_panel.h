#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

struct GameTask;

/// Shows one order over the furniture that it renovates, and serves it there, from the saved board.
class TaskDetailPanel : public PopupController {
public:
    static Node& Build(Node& parent);
    static TaskDetailPanel& Spawn(const GameTask& task);

    Ref<Label> unlockDescription;
    Ref<Button> claimBtn;
    Ref<Button> playBtn;
    Ref<Button> closeBtn;
    Ref<Node> levelCondition;
    /// The holders of the requirement cells and of the reward cells.
    Ref<Node> conditions;
    Ref<Node> rewards;
    Template removeAdsPopUpPrefab{"RemoveAdsPopup"};
    /// A row of the order table.
    const GameTask* task = nullptr;

    void Init(const GameTask& order);
    void OnClickClaim() { StartRoutine(DelayClaimReward()); }
    void OnClickPlay();
    void OnClickClose();
    /// Serves and pays the order at once, and renovates a second later. It does so once, and only while it can.
    Routine DelayClaimReward();

private:
    /// True when the order can be served.
    bool ShowButtons() const;
    void FitRewards() const;
    /// Moves the panel off the furniture of `funitureId`, if it would hide it.
    void KeepInView(std::string_view funitureId);
    /// To the foot of the screen, when that hides less of what lies in `canvasRect`.
    void StandClearOf(const Rect& canvasRect);
    void Serve() const;
    void PayRewards() const;
    void ShowWhatFollows() const;
};

}  // namespace plume
