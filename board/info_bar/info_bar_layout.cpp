/*
 * Builds the node tree of the info bar and hands its labels and buttons to InfoDetailController,
 * which later fills, shows and hides them. The buttons share one row whose width follows its
 * content, and TextRoom gives the texts what is left beside it. AddAction joins the look of a
 * button with the operation that a click calls on the bar.
 */
#include "board/cooking/ui_item_cook_controller.h"
#include "board/info_bar/action_button.h"
#include "board/info_bar/info_detail_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Bar = InfoDetailController;
using ui::Hue;

constexpr float kTextMargin = 30;
// Room for the info button, 52 wide, and a small gap before the name.
constexpr float kInfoButtonRoom = 56;

/// Gives the texts whatever room the buttons leave.
class TextRoom : public Layout {
public:
    // BuildInfoBar has to set both before the first Arrange, which uses them directly.
    Ref<Bar> bar;
    Ref<Node> buttons;

    void Arrange() override {
        // Two buttons of 170 with a gap of 4 make the row 344 wide, so the texts end 374 from the
        // right edge.
        const float right = buttons->size.x + kTextMargin;
        // The name starts at 86 beside a visible info button and at 30 without it.
        const float indent = bar->BtnInfoDetail->IsActive() ? kInfoButtonRoom : 0;
        bar->txtInfoName->node().Stretch({kTextMargin + indent, 16, right, 104});
        bar->txtInfoDes->node().Stretch({kTextMargin, 66, right, 16});
        // Takes the very place of the description, so the two should not be visible together.
        bar->UndoSell->Stretch({kTextMargin, 66, right, 16});
    }
};

void AddTexts(Bar& bar, Node& info) {
    const TextStyle note = ui::kNote.Size(30).Aligned(Align::Left);
    // Keeps fixed margins and stays out of TextRoom, because it is shown when nothing is selected
    // and the row has no visible buttons.
    bar.IntroduceText = ui::AddLabel(info, Localized("txt_info_introduce"), ui::kNote).Stretch({40, 20, 40, 20});
    bar.txtInfoName = ui::AddLabel(info, "", ui::kHeading.Size(38).Aligned(Align::Left).OneLine()).Named("txtInfoName");
    bar.txtInfoDes = ui::AddLabel(info, "", note).Named("txtInfoDes");
    bar.UndoSell = ui::AddLabel(info, Localized("txt_info_sold"), note).Named("UndoSell");
    bar.BtnInfoDetail = ui::AddSpriteButton(info, "OnBtnInfoClick", "button_info")
                            .Sized(52)
                            .Anchor(anchor::kTopLeft)
                            .At(kTextMargin + 22, -42)
                            .OnClick(bar, &Bar::OnBtnInfoClick);
}

// The operation is a member function of the bar. The result carries the caption and price labels,
// so the caller can keep those whose text changes.
ActionButton AddAction(Bar& bar, Node& row, std::string name, auto operation, const ActionLook& look) {
    ActionButton action = AddActionButton(row, std::move(name), look);
    action.button.OnClick(bar, operation);
    return action;
}

void AddDisposalButtons(Bar& bar, Node& row) {
    // Both sell buttons have the same name and operation and differ in colour. OfferSaleOrRemoval
    // picks the red one for makers and the orange one for other items.
    const auto sell = [&](Hue hue) {
        return AddAction(bar, row, "OnBtnSellClick", &Bar::OnBtnSellClick,
                         {hue, Localized("txt_sell"), "icon_Coin", ""});
    };
    const ActionButton sellMaker = sell(Hue::Red);
    bar.BtnSell = sellMaker.button;
    bar.txtSellPreice = sellMaker.price;
    const ActionButton sellItem = sell(Hue::Orange);
    bar.BtnSell2 = sellItem.button;
    bar.txtSellPreice1 = sellItem.price;

    const ActionButton undo = AddAction(bar, row, "OnBtnUndoSellClick", &Bar::OnBtnUndoSellClick,
                                        {Hue::Blue, Localized("txt_undo"), "icon_Coin", ""});
    bar.BtnUndo = undo.button;
    bar.txtUndoCost = undo.price;
    // Has no price, so its icon stands alone and just the button is kept.
    bar.BtnRemove =
        AddAction(bar, row, "OnBtnRemoveClick", &Bar::OnBtnRemoveClick, {Hue::Red, Localized("txt_remove"), "ui_trash"})
            .button;
}

