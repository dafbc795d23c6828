/*
 * Shows the selected item in the info bar with the actions it allows. SetUpData stores the record
 * and ResetData rebuilds the bar: it hides everything, looks up the row, and branches into cobweb,
 * lucky gift, bubble or plain item, which set prices and buttons. Between rebuilds OnTick
 * refreshes times and prices alone. After a rebuild iid and idb are both set or both null, and the
 * helpers rely on that.
 */
#include "board/info_bar/info_detail_controller.h"

#include <algorithm>

#include "board/cooking/ui_item_cook_controller.h"
#include "board/info_bar/info_bar_rules.h"
#include "board/information/item_texts.h"
#include "board/screen/tutorial_markers.h"
#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/tutorial_starter.h"
#include "widgets/buttons.h"

namespace plume {

using namespace info_bar;

namespace {

constexpr int kLuckyGiftPrice = 5;
constexpr int kCobwebPriceFactor = 7;
// In gems: a bubble at 8 may still offer a video, one at 9 does not.
constexpr int kDearestBubbleForVideo = 8;
constexpr int kBubbleSeconds = 60;
constexpr int kRechargeVideoPauseSeconds = 180;
constexpr int kSpeedUpFromLevel = 4;
constexpr int kSaleFromLevel = 5;
constexpr float kPunchScale = 1.2f;
constexpr float kPunchSeconds = 0.1f;

// The lucky gift uses this test alone, while bubbles and recharges go through HasVideoFor with its
// tutorial and cooldown conditions.
bool CanShowAds(std::string_view placement) {
    return Ads().CanShowAdsWithQuota(placement) && Ads().IsRewardVideoAdsReady();
}

/// Videos for bubbles and recharges start once the player has been shown how recharging works.
bool HasVideoFor(std::string_view placement) {
    return Data().IsDoneTutorial(board_tutorial::kRecharge) && CanShowAds(placement) && !Ads().HasCooldown(placement);
}

void ReportVideoOffered(std::string_view placement) {
    Firebase().LogEvent("ads_show", {{"source", std::string(placement)}});
}

std::string Sentence(const char* key) {
    return Translate(key) + " ";
}

// A price of zero or less reads as free.
Text PriceText(int gems) {
    return gems > 0 ? Text(gems) : Localized("txt_free");
}

// A punch killed halfway leaves the button enlarged, so the scale is put back after the kill and
// the next showing starts at normal size.
void HideAndSettle(Node& button, Tween& punch) {
    punch.Kill();
    button.Scaled(1).SetActive(false);
}

}  // namespace

void InfoDetailController::OnCreate() {
    Timer().SubcribeITimer(*this);
    Data().itemServed.Connect(*this,
                              [this](const ItemPtr& item) { CheckResetWhenDestroyItemFinishTask(item->InstanceID); });
    // Its texts are put together from several keys, so they cannot follow the language by themselves.
    localization::OnLanguageChanged().Connect(*this, [this] {
        if (!iid || !Info->IsActive()) return;
        // A sale that can still be undone keeps its offer; only the name needs writing again.
        if (CoinSell != 0) {
            txtInfoName->SetText(ItemTitle(*idb));
            return;
        }
        // Read before ResetData, which may put the normal price back while the tutorial still
        // promises a free recharge.
        const bool wasFree = isDoingTut && btnRechargeOrSpeedUp->IsActive() && Cost == 0;
        ResetData();
        if (wasFree) ShowSpeedUpPrice(0);
    });
    ResetData();
}

// Null clears the selection and brings back the introduction.
void InfoDetailController::SetUpData(ItemPtr record) {
    iid = std::move(record);
    ResetData();
}

// Ignores a record that is not selected, so callers can report a change without checking the
// selection. Two nulls match too and redraw the empty bar.
void InfoDetailController::ReSetUpData(const ItemPtr& record) {
    if (record == iid) ResetData();
}

void InfoDetailController::CheckResetWhenDestroyItemFinishTask(std::string_view instanceID) {
    if (iid && iid->InstanceID == instanceID) SetUpData(nullptr);
}

void InfoDetailController::HideAllInfo() {
    for (const auto& panel : {IntroduceText, Info, UndoSell}) panel->SetActive(false);
}

// The recharge and its video button go through their own method, because a running punch has to be
// ended as well.
void InfoDetailController::HideAllButton() {
    for (const auto& button : {BtnInfoDetail, BtnSell, BtnSell2, BtnUndo, BtnRemove, BtnUseType4, BtnOpenChest,
                               btnUnlock, btnUnlockBubbleAds, btnUnlockLuckyGifGem, BtnAdsUnlockLuckyGift}) {
        button->SetActive(false);
    }
    SetActiveBtnRechargeOrSpeedUp(false);
}

// Hides first and shows afterwards, so nothing of the previous item remains. It also drops the
// offer to undo a sale.
void InfoDetailController::ResetData() {
    CoinSell = 0;
    idb = iid ? Data().GetItemDataBase(iid->ID) : nullptr;
    // A record whose ID has no row counts as no selection, so the code below may use idb whenever
    // iid is set.
    if (idb == nullptr) iid = nullptr;

    HideAllButton();
    HideAllInfo();
    // Info is shown without an item too, because the introduction lies inside it.
    Info->SetActive(true);
    IntroduceText->SetActive(!iid);
    txtInfoName->node().SetActive(!!iid);
    txtInfoDes->node().SetActive(!!iid);

    if (iid) {
        BtnInfoDetail->SetActive(iid->ITEM_STATUS != ITEM_STATUS::COBWEBBED);
        txtInfoName->SetText(ItemTitle(*idb));
        std::string description = ItemDescription(iid->ID).Resolve();
        if (!description.empty()) description += " ";

        // A lucky gift also has the status DOUBLE_BUBBLE, so it must be tested before the ordinary
        // bubble.
        if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED) {
            description += ShowCobweb();
        } else if (IsLuckyGift(*iid)) {
            ShowLuckyGift();
        } else if (iid->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
            description += ShowBubble();
        } else {
            // Assigned and not appended, since ShowPlainItem returns the whole text and may
            // replace the start of it.
            description = ShowPlainItem(description);
        }
        txtInfoDes->SetText(description);
    }
    // Dragging selects an item too, so the panel has to follow the bar and not just the taps.
    UIItemCookController::Instance().ShowStateOf(iid);
}

