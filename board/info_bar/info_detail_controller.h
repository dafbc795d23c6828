#pragma once

#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "foundation/data/ingame_item_data.h"
#include "foundation/time/timer.h"

namespace plume {

class IItem;
class Label;

/// The strip under the board that describes the selected item and offers everything that can be done with it.
class InfoDetailController : public Component, public ITimer {
public:
    /// Shows that record, or the introduction for none.
    void SetUpData(ItemPtr record);
    /// Rebuilds the bar if that is the record it shows.
    void ReSetUpData(const ItemPtr& record);
    void ResetData();
    void CheckResetWhenDestroyItemFinishTask(std::string_view instanceID);
    /// Leaves the bar to the cooking panel.
    void HideAllInfo();
    void HideAllButton();
    /// Draws the eye to the speed-up button.
    void DoEffectBtnRecharge();
    void OnTick() override;
    void UpdateRechageTime();
    /// Greys the recharge video's button for three minutes after the last such video.
    void DoCheckSpeedUpAds();

    // The buttons. Tutorials press them too; one that does not apply to the item shown does nothing.

    void OnBtnInfoClick() const;
    void OnBtnSellClick() { OnBtnConfirmSellClick(); }
    void OnBtnConfirmSellClick();
    void OnBtnUndoSellClick();
    void OnBtnRemoveClick();
    void OnBtnUseType4Click() const;
    void OnBtnUnlockClick();
    void OnBtnBtnOpenChestClick();
    void OnClickBtnRechargeOrBtnSpeedUp();
    void OnBtnUnlockBubbleAdsClick() const;
    void OnClickUnlockLuckyGift() const;
    void OnBtnSpeedAdsClick() const;
    static void NotEnoughGem();

    /// The record shown, or null.
    ItemPtr iid;
    /// The gem prices of the speed-up and of the unlock button.
    int Cost = 0;
    int UnlockCost = 0;
    /// What the sale that can still be undone has paid.
    int CoinSell = 0;
    /// While set, the tick leaves a producer's price alone.
    bool isDoingTut = false;

    Ref<Node> Info;
    Ref<Node> IntroduceText;
    Ref<Node> UndoSell;
    Ref<Label> txtInfoName;
    Ref<Label> txtInfoDes;

    Ref<Node> BtnInfoDetail;
    /// The first sells producers and warns by its colour; the second sells everything else.
    Ref<Node> BtnSell;
    Ref<Node> BtnSell2;
    Ref<Node> BtnUndo;
    Ref<Node> BtnRemove;
    Ref<Node> BtnUseType4;
    Ref<Node> BtnOpenChest;
    Ref<Node> btnUnlock;
    Ref<Node> btnUnlockBubbleAds;
    Ref<Node> btnUnlockLuckyGifGem;
    Ref<Node> BtnAdsUnlockLuckyGift;
    Ref<Node> btnRechargeOrSpeedUp;
    Ref<Node> btnRechargeAds;

    Ref<Label> txtSellPreice;
    Ref<Label> txtSellPreice1;
    Ref<Label> txtUndoCost;
    Ref<Label> txtOpenTime;
    Ref<Label> txtUnlockCost;
    Ref<Label> txtbtnUnlockCooldown;
    Ref<Label> bubbleAdsCountDownText;
    Ref<Label> txtUnlockLuckyGiftCost;
    Ref<Label> txtAdsUnlockLuckyGiftCountDown;
    Ref<Label> txtSpeedUpCost;
    Ref<Label> txtBtnSpeedUpTitle;
    Ref<Label> txtSpeedUpAdsCooldown;

private:
    void OnCreate() override;

    // Each of these offers the buttons for one status, and answers what the description says about it.
    std::string ShowCobweb();
    void ShowLuckyGift();
    std::string ShowBubble();
    std::string ShowPlainItem(std::string description);

    void ShowBubbleTime() const;
    void ShowChestTime() const;
    void ShowSpeedUpPrice(int price);
    void OfferRecharge(int price, const char* titleKey);
    /// Offers the placement's video beside the gem button, or the gem button alone when none can show.
    void SetupBtnAds(std::string_view placement);
    void SetUpBtnNoAds(std::string_view placement);
    void OfferSaleOrRemoval();
    void GateSpeedUp();
    void SetActiveBtnRechargeOrSpeedUp(bool active);
    void SetActiveBtnRechargeAds(bool active);
    /// Hides the other buttons; one that was showing already is punched.
    static void ShowAlone(Node& button, Tween& punch);

    /// The view of the record shown; null when there is none, or the item has left the board.
    IItem* ShownView() const;
    static void TakeOffBoard(const ItemPtr& record);
    /// The bubble shown does not burst while the video plays.
    void WatchForBubble(const char* placement, const Action& onReward) const;
    // The rewards of the recharge, the bubble and the lucky gift.
    static void OnEarnReward(const ItemPtr& producer);
    static void OnEarnReward1(const ItemPtr& bubble);
    static void OnEarnLuckyGift(const ItemPtr& gift, bool isAdsUnlockLuckyGift);

    const ItemDataBase* idb = nullptr;
    Tween speedUpPunch_;
    Tween videoPunch_;
};

/// The bar, and the cooking panel that shares its place.
InfoDetailController& BuildInfoBar(Node& slot);

}  // namespace plume
