/*
 * Builds the piggy bank's button and its panel, and hands their pictures, bars and buttons to the
 * two controllers. The panel is laid out for the tier that is current when it is built: the title,
 * the stage, the picture and the pack all follow from that tier. A purchase comes back through the
 * seller's signal to the panel controller, which advances the tier.
 */
#include "foundation/ui/items/display_item.h"
#include "shop/offers/offer_layout.h"
#include "shop/packs/pack_controller.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

// One stage for each tier, picked with at(), which throws past the end. Raising PiggyBank::kTiers
// needs another entry here.
constexpr std::array kStages{"offer_stage_blue", "offer_stage_green", "offer_stage_purple", "offer_stage_night"};

/// The four piggy banks in a row: those that were broken are ticked, and those to come are grey.
void AddTiers(Node& stage, int current) {
    // With current at 1, tier 0 is ticked, tier 1 has the larger disc of 104, and tiers 2 and 3
    // are grey. Tiers count from 0 but their pictures from 1, so tier 0 shows offer_piggy_1.
    Node& row = ui::AddRow(stage, {.gap = 10}).Anchor(anchor::kBottom).At(0, 22);
    for (int tier = 0; tier < PiggyBank::kTiers; ++tier) {
        Node& disc = ui::AddImage(row, "button_round").Sized(tier == current ? 104 : 84);
        ui::AddImage(disc, PiggyBank{.tier = tier}.Picture()).Sized(disc.size.x * 0.8f).node().grey = tier > current;
        if (tier < current) ui::AddImage(disc, "tick").Sized(40).At(26, -22);
    }
}

}  // namespace

Node& PiggyBankController::Build(Node& parent) {
    const auto button = AddOfferButton(parent, "PiggyBankController", "");
    auto& piggy = button.node().Add<PiggyBankController>();
    piggy.picture = button->icon;
    piggy.imgProcess = ui::AddProgressBar(button, {196, 56}, "bar_fill_blue").Scaled(0.66f).At(0, -58);
    piggy.fullBadge = ui::AddBadge(button);
    return button.OnClick(piggy, &PiggyBankController::OnBtnClick);
}

Node& PiggyBankPanelController::Build(Node& parent) {
    const PiggyBank piggy = PiggyBank::Current().value();
    auto [popup, panel] =
        AddPopupWith<PiggyBankPanelController>(parent, "PiggyBankPanelController",
                                               {.title = Localized(fmt::format("title_piggy_bank_{}", piggy.tier)),
                                                .size = kPackPopupSize,
                                                .closeButton = "BTN_CloseClick"});
    ui::Built(*popup.closeButton).OnClick(panel, &PiggyBankPanelController::BTN_CloseClick);
    const PackPopup parts = FillPackPopup(popup, piggy.PackName(), kStages.at(piggy.tier), piggy.Picture(),
                                          Localized(piggy.IsFull() ? "txt_piggy_full" : "txt_piggy_filling"));
    AddTiers(parts.stage, piggy.tier);
    // The amount is the target, the number of gems that fills the bank, and not the count reached
    // so far.
    ui::AddIconLabel(parts.goods, IconOf("Gem"), piggy.target, ui::kAmount.Size(88), {500, 116}).At(0, 54);
    // The panel's OnCreate sets this bar's progress and the buy button's availability, so it needs
    // both refs.
    panel.imgProcess = ui::AddProgressBar(parts.goods, {720, 72}, "bar_fill_blue").At(0, -58);
    panel.btnBuy = parts.seller.node().Get<ui::GlossyButton>();
    parts.seller.onPurchased.Connect(panel, [&panel = panel] { panel.BTN_PurchaseOnClick(); });
    return popup.node();
}

}  // namespace plume