std::string InfoDetailController::ShowCobweb() {
    // A cost of 3 gives 21 gems, and a cost of 0 still gives 1.
    UnlockCost = std::max(kCobwebPriceFactor * idb->Cost, 1);
    txtUnlockCost->SetText(UnlockCost);
    txtbtnUnlockCooldown->SetText(Localized("txt_Unlock"));
    return Sentence("txt_info_cowebb") + Sentence("txt_info_cowebb_can_merge");
}

void InfoDetailController::ShowLuckyGift() {
    BtnInfoDetail->SetActive(false);
    // Shown here by quota and readiness; OnTick repeats the test while the gift is selected.
    BtnAdsUnlockLuckyGift->SetActive(CanShowAds(kLuckyGiftVideo));
    if (BtnAdsUnlockLuckyGift->IsActive()) Firebase().LogAdsShow(kLuckyGiftVideo);
    UnlockCost = kLuckyGiftPrice;
    txtUnlockLuckyGiftCost->SetText(UnlockCost);
    btnUnlockLuckyGifGem->SetActive(true);
    ShowBubbleTime();
}

// The first bubble is free and carries no video offer, as the tutorial leads the player to the gem
// button.
std::string InfoDetailController::ShowBubble() {
    const bool isFirst = !Data().IsDoneTutorial(board_tutorial::kBubble);
    if (isFirst) isDoingTut = true;
    UnlockCost = isFirst ? 0 : idb->Cost;
    txtUnlockCost->SetText(PriceText(UnlockCost));
    btnUnlock->SetActive(true);
    ShowBubbleTime();

    if (!isFirst && UnlockCost <= kDearestBubbleForVideo) SetupBtnAds(kBubbleVideo);
    return Sentence("txt_info_bubble");
}

// Writes the same time to three labels, whichever button is visible. A bubble stamped at 1000 has
// 15 seconds left at 1045, and from 1060 on it shows zero.
void InfoDetailController::ShowBubbleTime() const {
    const double left = kBubbleSeconds - (Timer().GetUnixTimeStampNow() - iid->BubbleTimeStamp);
    const std::string time = ToolHelper::GetTextTime(std::max(left, 0.0));
    for (const auto& label : {txtAdsUnlockLuckyGiftCountDown, bubbleAdsCountDownText, txtbtnUnlockCooldown}) {
        label->SetText(time);
    }
}

