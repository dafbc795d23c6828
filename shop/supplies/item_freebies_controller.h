#pragma once

#include "foundation/data/table_rows.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "widgets/buttons.h"

namespace plume {

/// One slot of the six-item list: a few of one item, for gems or for a video each.
class ItemFreebiesElement : public Component {
public:
    int slot = 0;
    /// The placement of a slot that is paid for with videos.
    std::string adsName;
    Ref<Image> itemIcon;
    Ref<Label> itemName;
    Ref<Label> amountLeft;
    /// Marks an item that an order asks for.
    Ref<Node> neededMark;
    /// A slot has either the first of these, or the other two.
    Ref<ui::GlossyButton> gemButton;
    Ref<RewardedButton> video;
    Ref<Node> soldOutButton;
    ShopItemConfig itemData;

    void Init(const ShopItemConfig& row);
    void SetUpData() const;
    void OnClickPurchaseBtn() const;
    void ClickWatchAd();
    void OnClickInfoBtn() const;
    void ResetAdsCoolDown() const;

private:
    static int Stock(int slot, const ShopItemConfig& row);
    /// Needs no cell, which may be gone by the time a video pays.
    static void ShowReward(int slot, const ShopItemConfig& row);
};

/// The shop's six-item list, and the two ways of having it drawn again before its time.
class ItemFreebiesController : public Component {
public:
    static constexpr int kRefreshPrice = 20;

    static void Build(Node& list);
    static bool IsActiveTypeItemsContainsType_ID(const std::vector<int>& list, int type);
    static bool IsActiveTypeItemsContains_ID(const std::vector<ShopItemConfig>& list, const std::string& id);

    std::vector<Ref<ItemFreebiesElement>> itemElements;
    std::string adsName = "Ad_ShopRefresh";
    Ref<RewardedButton> video;
    Ref<Label> refreshQuotaLeft;
    /// Tells when the list is drawn again: the hours of the draws, or the time left while the countdown runs.
    Ref<Label> clockTimeCountdownText;

    void GenerateItems();
    void SetUpData() const;
    void OnClickRefreshItemList();
    void ClickWatchAd();
    void RefreshItemList();
    /// Draws the list again when its clock runs out. Unless this is started, an open shop keeps what it shows.
    Routine ClockTimeCountdown();
    /// Brings the refresh button up to date shortly after its cooldown.
    Routine AdsCountDown() const;

private:
    void OnStart() override;
};

}  // namespace plume
