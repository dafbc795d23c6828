/*
 * Runs a visit to the shop from Spawn to ClosePanel. Opening notes the gems and the item queue,
 * waits a frame, then hides the grid and the banner ads, picks the tab and supplies, and starts
 * two routines that wait for midnight. Meanwhile the counters are rewritten on data messages and
 * on a timer. Closing shows the grid again, unsubscribes, and compares the noted counts to decide
 * whether another offer follows.
 */
#include "shop/panel/shop_panel_controller.h"

#include "bridges/ads_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "shop/daily_pack/starter_pack_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/relax_corner/relax_corner_icon.h"
#include "shop/supplies/daily_offer_element.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr int kSecondSuppliesLevel = 14;
constexpr int kThirdSuppliesLevel = 32;
constexpr float kCloseSeconds = 0.25f;
constexpr double kFollowUpSeconds = 0.24;

}  // namespace

ShopPanelController& ShopPanelController::Spawn(std::string_view focusRegion) {
    auto& shop = OpenPopup<ShopPanelController>(Template("ShopPanelController"));
    // Set after the pop-up exists, yet in time, because Open reads it only after waiting a frame.
    shop.focusRegion = focusRegion;
    return shop;
}

void ShopPanelController::NotePurchase() {
    // Open sets this flag to true, so it has to be cleared after that. It holds back only
    // OpenAfterShop; FollowIdleVisit is decided by the gem and queue counts.
    if (auto* shop = FindByType<ShopPanelController>()) shop->actionAfterClose = false;
}

bool ShopPanelController::IsSpecialItemUnlock() {
    return Data().IsDoneTask("0_1_3");
}

void ShopPanelController::OnStart() {
    StartRoutine(Open());
}

Routine ShopPanelController::Open() {
    actionAfterClose = true;
    // Noted before the frame's wait, so that whatever changes from here on counts against an idle
    // visit.
    currentGem = Data().Gem();
    currentItemInQueue = Data().CountItemInQueue();
    co_await NextFrame();
    // Closed in the frame it opened: the board it shows again must stay shown.
    if (IsClosing()) co_return;
    UIController::ShowGrid(false);
    // Falls back to gems for any other name. ChooseShopElement ignores names it does not know, and
    // as the sections are built hidden, none would show.
    ChooseShopElement(focusRegion == kCoinShop || focusRegion == kItemsShop ? focusRegion : kGemsShop);
    Ads().HideBannerAds();
    SetUpDailySupplies();
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    UpdateTextResource();
    StartRoutine(MidnightCountdown());
    CheckPigNotification();
    StartRoutine(StarterPackCountdown());
}

Routine ShopPanelController::MidnightCountdown() const {
    const DateTime midnight = DateTime::Now().Date().AddDays(1);
    // The time left is taken from the clock on each pass, so late wake-ups do not add up. Midnight
    // is fixed once, which is why the loop ends there instead of starting on the next day.
    for (double left = midnight - DateTime::Now(); left > 0; left = midnight - DateTime::Now()) {
        txtDailyCountdown->SetText(ui::ClockText(left));
        txtDailyCountdown2->SetText(txtDailyCountdown->GetText());
        co_await RealSeconds(1);
    }
}

Routine ShopPanelController::StarterPackCountdown() const {
    const DateTime midnight = DateTime::Now().Date().AddDays(1);
    while (DateTime::Now() < midnight) co_await RealSeconds(1);
    // A strip that is still showing is left alone; only a hidden one is shown and refreshed.
    if (!starterPack->IsActive()) starterPack->SetActive(true).Get<StarterPackController>()->PackUpdate();
}

void ShopPanelController::OnUpdate() {
    // Counts from the last write made here. Those made through Handle do not move timeStamp, so
    // they do not put off the next one.
    if (Time().GameTime() - timeStamp <= 1) return;
    timeStamp = Time().GameTime();
    UpdateTextResource();
}

void ShopPanelController::ChooseShopElement(std::string_view shopName) const {
    if (shopName == kGemsShop) OnTabClick(kGems);
    if (shopName == kCoinShop) OnTabClick(kCoins);
    if (shopName == kItemsShop) OnTabClick(kItems);
}