// Collects the sentences and chooses the buttons. A sale or removal is considered only if no
// speed-up button was turned on before.
std::string InfoDetailController::ShowPlainItem(std::string description) {
    BtnUseType4->SetActive(idb->ItemType == item_kind::kConsumable);
    if ((idb->CanDropItem() || idb->ItemType == item_kind::kChest) && iid->CurrentItemCandrop > 0) {
        description += Sentence("txt_info_can_drop");
    }

    if (IsUnlockingChest(*iid, *idb)) {
        ShowSpeedUpPrice(std::max(RechargePrice(*iid, *idb), 1));
        ShowChestTime();
        SetActiveBtnRechargeOrSpeedUp(true);
    } else if (IsClosedChest(*iid, *idb)) {
        // One chest unlocks at a time. While another is busy, the sentence about that replaces the
        // description and the open button stays hidden.
        const bool isFree = Data().GetGameData().CurrentUnlockChest.empty();
        if (!isFree) description = Sentence("txt_info_open_1_chest");
        BtnOpenChest->SetActive(isFree);
        // Whole minutes, rounded down: 5400 seconds read as 90m.
        txtOpenTime->SetText(fmt::format("{}m", idb->StackRecharge / 60));
    }
    if (IsRecharging(*iid, *idb)) {
        description += Sentence("txt_info_recharge");
        OfferRecharge(RechargePrice(*iid, *idb), "txt_Recharge");
    }
    // Comes second, so its price and title win when the main stock is empty too.
    if (IsOutOfSideDrops(*iid, *idb)) OfferRecharge(SideDropPrice(*iid, *idb), "txt_Speed_Up");

    if (btnRechargeOrSpeedUp->IsActive()) {
        // Runs after the offers, since it may hide the button again or make it free.
        GateSpeedUp();
    } else if (Data().Level() >= kSaleFromLevel) {
        OfferSaleOrRemoval();
    }
    return description + (idb->IsTopLevel() ? Translate("txt_info_cannot_merge") : Sentence("txt_info_can_merge"));
}

// The clamp is needed because the computed price can fall below zero once the time is up.
void InfoDetailController::ShowSpeedUpPrice(int price) {
    Cost = std::max(price, 0);
    txtSpeedUpCost->SetText(PriceText(Cost));
}

void InfoDetailController::ShowChestTime() const {
    txtBtnSpeedUpTitle->SetText(ToolHelper::GetTextTime(std::max(SecondsToRecharge(*iid, *idb), 0.0)));
}

// Charges at least one gem, so a free recharge comes from GateSpeedUp and not from rounding. The
// price must be set before SetupBtnAds, which compares the player's gems with Cost.
void InfoDetailController::OfferRecharge(int price, const char* titleKey) {
    ShowSpeedUpPrice(std::max(price, 1));
    txtBtnSpeedUpTitle->SetText(Localized(titleKey));
    SetupBtnAds(kRechargeVideo);
}

// Without a video the recharge falls back to its gem button. With one, a bubble gets its video
// button from level 4 on, and a recharge gets both buttons.
void InfoDetailController::SetupBtnAds(std::string_view placement) {
    if (!HasVideoFor(placement)) return SetUpBtnNoAds(placement);
    ReportVideoOffered(placement);
    if (placement == kBubbleVideo) {
        btnUnlockBubbleAds->SetActive(Data().Level() >= kSpeedUpFromLevel);
        return;
    }
    // A player who cannot pay is shown the video first.
    if (Data().Level() >= kSpeedUpFromLevel && Data().Gem() < Cost) SetActiveBtnRechargeAds(true);
    // Has to follow the call above, because ShowAlone hides the other buttons of the row, this one
    // included.
    btnRechargeOrSpeedUp->SetActive(true);
    btnRechargeAds->SetActive(idb->ItemType != item_kind::kChest);
}

void InfoDetailController::SetUpBtnNoAds(std::string_view placement) {
    // A bubble keeps its gem button alone; a recharge is still for sale.
    if (placement == kRechargeVideo) SetActiveBtnRechargeOrSpeedUp(true);
}

void InfoDetailController::OfferSaleOrRemoval() {
    const Disposal disposal = DisposalOf(*idb);
    // Removal asks for the status NONE as well, while a sale goes by the row alone.
    BtnRemove->SetActive(disposal == Disposal::Remove && iid->ITEM_STATUS == ITEM_STATUS::NONE);
    if (disposal != Disposal::Sell) return;

    // A free producer drops items but is sold like an ordinary item.
    const bool isMaker = idb->CanDropItem() && idb->ItemType != item_kind::kFreeProducer;
    (isMaker ? BtnSell : BtnSell2)->SetActive(true);
    (isMaker ? txtSellPreice : txtSellPreice1)->SetText(fmt::format("+{}", idb->SellPrice));
}

