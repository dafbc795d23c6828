#pragma once

#include <array>

#include "foundation/messaging/message.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// The shop: gems, coins and items behind three tabs. It chooses which section and which daily supplies show, keeps its
/// own counters, and decides what follows a visit in which nothing was bought. The cells do the selling.
class ShopPanelController : public PopupController, public IMessageHandle {
public:
    enum Section { kGems, kCoins, kItems };

    static ShopPanelController& Spawn(std::string_view focusRegion);
    static Node& Build(Node& parent);
    /// Has the pictures and letters of its first screen made ready, so that opening it costs no frame.
    static void Preload();
    /// The player bought or claimed something, so no offer follows the open shop, if there is one.
    static void NotePurchase();
    static bool IsSpecialItemUnlock();

    std::array<Ref<Node>, 3> shopElements;
    Ref<ui::Tabs> tabs;
    Ref<ScrollView> gemScroll;
    /// Groups of bundles. The first is on sale at every level.
    std::array<Ref<Node>, 3> bundlePacks;
    /// The daily pack strip.
    Ref<Node> starterPack;
    /// The daily supplies of the early, middle and late levels.
    Ref<Node> DailySupplies0;
    Ref<Node> DailySupplies1;
    Ref<Node> DailySupplies2;
    /// The energy chests of the last two, which take each other's place as they are claimed.
    Ref<Node> DailySupplies1_21;
    Ref<Node> DailySupplies1_22;
    Ref<Node> DailySupplies2_21;
    Ref<Node> DailySupplies2_22;
    Ref<Node> DailySupplies2_23;
    /// Shown until today's gem box is taken.
    std::vector<Ref<Node>> pigNotification;
    Ref<Image> energyIcon;
    std::array<std::string_view, 2> imageEneryIcons{"icon_Energy", "ui_unlimited_energy"};
    Ref<Label> rubyText;
    Ref<Label> coinText;
    Ref<Label> energyText;
    /// Two copies of the time left until midnight: on the daily supplies, and on the free gems, which midnight renews.
    Ref<Label> txtDailyCountdown;
    Ref<Label> txtDailyCountdown2;

    std::string focusRegion;
    /// Whether closing may lead on to the relax corner.
    bool actionAfterClose = true;

    /// Any name but those in `foundation/ui/offers.h` changes nothing.
    void ChooseShopElement(std::string_view shopName) const;
    void OnTabClick(int ID) const;
    void SetUpDailySupplies() const;
    void CheckPigNotification() const;
    void UpdateTextResource() const;
    void Handle(const Message& /*message*/) override { UpdateTextResource(); }
    void OnClickClose();

private:
    void OnStart() override;
    /// Notes what the visit may change, and sets the shop up a frame later.
    Routine Open();
    void OnUpdate() override;
    /// Ends at midnight, leaving its last text in place.
    Routine MidnightCountdown() const;
    /// Brings back at midnight a daily pack strip that had nothing left to show.
    Routine StarterPackCountdown() const;
    void ClosePanel();
    void FollowIdleVisit(bool endedAtGems);

    /// As they stood when the shop opened.
    int currentGem = 0;
    int currentItemInQueue = 0;
    /// The game time at which the counters were last written.
    double timeStamp = 0;
};

}  // namespace plume
