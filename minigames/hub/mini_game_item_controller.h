#pragma once

#include "minigames/mini_level_data.h"
#include "widgets/buttons.h"
#include "widgets/indicators.h"

namespace plume {

/// One reward that a box can hold.
class MiniGameRewardController : public Component {
public:
    std::string key;
    std::string quantity;
    Ref<Label> txtQuantity;
};

/// An entry of the hub: a level's card, or the box that a range of levels earns.
class MiniGameItemController : public Component {
public:
    static Node& Build(Node& parent);

    MiniLevelData record;
    TypeOfMiniGame typeOfMiniGame = TypeOfMiniGame::normal;
    Ref<Label> txtTitle;
    Ref<Image> imgContain;
    std::string_view sprContainLock = "inset";
    std::string_view sprContainOpen = "card";

    Ref<Node> typeGameGroup;
    Ref<Image> imgGameBG;
    std::string_view sprImgGameBGLock = "rounded";
    std::string_view sprImgGameBGOpen = "inset";
    Ref<Image> imgGame;
    Ref<Node> imgLock;
    Ref<Node> goClear;
    /// The mark of the card's game, until it is won.
    Ref<Image> goNotDoneYet;
    Ref<Label> goLock;
    Ref<Node> goDoneLevel;
    Ref<Node> btnPlay;
    Ref<ui::GlossyButton> btnWatchAdsToReplay;
    Ref<Node> btnGray;

    Ref<Node> typeRewardGroup;
    std::vector<Ref<MiniGameRewardController>> listMiniGameReward;
    Ref<Node> goClaimed;
    Ref<Node> goRewardNotDoneYet;
    Ref<Image> imgProgress;
    Ref<Label> txtProgress;
    Ref<Node> btnClaimGray;
    Ref<Node> btnClaim;
    Ref<Node> goCollectDone;

    void SetupData(size_t index, TypeOfMiniGame type);
    /// A level to win, or a box to claim.
    bool AwaitsPlayer() const { return (typeGameGroup->IsActive() ? btnPlay : btnClaim)->IsActive(); }

    void OnClick_Play() const;
    void OnClick_PlayWithAds() const;
    void OnClick_ClaimReward();

private:
    void OnUpdate() override;
    void ShowCard(int level);
    void ShowRewards() const;
    void ShowBoxProgress() const;
    /// From 0 to 1.
    float ShareWon() const;
    void Pay(const KeyValue& reward) const;
};

}  // namespace plume
