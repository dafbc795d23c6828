/*
 * Builds the node trees of the two decoration screens, the skin chooser and the furniture
 * overview, and the cards that fill the chooser. Both screens put their sheet in the same kind of
 * rising region and store references to the nodes that they change later. Texts, prices and
 * pictures that depend on the furniture start blank or zero here and are filled in when a piece is
 * chosen.
 */
#include "engine/animation/tween.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/decoration/menu_decoration_state.h"
#include "restaurant/decoration/skin_element.h"
#include "widgets/kit.h"
#include "widgets/popup.h"

namespace plume {
namespace {

// The row leaves 22 between cards, so three of them take 3 * 300 + 2 * 22 = 944 of the sheet's
// 1050. A fourth would need 1266.
constexpr Vec2 kCard{300, 336};
constexpr Vec2 kSheet{1050, 470};
constexpr float kSheetRise = 64;
constexpr float kSlideDistance = 640;

/// What a screen shows at its bottom: it rises into view each time the screen is entered.
Node& AddRisingRegion(ScreenState& screen) {
    // Two nodes are nested on purpose: the outer one keeps the anchor at the bottom edge, while
    // the animation overwrites the vertical position of the inner one. Callers must therefore
    // offset what they put inside, as the skin sheet does with kSheetRise, and not the returned
    // node.
    Node& region = screen.node().AddChild("BottomRegion").Anchor(anchor::kBottom);
    screen.bottomRegions.emplace_back(region);
    Node& content = region.AddChild("Rising");
    auto& animator = content.Add<Animator>();
    animator.AddState("Appear", {.length = 0.35f, .pose = [&content](float t) {
                                     // The offset runs from -640, when the eased value is 0, up to
                                     // 0, when it is 1.
                                     content.position.y = -kSlideDistance * (1 - Eased(Ease::OutStrong, t));
                                 }});
    content.Add<ui::AppearsWhenDrawable>();
    return content;
}

}  // namespace

SkinElement& SkinElement::Spawn(int furnitureId, int skin, Node& parent) {
    // SkinElement::OnCreate reads both ids and the references assigned below, so it must not run
    // before this function has filled them in.
    Node& card = ui::AddImage(parent, "inset").Named("Skin" + std::to_string(skin)).Sized(kCard.x, kCard.y);
    auto& element = card.Add<SkinElement>();
    element.furnitureId = furnitureId;
    element.skin = skin;
    ui::MakeButton(card).OnClick(element, &SkinElement::OnClick);

    // The negative inset lets the frame stick out 6 beyond the card on each side.
    element.focusFrame = ui::AddImage(card, "inset_selected").Named("FocusFrame").Stretch(Insets::All(-6));
    element.skinIcon = ui::AddImage(card, "").Named("SkinIcon").Sized(250, 210).At(0, 50);
    element.ownedMark =
        ui::AddIconLabel(card, "tick", Localized("txt_skin_owned"), ui::kBody.Colored(ui::kGreen), {260, 56})
            .At(0, -110);

    // The buy button and its price are children of this node, so switching it off for an owned
    // skin hides them together with the lock.
    element.lockIcon = card.AddChild("Locked").Stretch();
    ui::AddImage(*element.lockIcon, "ui_lock").Sized(64).Anchor(anchor::kTopRight).At(-42, -44);
    const auto buy =
        ui::AddButton(*element.lockIcon, "OnBtnBuySkinClick", {.text = 0, .icon = "icon_Coin", .size = {256, 104}})
            .At(0, -106)
            .OnClick(element, &SkinElement::OnBtnBuySkinClick);
    element.btnUnlock = buy;
    // The price is written straight into the button's own label; the 0 above only holds its place
    // until SetUpData.
    element.txtCost = buy->label;
    return element;
}

void DecorationSkinPanel::Build(Node& state) {
    auto& panel = state.Add<DecorationSkinPanel>();
    Node& sheet = ui::AddImage(AddRisingRegion(panel), "panel").Sized(kSheet.x, kSheet.y).At(0, kSheetRise);
    sheet.catchesTouch = true;
    // The row stays empty here. ReInit fills it with one card per skin, and OnLeave empties it
    // again.
    panel.content = ui::AddRow(sheet, {.gap = 22}).Sized(kSheet.x, kCard.y).At(0, -24);

    Node& ribbon = ui::AddImage(sheet, "ribbon_blue").Sized(600, 150).Anchor(anchor::kTop).At(-62, -4);
    panel.title = ui::AddLabel(ribbon, "", ui::kOutlined.Size(46).Outlined(Color::Hex(0x17609F)), {410, 84}).At(0, 13);
    ui::AddSpriteButton(sheet, "OnClickCloseBtn", "button_close")
        .Anchor(anchor::kTopLeft)
        .At(96, -4)
        .OnClick(panel, &DecorationSkinPanel::OnClickCloseBtn);
    panel.applyBtn = ui::AddButton(sheet, "OnClickApplyBtn", {.text = Localized("txt_skin_apply"), .size = {240, 124}})
                         .Anchor(anchor::kTopRight)
                         .At(-134, 0)
                         .OnClick(panel, &DecorationSkinPanel::OnClickApplyBtn);
}

void MenuDecorationState::Build(Node& state) {
    auto& screen = state.Add<MenuDecorationState>();
    Node& bar = ui::AddImage(AddRisingRegion(screen), "panel").Sized(1030, 220);
    bar.catchesTouch = true;
    ui::AddImage(bar, "ui_brush").Anchor(anchor::kLeft).At(104, 4);
    ui::AddLabel(bar, Localized("txt_decorate_hint"), ui::kBody.Aligned(Align::Left), {490, 140}).At(-90, 4);
    ui::AddButton(bar, "OnClickMenuBtn", {.text = Localized("txt_decorate_done"), .size = {290, 130}})
        .Anchor(anchor::kRight)
        .At(-190, 0)
        .OnClick(screen, &MenuDecorationState::OnClickMenuBtn);
}

}  // namespace plume
