/*
 * Builds the remove-ads panel, the notice that can cover it, a separate prompt, the icon and a
 * one-line banner. The panel and the notice both start from AddPanel, so under the notice lies a
 * complete panel that only has to be uncovered. The builders store the nodes that the click
 * handlers later show, hide or fill, and connect the buttons to those handlers.
 */
#include "bridges/ads_controller.h"
#include "foundation/ui/ads/video_button_layout.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/pack_layout.h"
#include "shop/remove_ads/remove_ads_panel.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr std::string_view kPackName = "removeads";
constexpr Vec2 kChoice{396, 660};
// Both cards share this size and the height below, so that their buttons line up.
constexpr Vec2 kChoiceButton{340, 130};
constexpr float kChoiceButtonY = -236;

Node& AddChoice(Node& row, std::string_view picture) {
    Node& card = ui::AddImage(row, "inset").Sized(kChoice.x, kChoice.y);
    AddShowpiece(card, picture, 330, kWhite).At(0, 160);
    return card;
}

void AddVideoChoice(Node& row, RemoveAdsPanel& panel) {
    Node& card = AddChoice(row, "shop_ad_break");
    // The text is blank until the panel's OnCreate writes the minutes into it, and it is written
    // again when the language changes.
    panel.txtAdsVideoDes = ui::AddLabel(card, "", ui::kHeading.Size(42), {350, 160}).At(0, -74);
    // The button uses the panel's adsName, the same placement that OnClickWatchAds plays, so what
    // the button offers and what the tap shows agree.
    const auto video = AddVideoButton(card, "OnClickWatchAds", panel.adsName, Localized("txt_watch"), kChoiceButton);
    video.offer.At(0, kChoiceButtonY)->report = RewardedButton::Report::None;
    video.watch.OnClick(panel, &RemoveAdsPanel::OnClickWatchAds);
}

void AddPackChoice(Node& row, RemoveAdsPanel& panel) {
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(kPackName);
    // When the pack is not on sale the row holds the video card alone.
    if (!pack) return;
    Node& card = AddChoice(row, "shop_no_ads");
    AddPackContents(card, pack->Items, 124).At(116, 70);
    ui::AddLabel(card, Localized("removeads_description_1"), ui::kHeading.Size(42), {350, 160}).At(0, -74);
    const auto buy = AddPackButton(card, kPackName, kChoiceButton).At(0, kChoiceButtonY);
    buy->popup = panel.popup;
    buy->onPurchased.Connect(panel, [] { Ads().ShowBannerAds(); });
}

// Returns the controller and not the node, because the notice needs to reach the panel's popup and
// frame.
RemoveAdsPanel& AddPanel(Node& parent) {
    auto [popup, panel] = AddPopupWith<RemoveAdsPanel>(
        parent, "RemoveAdsPanel",
        {.title = Localized("title_remove_ads"), .size = {940, 980}, .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(panel, &RemoveAdsPanel::OnClickClose);
    ui::AddLabel(*popup.body, Localized("removeads_hint"), ui::kNote.Size(36)).StretchAcross(anchor::kTop, 120);
    Node& row = ui::AddRow(*popup.body, {.gap = 28}).At(0, -66);
    // The order of these two calls is the order of the cards in the row.
    AddVideoChoice(row, panel);
    AddPackChoice(row, panel);
    return panel;
}

}  // namespace

Node& RemoveAdsPanel::Build(Node& parent) {
    return AddPanel(parent).node();
}

Node& RemoveAdsNoti::Build(Node& parent) {
    RemoveAdsPanel& panel = AddPanel(parent);
    // Only the frame is hidden, not the whole panel, since the notice is added under the panel's
    // own node and would vanish with it. RemoveAdsNoti::OnClickClose shows the frame again.
    panel.popup->frame->SetActive(false);
    ui::Popup& popup = ui::AddPopup(panel.node(), "RemoveAdsNoti",
                                    {.title = Localized("title_ads_notice"), .size = {920, 1010}, .sound = ""});
    // The panel underneath dims the screen already.
    popup.node().Find("Dim")->graphic->tint = kClear;
    // The component sits on the panel's node and not on the notice's popup, so it stays active
    // after notiPanel is hidden.
    auto& notice = panel.node().Add<RemoveAdsNoti>();
    notice.notiPanel = popup.node();
    notice.removeAdsPanel = panel;
    // The close button and the orange button do the same thing: both uncover the panel. Only the
    // other button goes on to the interstitial.
    ui::Built(*popup.closeButton).OnClick(notice, &RemoveAdsNoti::OnClickClose);

    Node& body = *popup.body;
    AddShowpiece(body, "shop_ad_break", 420).At(0, 210);
    ui::AddLabel(body, Localized("removeads_notice"), ui::kBody, {780, 250}).At(0, -120);
    ui::AddButton(body, "OnClickClose", {ui::Hue::Orange, Localized("title_remove_ads"), "", {390, 136}})
        .At(-205, -350)
        .OnClick(notice, &RemoveAdsNoti::OnClickClose);
    ui::AddButton(body, "OnContinueShowAds", {.text = Localized("txt_continue"), .size = {390, 136}})
        .At(205, -350)
        .OnClick(notice, &RemoveAdsNoti::OnContinueShowAds);
    // The caller gets the panel's node, which holds the notice as well.
    return panel.node();
}

Node& RemoveAdsPopup::Build(Node& parent) {
    auto [popup, prompt] = AddPopupWith<RemoveAdsPopup>(
        parent, "RemoveAdsPopup",
        {.title = Localized("title_remove_ads"), .size = {880, 920}, .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(prompt, &RemoveAdsPopup::OnClickClose);
    AddShowpiece(*popup.body, "shop_no_ads", 420).At(0, 165);
    ui::AddLabel(*popup.body, Localized("removeads_prompt"), ui::kBody.Size(44), {740, 160}).At(0, -125);
    // Unlike the notice's continue button, this one has its own handler in RemoveAdsPopup, and no
    // panel lies beneath.
    ui::AddButton(*popup.body, "OnClickContinue", {.text = Localized("txt_continue"), .size = {420, 136}})
        .At(0, -304)
        .OnClick(prompt, &RemoveAdsPopup::OnClickContinue);
    return popup.node();
}

Node& RemoveAdsIcon::Build(Node& parent) {
    const auto button = ui::AddRoundButton(parent, "RemoveAdsIcon", "ui_no_ads");
    return button.OnClick(button.node().Add<RemoveAdsIcon>(), &RemoveAdsIcon::OnClick);
}

Node& RemoveAdsBannerController::Build(Node& parent, float width) {
    Node& line = ui::AddImage(parent, "inset").Named("RemoveAdsBannerController").Sized(width, 96);
    // The label is 60 narrower than the strip, which keeps its text off the ends at any width
    // passed in.
    ui::AddIconLabel(line, "ui_no_ads", Localized("removeads_any_purchase"), ui::kHeading.Size(36), {width - 60, 76});
    line.Add<RemoveAdsBannerController>();
    return line;
}

}  // namespace plume
