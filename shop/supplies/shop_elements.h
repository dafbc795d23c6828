#pragma once

#include "foundation/ui/ads/rewarded_video.h"

/// The shop's cells that always offer the same thing.
namespace plume {

/// Sells a box for coins, at a price that rises with every one bought.
class BoxesShopElement : public Component {
public:
    static constexpr int kPriceStep = 15;

    /// Adds nothing for a box that is not in the item table.
    static void Build(Node& shelf, const std::string& boxId);

    std::string boxId;
    Ref<Label> costText;

    void SetUpData() const { costText->SetText(Price()); }
    void OnClickPurchaseBtn() const;

private:
    void OnCreate() override { SetUpData(); }
    std::string CountKey() const { return "box_shop_timestamp" + boxId; }
    int Price() const;
};

/// Sells a fixed heap of coins for gems.
class CashPackController : public Component {
public:
    static void Build(Node& shelf, int cost, int reward, std::string_view picture);

    int cost = 0;
    int reward = 0;
    /// Where the coins fly from.
    Ref<Node> icon;

    void OnBtnBuyClick() const;
};

/// What a video cell pays: a number, drawn anew after each claim, of gems, coins or one item.
struct VideoReward {
    std::string adsName;
    /// "Gem", "Coin" or an item id.
    std::string itemId;
    int rewardValueMin = 1;
    /// Not included.
    int rewardValueMax = 2;

    /// The number on offer, which is drawn if there is none yet.
    int Value() const;
    void RewardValueReset() const;
    void Grant() const;
};

/// Pays its reward for a video.
class GemCoinShopElement : public Component {
public:
    static void Build(Node& list, const VideoReward& reward, const std::string& titleKey, std::string_view picture);

    VideoReward reward;
    Ref<RewardedButton> video;
    Ref<Label> rewardValueText;
    Ref<Label> freeQuotaLeft;
    Ref<Node> quotaBadge;

    void SetUpData() const;
    void ClickWatchAd();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AwaitNextMidnight();

    /// The stamp at which the cooldown ends and a new number is drawn.
    double newDayAt_ = 0;
};

/// Sells one row of "Item_To_Sell_Data" for gems.
class ItemToSellElement : public Component {
public:
    /// Adds nothing when the table has no sound row `stt`.
    static void Build(Node& shelf, int stt);

    Ref<Node> goItem;
    Ref<Label> txtPrice;
    std::string itemId;
    int price = 0;

    void SetUpData(int stt);
    void OnBtnGemClick() const;
    void OnClickInfoBtn() const;
};

/// Makes its node's label a word in the player's language followed by a fixed text.
class DetailsShopLocalize : public Component {
public:
    std::string nameLocalize;
    std::string staticName;

private:
    void OnCreate() override { node().Get<Label>()->SetText(Translate(nameLocalize) + " " + staticName); }
};

}  // namespace plume