// Below level 4 the speed-up is withdrawn. Once the recharge tutorial is done, the offer stands as
// it was made. In between, only the teaching producers keep the button, free of charge, and start
// the tutorial.
void InfoDetailController::GateSpeedUp() {
    const bool isOpen = Data().Level() >= kSpeedUpFromLevel;
    if (isOpen && Data().IsDoneTutorial(board_tutorial::kRecharge)) return;
    if (!isOpen || !TeachesRecharge(iid->ID)) {
        SetActiveBtnRechargeOrSpeedUp(false);
        return;
    }
    ShowSpeedUpPrice(0);
    // Keeps OnTick from writing the real recharge price over the free one.
    isDoingTut = true;
    StartTutorialOnce(board_tutorial::kRecharge);
}

// Hiding takes the video button along. Showing reads idb, so it needs a selected item.
void InfoDetailController::SetActiveBtnRechargeOrSpeedUp(bool active) {
    if (!active) {
        HideAndSettle(*btnRechargeOrSpeedUp, speedUpPunch_);
        SetActiveBtnRechargeAds(false);
        return;
    }
    ShowAlone(*btnRechargeOrSpeedUp, speedUpPunch_);
    // ShowAlone has just hidden the video button, so it is decided anew here.
    btnRechargeAds->SetActive(idb->ItemType != item_kind::kChest && HasVideoFor(kRechargeVideo));
}

void InfoDetailController::SetActiveBtnRechargeAds(bool active) {
    if (active) {
        ShowAlone(*btnRechargeAds, videoPunch_);
    } else {
        HideAndSettle(*btnRechargeAds, videoPunch_);
    }
}

// Makes the button the only visible one among its siblings that are buttons; other nodes are left
// alone. The punch plays only on a button that was already visible, and a running one is not
// started again.
void InfoDetailController::ShowAlone(Node& button, Tween& punch) {
    if (button.IsActive() && !punch.IsRunning()) punch = tween::Scale(button, kPunchScale, kPunchSeconds).Yoyo(2);
    for (Node* other : button.Parent()->Children()) {
        if (other->Get<Button>() != nullptr) other->SetActive(other == &button);
    }
}

void InfoDetailController::DoEffectBtnRecharge() {
    // The button is visible already, so showing it again plays the punch.
    if (btnRechargeOrSpeedUp->IsActive()) SetActiveBtnRechargeOrSpeedUp(true);
}

// Leaves the sentences and most buttons as the last ResetData set them, so a change of state needs
// a new rebuild.
void InfoDetailController::OnTick() {
    if (!iid) return;
    if (iid->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        ShowBubbleTime();
        if (IsLuckyGift(*iid)) BtnAdsUnlockLuckyGift->SetActive(CanShowAds(kLuckyGiftVideo));
    } else if (IsUnlockingChest(*iid, *idb)) {
        const int price = RechargePrice(*iid, *idb);
        // A rest worth one gem or less becomes free: a price of 2 stays, a price of 1 turns into
        // 0.
        ShowSpeedUpPrice(price > 1 ? price : 0);
        ShowChestTime();
    } else if (!isDoingTut) {
        UpdateRechageTime();
    }
}

// Covers the main stock of a timed producer; a side drop price stays as ResetData wrote it.
void InfoDetailController::UpdateRechageTime() {
    if (iid && IsRecharging(*iid, *idb)) ShowSpeedUpPrice(RechargePrice(*iid, *idb));
}

// With the last video speed-up at 1000, the button is blocked at 1100 with 80 seconds on it and
// becomes available at 1180. Other kinds of items are left untouched.
void InfoDetailController::DoCheckSpeedUpAds() {
    if (!iid || (idb->ItemType != item_kind::kTimedProducer && !IsUnlockingChest(*iid, *idb))) return;
    const double left =
        Data().GetGameData().AdsSpeedUpTimeStamp + kRechargeVideoPauseSeconds - Timer().GetUnixTimeStampNow();
    btnRechargeAds->Get<ui::GlossyButton>()->SetAvailable(left <= 0);
    txtSpeedUpAdsCooldown->SetText(left > 0 ? Text(ToolHelper::GetTextTime(left)) : Localized("txt_Speed_Up"));
}

}  // namespace plume
