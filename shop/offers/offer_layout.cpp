/*
 * Supplies the parts that timed offers share: round buttons, countdown chips, the rocking burst
 * and the body of a one-pack pop-up. BuildBoardOffers also gathers four offers in a single tray
 * and tells each that it stands on the board screen.
 */
#include "shop/offers/offer_layout.h"

#include "engine/animation/tween.h"
#include "shop/daily_offer/daily_offer_controller.h"
#include "shop/daily_pack/daily_offer_icon.h"
#include "shop/offers/offer_rules.h"
#include "shop/packs/pack_layout.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/starter/starter_pack_icon.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kRockDegrees = 7;
constexpr float kRockSeconds = 1.1f;

}  // namespace

ui::Built<ui::GlossyButton> AddOfferButton(Node& parent, std::string name, std::string_view picture) {
    const auto button = ui::AddRoundButton(parent, std::move(name), picture);
    button->icon->node().Sized(Uniform(112));
    button->label->style.size = 30;
    return button;
}

ui::Built<ui::IconLabel> AddTimeChip(Node& parent) {
    return ui::AddChip(parent, "", {270, 64}, "ui_clock").Named("TimeLeft");
}

ui::Built<ui::IconLabel> AddTimeChip(Node& parent, double endsAt) {
    const auto chip = AddTimeChip(parent);
    // The countdown is given a function and not a number, so the time left can be read from the
    // local clock whenever it is needed.
    ui::MakeCountdown(*chip->label, [endsAt] { return offer::SecondsUntil(endsAt); });
    return chip;
}

ui::Built<Label> AddSaleBurst(Node& parent, const Text& text, float size) {
    Node& burst = ui::AddImage(parent, "offer_burst").Sized(size);
    // Starting at +7 degrees and swinging to -7 makes the burst rock evenly; a start at 0 would
    // tilt it to one side only.
    burst.rotation = kRockDegrees;
    tween::Rotate(burst, -kRockDegrees, kRockSeconds).Eased(Ease::InOut).Yoyo().RealTime();
    // Letters and label scale with the burst: a size of 200 gives letters of 54 and a label 140
    // square.
    const TextStyle style = ui::kOutlined.Size(size * 0.27f).Outlined(Color::Hex(0x9E2622));
    return ui::AddLabel(burst, text, style, Uniform(size * 0.7f));
}

// Leaves the goods area empty for the caller and returns references to nodes inside the pop-up,
// which are valid only as long as those nodes exist.
PackPopup FillPackPopup(ui::Popup& popup, std::string_view packName, std::string_view stage, std::string_view picture,
                        const Text& pitch) {
    Node& body = *popup.body;
    Node& backdrop = ui::AddImage(body, stage).Anchor(anchor::kTop).At(0, -285);
    AddShowpiece(backdrop, picture, 560).At(0, 6);
    ui::AddLabel(body, pitch, ui::kBody, {800, 120}).At(0, -76);
    Node& goods = body.AddChild("Goods").Sized(820, 200).At(0, -254);
    return {backdrop, goods, *AddPackButton(body, packName, {480, 150}).Anchor(anchor::kBottom).At(0, 96)};
}

Node& BuildBoardOffers(Node& parent) {
    Node& tray = ui::AddRow(parent, {.gap = 26, .padding = 16, .fitsContent = true}).Named("Offers").Sized(0, 130);
    // The flags are set on the component found on each returned node, so these Build functions
    // must put it on their root.
    StarterPackIcon::Build(tray).Get<StarterPackIcon>()->isInMergePlay = true;
    PiggyBankController::Build(tray).Get<PiggyBankController>()->IsOnTopBar = true;
    DailyOfferController::Build(tray).Get<DailyOfferController>()->IsOnTopBar = true;
    DailyOfferIcon::Build(tray).Get<DailyOfferIcon>()->isInGameMerge = true;
    return tray;
}

}  // namespace plume
