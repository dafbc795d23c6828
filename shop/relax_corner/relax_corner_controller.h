#pragma once

#include "engine/animation/tween.h"
#include "foundation/data/pack.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// One step of the ladder.
class RelaxRewardElement : public Component {
public:
    Ref<Node> tickIcon;
    Ref<Label> rewardAmount;
    Ref<Image> rewardIcon;
    Ref<Image> background;
    Ref<Image> indexBackground;

    /// Shows the pack's first entry. `stepsAhead` is 0 for the step that the next video pays, and less for a paid one.
    void Init(const Pack& pack, int stepsAhead) const;
};

/// The ladder of videos that starts again every day, with a pack that completes it at once.
class RelaxCornerController : public PopupController {
public:
    static Node& Build(Node& parent);

    /// The watch button, with the waiting states that it turns into.
    Ref<Node> watchAdsBtn;
    Ref<Node> comebackLateMessage;
    /// Missing while its pack cannot be sold.
    Ref<ui::GlossyButton> btnBuyAll;
    Ref<Label> countDownText;
    /// Runs from the first step's number to the last one's.
    Ref<Image> progressBar;
    Ref<ScrollView> rewardScroll;
    std::vector<Ref<RelaxRewardElement>> activeElements;
    std::vector<Pack> rewardsData;

    void ClickWatchAd();
    /// The buy-all pack has just been granted.
    void BTN_BuyAllClick();
    void OnClickClose() { ClosePopup(); }

private:
    void OnCreate() override;
    void Init();
    void FillSteps() const;
    float ShareClimbed() const;
    void ScrollToStep(bool glides) const;

    double midnight_ = 0;
    Tween barMove_;
};

}  // namespace plume
