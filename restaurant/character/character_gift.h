#pragma once

#include <string>

#include "engine/core/node.h"

namespace plume {

/// The bubble over the restaurant's character that trades a video for a lucky gift.
class CharacterGift : public Component {
public:
    static constexpr int kGiftFromLevel = 5;

    virtual void OnClickFreeGift();
    /// Tells of a viewed ad once its prize was paid; a video closed sooner, or without a prize, tells nothing.
    void OnAdsClose();

    std::string adsName = "Ad_Luckygift_Map";
    Ref<Node> giftPopUp;
    Ref<Node> giftIconPopUp;
    /// The prize for the video now closing has been paid.
    bool hasClaimReward = false;

protected:
    /// Decides when the gift shows, for as long as the scene lasts.
    virtual Routine Run();
    /// Whether the gift may show now. The first time it may, that is reported.
    bool TryOffer();

private:
    void OnStart() override { StartRoutine(Run()); }
    /// Pays a moment later. Needs nothing of the bubble, which may be gone before the video ends.
    static void OnRewardGift(Ref<CharacterGift> gift, const std::string& placement);

    bool hasReportedOffer_ = false;
};

/// The tip of the bubble's tail lies at the middle of `parent`.
CharacterGift& BuildCharacterGift(Node& parent);

}  // namespace plume
