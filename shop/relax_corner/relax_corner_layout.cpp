/*
 * Builds the relax corner's popup, its ladder of steps, its buy-all card and the button that leads
 * to it. The rewards are read first, since the number of steps sets the width of the ladder and of
 * its bar. Pictures and amounts stay blank in the layout and are filled by
 * RelaxRewardElement::Init, which the controller calls again whenever the step changes.
 */
#include "foundation/data/data_controller.h"
#include "foundation/ui/ads/video_button_layout.h"
#include "foundation/ui/items/display_item.h"
#include "shop/offers/offer_layout.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/pack_layout.h"
#include "shop/relax_corner/relax_corner_controller.h"
#include "shop/relax_corner/relax_corner_icon.h"
#include "shop/relax_corner/relax_ladder.h"
#include "shop/starter/starter_pack_strip.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kWidth = 876;
constexpr Vec2 kStep{180, 280};
constexpr float kBarY = -98;
constexpr float kLiftOverStarterOffer = 100;

RelaxRewardElement& AddStep(Node& ladder, int index) {
    Node& step = ladder.AddChild(fmt::format("Step{}", index + 1)).Sized(kStep).Anchor(anchor::kLeft);
    // The steps stand side by side, each centred in its own slot of 180: index 0 at 90, index 1 at
    // 270.
    auto& element = step.At(kStep.x * (static_cast<float>(index) + 0.5f), 0).Add<RelaxRewardElement>();
    const auto card = ui::AddImage(step, "inset").Sized(164, 184).At(0, 42);
    element.background = card;
    element.rewardIcon = ui::AddImage(card, "").Sized(120).At(0, 20);
    element.rewardAmount = ui::AddLabel(card, "", ui::kOutlined.OneLine(), {150, 52}).At(0, -56);
    element.tickIcon = ui::AddImage(card, "tick").Anchor(anchor::kTopRight).At(-28, -28);
    element.indexBackground = ui::AddImage(step, "offer_step_open").At(0, kBarY);
    ui::AddLabel(step, index + 1, ui::kOutlined.Size(34).OneLine(), {56, 44}).At(0, kBarY + 2);
    return element;
}

// Needs corner.rewardsData filled. It adds one element for each reward, in the same order, because
// FillSteps pairs the two lists by index.
void AddLadder(Node& body, RelaxCornerController& corner) {
    Node& window = body.AddChild("Ladder").Sized(kWidth, kStep.y).At(0, 44);
    corner.rewardScroll = window.Add<ScrollView>(Axis::Horizontal);
    Node& ladder = corner.rewardScroll->Content();
    const auto steps = static_cast<int>(corner.rewardsData.size());
    ladder.size.x = kStep.x * static_cast<float>(steps);
    // The bar runs from the middle of the first step to the middle of the last, one step shorter
    // than the ladder: 20 steps make 3600, and the bar 3420. That matches ShareClimbed, which
    // divides by the gaps between steps. With no steps the width would be -180, so it is held at
    // 0.
    const Vec2 barSize{std::max(ladder.size.x - kStep.x, 0.0f), 36};
    corner.progressBar = ui::AddProgressBar(ladder, barSize).At(0, kBarY)->fill;
    for (int index = 0; index < steps; ++index) corner.activeElements.emplace_back(AddStep(ladder, index));
}

