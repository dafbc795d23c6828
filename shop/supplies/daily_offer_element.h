#pragma once

#include "engine/text/label.h"
#include "foundation/messaging/message.h"

namespace plume {

/// The preferences that hold the day of the year on which each daily offer was last taken. An offer that is paid for
/// with a video has a placement of the same name.
namespace daily_offer {
inline constexpr std::string_view kGemBox = "Get_Free";
inline constexpr std::string_view kEnergyChest = "Ad_EnergyChest";
inline constexpr std::string_view kExtraEnergyChest = "Ad_EnergyChest_1";
inline constexpr std::string_view kSecondEnergyChest = "Ad_EnergyChest_2_22";
inline constexpr std::string_view kThirdEnergyChest = "Ad_EnergyChest_2_23";

/// Taking it is a daily mission.
inline constexpr const char* kGemBoxItem = "205_7_2";
}  // namespace daily_offer

/// One of the shop's daily supplies: an item that can be taken once a day, free, for coins or for a video. While there
/// is no video to be had, gems stand in for it.
class DailyOfferElement : public Component, public IMessageHandle {
public:
    enum class Price { Free, Coins, Video };
    static constexpr int kCoinPrice = 500;
    static constexpr int kGemPrice = 10;

    static Node& Build(Node& shelf, std::string_view adsName, const std::string& itemId, Price price);
    /// It was not taken today.
    static bool IsOfferActive(std::string_view adsName);

    std::string adsName;
    std::string itemId;
    bool isAdsReward = false;
    Ref<Node> claimBtn;
    Ref<Node> disableBtn;
    /// On video cells only.
    Ref<Node> gemBtn;
    Ref<Label> countDownText;

    void SetUpData() const;
    void OnClickFreeBtn() const;
    void OnClickCoinBtn(int cost) const;
    void ClickWatchAd() const;
    void OnBtnGemClick() const;
    void OnClickInfoBtn() const;
    void Handle(const Message& /*message*/) override { ShowClaimButton(); }

private:
    void OnStart() override;
    void ShowClaimButton() const;
    /// Needs no cell, which may be gone by the time a video pays.
    static void Claim(const std::string& adsName, const std::string& itemId);
};

}  // namespace plume