void AddUseButtons(Bar& bar, Node& row) {
    bar.BtnUseType4 = ui::AddButton(row, "OnBtnUseType4Click", {.text = Localized("txt_use"), .size = {180, 120}})
                          .OnClick(bar, &Bar::OnBtnUseType4Click);
    // The price label beside the clock shows how long the chest takes to open.
    const ActionButton open = AddAction(bar, row, "OnBtnBtnOpenChestClick", &Bar::OnBtnBtnOpenChestClick,
                                        {Hue::Green, Localized("txt_Unlock"), "ui_clock", ""});
    bar.BtnOpenChest = open.button;
    bar.txtOpenTime = open.price;
}

void AddVideoButtons(Bar& bar, Node& row) {
    // Without a price these buttons are narrower, and their captions are kept because a countdown
    // replaces the text.
    const ActionLook look{.hue = Hue::Blue, .caption = Localized("txt_free"), .icon = "ui_video", .width = 132};
    const ActionButton bubble = AddAction(bar, row, "OnBtnUnlockBubbleAdsClick", &Bar::OnBtnUnlockBubbleAdsClick, look);
    bar.btnUnlockBubbleAds = bubble.button;
    bar.bubbleAdsCountDownText = bubble.caption;
    const ActionButton gift = AddAction(bar, row, "OnClickUnlockLuckyGift", &Bar::OnClickUnlockLuckyGift, look);
    bar.BtnAdsUnlockLuckyGift = gift.button;
    bar.txtAdsUnlockLuckyGiftCountDown = gift.caption;
    const ActionButton recharge = AddAction(bar, row, "OnBtnSpeedAdsClick", &Bar::OnBtnSpeedAdsClick, look);
    bar.btnRechargeAds = recharge.button;
    bar.txtSpeedUpAdsCooldown = recharge.caption;
}

void AddGemButtons(Bar& bar, Node& row) {
    // The empty price makes AddActionButton create a label, which receives its amount once an item
    // is selected.
    const ActionLook look{Hue::Green, Localized("txt_Unlock"), "icon_Gem", ""};
    const ActionButton bubble = AddAction(bar, row, "OnBtnUnlockClick", &Bar::OnBtnUnlockClick, look);
    bar.btnUnlock = bubble.button;
    bar.txtbtnUnlockCooldown = bubble.caption;
    bar.txtUnlockCost = bubble.price;
    // Calls the same operation as the bubble button, as the bar holds one UnlockCost for both. Its
    // caption is not kept and goes on reading as built.
    const ActionButton gift = AddAction(bar, row, "OnBtnUnlockClick", &Bar::OnBtnUnlockClick, look);
    bar.btnUnlockLuckyGifGem = gift.button;
    bar.txtUnlockLuckyGiftCost = gift.price;
    const ActionButton speedUp =
        AddAction(bar, row, "OnClickBtnRechargeOrBtnSpeedUp", &Bar::OnClickBtnRechargeOrBtnSpeedUp, look);
    bar.btnRechargeOrSpeedUp = speedUp.button;
    bar.txtBtnSpeedUpTitle = speedUp.caption;
    bar.txtSpeedUpCost = speedUp.price;
}

}  // namespace

// The texts and the row must exist before TextRoom is wired to them.
InfoDetailController& BuildInfoBar(Node& slot) {
    Node& card = ui::AddImage(slot, "card").Named("InfoDetailController").Stretch();
    auto& bar = card.Add<Bar>();
    Node& info = card.AddChild("Info").Stretch();
    bar.Info = info;
    AddTexts(bar, info);

    // Anchored and pivoted on the right, so the row grows to the left as buttons appear, and
    // TextRoom reads its new width.
    Node& row =
        ui::AddRow(info, {.gap = 4, .fitsContent = true}).Anchor(anchor::kRight).Pivot(anchor::kRight).At(-16, -1);
    // The order of these calls is the order of the buttons in the row.
    AddUseButtons(bar, row);
    AddDisposalButtons(bar, row);
    AddVideoButtons(bar, row);
    AddGemButtons(bar, row);

    auto& room = info.Add<TextRoom>();
    room.bar = bar;
    room.buttons = row;

    // The cooking panel gets the card and not Info, so hiding Info does not hide it.
    BuildCookingPanel(card).infoDetailController = bar;
    return bar;
}

}  // namespace plume
