/*
 * Builds the daily offer button and its panel, and fits the panel's height to what it lists. The
 * panel gets one tab for each possible pack and a sold-out message, all in one column. Tabs are
 * built without contents: SetupTabPack later fills those still on offer, hides the others and
 * calls FitFrame with the number shown.
 */
#include "foundation/ui/items/display_item.h"
#include "shop/daily_offer/daily_offer_controller.h"
#include "shop/daily_offer/daily_offer_panel_controller.h"
#include "shop/offers/offer_layout.h"
#include "shop/offers/offer_rules.h"
#include "shop/packs/pack_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kTab{920, 360};
constexpr float kTabGap = 18;
constexpr float kCell = 124;
constexpr float kHeaderHeight = 150;
// The height that stays whatever the list holds: 164 + 150 = 314.
constexpr float kFrameWithoutTabs = 164 + kHeaderHeight;
constexpr float kSeeYaLaterHeight = 520;
// One card for each tab number, less one. A pack number beyond the array makes at() throw, so more
// packs need more cards here.
constexpr std::array kTabCards{"offer_card_teal", "offer_card_blue", "offer_card_purple"};

DailyOfferTabController& AddTab(Node& list, int idTab) {
    const std::string packName = DailyOfferTabController::PackName(idTab);
    Node& card = ui::AddImage(list, kTabCards.at(idTab - 1)).Named(packName).Sized(kTab.x, kTab.y);
    auto& tab = card.Add<DailyOfferTabController>();
    tab.idTab = idTab;
    AddShowpiece(card, fmt::format("offer_daily_{}", idTab), 300).At(-326, 8);

    Node& cells = ui::AddGrid(card, {.columns = 3, .cell = Uniform(kCell), .gap = {10, 20}}).At(0, 10);
    // SetupData writes to cells 0 to kCells - 1 without a check, so this loop has to add exactly
    // that many, in the order of the pack's items.
    for (size_t index = 0; index < DailyOfferTabController::kCells; ++index) {
        const auto item = AddDisplayItem(cells, {.size = kCell});
        auto& cell = item.node().Add<ListDailyOfferInfoItemController>();
        cell.displayItem = item;
        tab.listDailyOfferInfoItemController.emplace_back(cell);
    }

    constexpr float kRight = 326;
    ui::AddImage(card, IconOf("Energy")).Sized(130).At(kRight, 88);
    // Empty until SetupData writes the pack's energy.
    tab.txtQuantityEnergy = ui::AddLabel(card, "", ui::kAmount.Size(56), {200, 66}).Named("Energy").At(kRight, 24);
    const auto buy = AddPackButton(card, packName, {216, 120}).At(kRight, -80);
    // Runs on the finished purchase and not on the tap, since BTN_PurchaseOnClick marks the pack
    // as bought.
    buy->onPurchased.Connect(tab, [&tab] { tab.BTN_PurchaseOnClick(); });
    tab.btnBuy = buy.node().Get<ui::GlossyButton>();
    return tab;
}

Node& AddSeeYaLater(Node& list) {
    // Its height is the one that FitFrame reckons with when no tab is left.
    Node& message = list.AddChild("SeeYaLater").Sized(kTab.x, kSeeYaLaterHeight);
    AddShowpiece(message, "offer_sold_out", 400).At(0, 70);
    ui::AddLabel(message, Localized("txt_daily_offer_sold_out"), ui::kHeading.Size(46), {820, 130}).At(0, -180);
    return message;
}

}  // namespace

Node& DailyOfferController::Build(Node& parent) {
    const auto button = AddOfferButton(parent, "DailyOfferController", "offer_daily_1");
    // Toward the midnight that was next when the button came, as the panel counts: at midnight it rests at zero.
    ui::MakeCountdown(*button->label, [midnight = offer::NextMidnight()] { return offer::SecondsUntil(midnight); });
    return button.OnClick(button.node().Add<DailyOfferController>(), &DailyOfferController::OnBtnClick);
}

Node& DailyOfferPanelController::Build(Node& parent) {
    // The height of 0 is only a start, as FitFrame sets the real one.
    auto [popup, panel] = AddPopupWith<DailyOfferPanelController>(
        parent, "DailyOfferPanelController",
        {.title = Localized("title_daily_offer"), .size = {1010, 0}, .closeButton = "BTN_CloseClick"});
    ui::Built(*popup.closeButton).OnClick(panel, &DailyOfferPanelController::BTN_CloseClick);
    Node& body = *popup.body;
    ui::AddLabel(body, Localized("txt_daily_offer_pitch"), ui::kNote.Size(36)).StretchAcross(anchor::kTop, 62);
    AddTimeChip(body, offer::NextMidnight()).Anchor(anchor::kTop).At(0, -102);

    Node& list = ui::AddColumn(body, {.gap = kTabGap}).Stretch({0, kHeaderHeight, 0, 0});
    for (int idTab = 1; idTab <= pref_key::kDailyOfferPacks; ++idTab) {
        // A tab needs its panel to refresh the whole list after a purchase. SetupTabPack reads
        // goPackTabs and goSeeYaLater, so both have to be filled before it runs.
        panel.goPackTabs.emplace_back(AddTab(list, idTab))->dailyOfferPanelController = panel;
    }
    panel.goSeeYaLater = AddSeeYaLater(list);
    return popup.node();
}

void DailyOfferPanelController::FitFrame(int tabsShown) const {
    // There is one gap fewer than there are tabs. Three tabs take 3 * 378 - 18 = 1116, which makes
    // a frame of 1430; with none, the message makes it 314 + 520 = 834.
    const float tabs = static_cast<float>(tabsShown) * (kTab.y + kTabGap) - kTabGap;
    popup->frame->size.y = kFrameWithoutTabs + (tabsShown > 0 ? tabs : kSeeYaLaterHeight);
}

}  // namespace plume