void AddBuyAll(Node& body, RelaxCornerController& corner) {
    // The same name serves the sale check and the button below, so the contents shown are those of
    // the pack that is sold.
    const std::string_view packName = Data().abTestIAPData.isRelaxCornerNew ? "relaxallnew" : "relaxall";
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(packName);
    // Without a pack there is no card, and btnBuyAll stays unset; the controller tests it before
    // use.
    if (!pack) return;
    Node& card = ui::AddImage(body, "offer_card_orange").Named("BuyAll").Sized(kWidth, 244);
    card.Anchor(anchor::kBottom).At(0, 116);
    ui::AddLabel(card, Localized("txt_relax_buy_all"), ui::kOutlined.Outlined(ui::kAmber).OneLine(), {800, 56})
        .At(0, 76);
    constexpr float kContentsRoom = 540;
    Node& contents = AddPackContents(card, pack->Items, 126).At(-138, -24);
    // Wide contents shrink to fit and narrow ones are never enlarged: 720 scales to 0.75, 400
    // stays at 1. The inner floor of 1 keeps an empty row from dividing by zero.
    contents.Scaled(std::min(1.0f, kContentsRoom / std::max(contents.size.x, 1.0f)));
    const auto buy = AddPackButton(card, packName, {250, 120}).At(282, -26);
    buy->onPurchased.Connect(corner, [&corner] { corner.BTN_BuyAllClick(); });
    corner.btnBuyAll = buy.node().Get<ui::GlossyButton>();
}

}  // namespace

void RelaxRewardElement::Init(const Pack& pack, int stepsAhead) const {
    // With three steps climbed, index 2 gets -1 and is ticked and faded, index 3 gets 0 and is
    // highlighted, and index 4 gets 1 and stays plain. The pack must have at least one item, which
    // the ladder's own check ensures.
    const bool isDone = stepsAhead < 0;
    rewardIcon->SetSprite(IconOf(pack.Items.front().Key));
    rewardIcon->node().alpha = isDone ? 0.5f : 1;
    rewardAmount->SetText("x" + pack.Items.front().Value);
    tickIcon->SetActive(isDone);
    background->SetSprite(stepsAhead == 0 ? "inset_selected" : "inset");
    indexBackground->SetSprite(isDone ? "offer_step_done" : "offer_step_open");
}

Node& RelaxCornerController::Build(Node& parent) {
    auto [popup, corner] = AddPopupWith<RelaxCornerController>(
        parent, "RelaxCornerController",
        {.title = Localized("title_relax_corner"), .size = {980, 1200}, .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(corner, &RelaxCornerController::OnClickClose);
    // This has to come before AddLadder, which sizes the ladder and makes its elements from the
    // list.
    corner.rewardsData = relax_ladder::Rewards();

    Node& body = *popup.body;
    Node& beach = ui::AddImage(body, "offer_beach").Anchor(anchor::kTop).At(0, -158);
    const TextStyle pitch = ui::kOutlined.Size(37).Outlined(Color::Hex(0x17609F));
    ui::AddLabel(beach, Localized("txt_relax_pitch"), pitch, {470, 170}).At(172, 46);
    corner.countDownText = AddTimeChip(beach).At(172, -98)->label;
    AddLadder(body, corner);

    constexpr float kButtonY = -188;
    const auto video = AddVideoButton(body, "ClickWatchAd", relax_ladder::kAdsName, "Watch", {460, 140});
    video.offer->report = RewardedButton::Report::None;
    video.watch.OnClick(corner, &RelaxCornerController::ClickWatchAd);
    // The watch button and the message below share one place. The controller's Init shows exactly
    // one of them, depending on whether a step is left.
    corner.watchAdsBtn = video.offer.At(0, kButtonY);
    corner.comebackLateMessage = ui::AddLabel(body, Localized("txt_relax_done"), ui::kHeading.Size(44), {820, 130})
                                     .Named("ComeBackLater")
                                     .At(0, kButtonY);
    AddBuyAll(body, corner);
    StarterPackStrip::AddTo(popup, kLiftOverStarterOffer);
    return popup.node();
}

Node& RelaxCornerIcon::Build(Node& parent) {
    const auto button = AddOfferButton(parent, "RelaxCornerIcon", "offer_relax");
    auto& icon = button.node().Add<RelaxCornerIcon>();
    // The badge starts hidden, and KeepBadgeCurrent shows it once a video can be watched.
    icon.notification = ui::AddBadge(button).Hidden();
    return button.OnClick(icon, &RelaxCornerIcon::OnClick);
}

}  // namespace plume