void ShopPanelController::OnTabClick(int ID) const {
    for (const Section section : {kGems, kCoins, kItems}) shopElements[section]->SetActive(section == ID);
    // Silently, because the tabs' onSelect leads back to this method.
    tabs->SelectSilently(ID);
    // Gems start from the top on each visit to the tab, while the other lists keep their place.
    if (ID == kGems) gemScroll->ScrollTo(0, false);
}

void ShopPanelController::SetUpDailySupplies() const {
    for (size_t group = 0; group < bundlePacks.size(); ++group) bundlePacks[group]->SetActive(group == 0);

    const int level = Data().Level();
    // The three ranges meet without overlap, so one shelf shows at any level: 13 gives the first,
    // 14 to 31 the second, 32 and up the third.
    DailySupplies0->SetActive(level < kSecondSuppliesLevel);
    DailySupplies1->SetActive(level >= kSecondSuppliesLevel && level < kThirdSuppliesLevel);
    DailySupplies2->SetActive(level >= kThirdSuppliesLevel);

    const bool tookFirst = !DailyOfferElement::IsOfferActive(daily_offer::kEnergyChest);
    // The second chest counts as taken only once the first is, so exactly one of the late shelf's
    // three chests shows. With the first taken and the second not, that is DailySupplies2_22. The
    // middle shelf has no third, so its second stays in place after it is claimed.
    const bool tookSecond = tookFirst && !DailyOfferElement::IsOfferActive(daily_offer::kSecondEnergyChest);
    DailySupplies1_21->SetActive(!tookFirst);
    DailySupplies1_22->SetActive(tookFirst);
    DailySupplies2_21->SetActive(!tookFirst);
    DailySupplies2_22->SetActive(tookFirst && !tookSecond);
    DailySupplies2_23->SetActive(tookSecond);
}

void ShopPanelController::CheckPigNotification() const {
    for (const Ref<Node>& mark : pigNotification) {
        if (mark) mark->SetActive(DailyOfferElement::IsOfferActive(daily_offer::kGemBox));
    }
}

void ShopPanelController::UpdateTextResource() const {
    rubyText->SetText(Data().Gem());
    coinText->SetText(Data().Gold());
    const bool isUnlimited = Data().IsUnlimitedEnergy();
    energyText->SetText(TopBarController::EnergyText());
    energyIcon->SetSprite(imageEneryIcons[isUnlimited ? 1 : 0]);
}

void ShopPanelController::OnClickClose() {
    if (ClosePopup(kCloseSeconds)) ClosePanel();
}

void ShopPanelController::ClosePanel() {
    UIController::ShowGrid(true);
    if (actionAfterClose) RelaxCornerIcon::OpenAfterShop();
    if (scenes::ActiveName() == "Decoration") {
        Ads().ShowBannerAds();
    } else if (const auto* orders = FindByType<NewTaskUIController>()) {
        orders->CheckSaleItem();
    }
    Bus().RemoveSubcriber(LarkMessageType::OnDataChange, *this);

    // Compares totals, not events: gems spent and regained to the same number still count as idle,
    // and coins are not looked at.
    if (Data().Gem() != currentGem || Data().CountItemInQueue() != currentItemInQueue || Data().inventoryShow) return;
    FollowIdleVisit(shopElements[kGems]->IsActive());
}

void ShopPanelController::FollowIdleVisit(bool endedAtGems) {
    if (auto* energy = FindByType<BuyEnergyController>()) {
        // The energy window goes first, and the relax corner gets its turn only without one and
        // from the gems tab. The delay runs on the target, not on the closing shop, and at 0.24
        // seconds is just under kCloseSeconds.
        energy->After(RealSeconds(kFollowUpSeconds), [energy] { energy->SetActionAfterClose(); });
    } else if (auto* relax = FindByType<RelaxCornerIcon>(); relax != nullptr && endedAtGems) {
        relax->After(RealSeconds(kFollowUpSeconds), &RelaxCornerIcon::OnLinkClick);
    }
}

}  // namespace plume
