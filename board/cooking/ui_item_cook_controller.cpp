/*
 * Runs the cooking panel on top of an appliance's record, which holds the cook itself: the
 * ingredient id, a moving time stamp and the end time. The panel remembers one record with its
 * ingredient and dish ids, and shows one of three nodes for waiting, cooking or finished. Ordering
 * writes both times and starts a routine that redraws as the stamp moves. Skipping, finishing by
 * video and cancelling go through Empty, which resets the record before an item leaves the
 * appliance, so a second attempt finds no cook to end.
 */
#include "board/cooking/ui_item_cook_controller.h"

#include <cmath>

#include "board/cooking/cancel_cook_panel_controller.h"
#include "board/cooking/recipes.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/information/item_texts.h"
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/offers.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr double kFreeSkipSeconds = 10;
constexpr double kSecondsPerGem = 50;
constexpr double kVideoCutSeconds = 300;
constexpr double kSkipLockSeconds = 1;
constexpr const char* kCookVideo = "DeductionCookAds";

/// Ordered, and not yet delivered or cancelled.
bool IsOrdered(const ItemPtr& appliance) {
    // Empty zeroes both times, so zero in either means that no cook is on. A finished dish keeps
    // both and still counts.
    return appliance && appliance->CookItemTimeMax > 0 && appliance->CookItemTimeStamp > 0;
}

/// Below zero once the dish is done.
double SecondsLeft(const IngameItemData& appliance) {
    return appliance.CookItemTimeMax - appliance.CookItemTimeStamp;
}

// Up to 10 seconds, or a remainder below zero, costs nothing. Above that each started 50 seconds
// costs a gem: 11 seconds give 1, and 120 give ceil(2.4) = 3.
int SkipPrice(double secondsLeft) {
    return secondsLeft <= kFreeSkipSeconds ? 0 : static_cast<int>(std::ceil(secondsLeft / kSecondsPerGem));
}

std::string TimeText(double seconds) {
    const auto time = static_cast<float>(seconds);
    return fmt::format("{:02}:{:02}", zuno::Utils::GetMinutes(time), zuno::Utils::GetSeconds(time));
}

// The appliance's id must be in the item table, as the row is used unchecked. The ingredient comes
// from the record, so this has to run before Empty clears it.
CookingTime RecipeIn(const IngameItemData& appliance) {
    return RecipeFor(*Data().GetItemDataBase(appliance.ID), appliance.strItemCookHolder);
}

// Null without a board, without a view for the record, or when the view is no ItemController.
ItemController* ViewOf(const IngameItemData& appliance) {
    const GamePlayController* board = GamePlayController::TryInstance();
    return board != nullptr ? dynamic_cast<ItemController*>(board->GetItemController(appliance.InstanceID)) : nullptr;
}

enum class Landing { Nearest, Anywhere };

/// Ends the cook and hands an item out of the appliance: to the board, or to the reward queue when that has no room.
void Empty(IngameItemData& appliance, std::string itemId, Landing landing) {
    appliance.strItemCookHolder.clear();
    appliance.IsCookItemReady = false;
    appliance.CookItemTimeMax = appliance.CookItemTimeStamp = 0;

    ItemController* view = ViewOf(appliance);
    if (view != nullptr) {
        EffectItemController& effects = view->Effects();
        effects.PlayAnimationDefault();
        effects.doneBG->SetActive(false);
        effects.SetActiveCookBG(false);
        effects.SetSpriteCookItemOrder(false);
        effects.SetActiveCookItemOrder(false);
        effects.KillCookItemProcess();
        effects.SetActiveItemEff(ITEM_EFFECT::effCanCollectCook, false);
        view->SwitchSkeletonToIcon();
    }
    // The view is tested first, because a missing one can mean that there is no board to ask. A
    // full board must leave here too, as the cell below is used unchecked.
    if (view == nullptr || !GamePlayController::Instance().HasEmptyCell()) {
        Data().AddItemInQueue(MakeItem(std::move(itemId)), true);
        return;
    }
    GamePlayController& board = GamePlayController::Instance();
    IHolder* cell = landing == Landing::Nearest ? board.GetEmptyItemHolderNearest(appliance.Point)
                                                : board.GetRandomEmptyItemHolder();
    board.SpawnItemController(itemId, *cell, view->node().CanvasPosition());
    ui::PlaySound("sfx_spawn_manual");
    GamePlayState::Instance().CheckTaskNotification();
}

}  // namespace

// A finished dish still in its appliance takes the last branch: its countdown has nothing to count
// and goes on to the last panel.
void UIItemCookController::ShowStateOf(const ItemPtr& record) {
    if (!record || record->strItemCookHolder.empty()) {
        SetupDataOrd(nullptr);
        HidePanels();
    } else if (!IsOrdered(record)) {
        SetupDataOrder(record);
    } else {
        SetupDataOrd(record);
        SetupDataCookTimeResume();
    }
}

void UIItemCookController::HidePanels() {
    countdown_.Stop();
    for (const auto& panel : {CookingOrder, CookingTime, CookingLastInfo}) panel->SetActive(false);
}

void UIItemCookController::ShowOnly(Node& panel) {
    infoDetailController->HideAllInfo();
    for (const auto& other : {CookingOrder, CookingTime, CookingLastInfo}) other->SetActive(other == &panel);
}

void UIItemCookController::SetupDataOrd(ItemPtr appliance) {
    // The countdown reads the remembered record after each frame without a null test, so it has to
    // stop before the pointer changes.
    countdown_.Stop();
    strIDCook = appliance ? appliance->strItemCookHolder : "";
    strIDOrder = appliance ? RecipeIn(*appliance).ResultId : "";
    ingameItemData = std::move(appliance);
}

void UIItemCookController::SetupDataOrder(ItemPtr appliance) {
    SetupDataOrd(std::move(appliance));
    ShowOnly(*CookingOrder);
    CookingItem->Show(strIDCook);
    OrderItem->Show(strIDOrder);
    txtOrderTime->SetText(TimeText(RecipeIn(*ingameItemData).Time));
    if (const ItemController* view = ViewOf(*ingameItemData)) {
        view->Effects().SetActiveCookItemOrder(true);
        view->Effects().SetSpriteCookItemOrder(false);
        view->Effects().SetActiveCookBG(false);
    }
}

void UIItemCookController::BTN_Order() {
    if (!ingameItemData || IsOrdered(ingameItemData)) return;
    // Holds the skip button for one real second, so a hasty second tap cannot spend gems.
    btnSkipWithGem->interactable = false;
    After(RealSeconds(kSkipLockSeconds), [this] { btnSkipWithGem->interactable = true; });
    SetupDataCookTime();
}

void UIItemCookController::SetupDataCookTime() {
    const double now = Timer().GetUnixTimeStampNow();
    ingameItemData->CookItemTimeStamp = now;
    ingameItemData->CookItemTimeMax = now + RecipeIn(*ingameItemData).Time;
    if (ItemController* view = ViewOf(*ingameItemData)) {
        view->Effects().SetActiveCookBG(true);
        view->StartCookingCountdown();
    }
    SetupDataCookTimeResume();
}

void UIItemCookController::SetupDataCookTimeResume() {
    // Set while the dish is still cooking, so it does not mean finished; SecondsLeft tells that.
    ingameItemData->IsCookItemReady = true;
    ShowOnly(*CookingTime);
    OrderItemForCookTime->Show(strIDOrder);
    countdown_.Stop();
    countdown_ = StartRoutine(CountdownProcess());
}

// Zero seconds left still counts as running; the finished panel comes only below zero. A cook that
// was emptied meanwhile ends the loop too, but shows nothing more.
Routine UIItemCookController::CountdownProcess() {
    // The appliance's view moves the stamp; following it keeps the panel and the board on the same second.
    while (IsOrdered(ingameItemData) && SecondsLeft(*ingameItemData) >= 0) {
        // Kept so that the wait below ends on any change of the stamp or the end time, including a
        // video's cut.
        const double shown = SecondsLeft(*ingameItemData);
        SetupBtnSkipWithGem(shown);
        txtTimeProcess->SetText(TimeText(shown));
        // The share is of the full recipe time, even after a cut: with 30 of 120 seconds left it
        // is 0.25, and the bar is filled to 0.75. The floor of 1 prevents a division by zero.
        ShowProcess(static_cast<float>(shown / std::max(RecipeIn(*ingameItemData).Time, 1)));
        while (SecondsLeft(*ingameItemData) == shown) co_await NextFrame();
    }
    if (IsOrdered(ingameItemData)) SetupDataCookLastInfo();
}

void UIItemCookController::ShowProcess(float percent) const {
    imgProcess->fillAmount = 1 - Clamp01(percent);
}

void UIItemCookController::SetupBtnSkipWithGem(double secondsLeft) {
    gemCost = SkipPrice(secondsLeft);
    txtSkipWithGem->SetText(gemCost > 0 ? Text(gemCost) : Text("FREE"));
}

void UIItemCookController::SetupDataCookLastInfo() {
    ShowOnly(*CookingLastInfo);
    OrderItemForLastInfo->Show(strIDOrder);
    txtInfoName->SetText(ItemTitle(*Data().GetItemDataBase(ingameItemData->ID)));
    txtLastInfo->SetText(Localized(IsOrdered(ingameItemData) ? "txt_cook_ready" : "txt_cook_delivered",
                                   Localized("name_" + strIDOrder)));
}

bool UIItemCookController::HasRoomForDish() const {
    ItemController* view = ViewOf(*ingameItemData);
    return view != nullptr && view->CheckEmptySlotOnBoard();
}

void UIItemCookController::BTN_Skip() {
    if (IsOrdered(ingameItemData) && HasRoomForDish()) OnSkip();
}

// Does not look for room, unlike BTN_Skip; on a full board the dish goes to the reward queue. A
// finished dish has a negative remainder and so passes by the price.
void UIItemCookController::OnSkip() {
    if (!IsOrdered(ingameItemData)) return;
    const double left = SecondsLeft(*ingameItemData);
    if (left == 0) return;
    if (left >= kFreeSkipSeconds) {
        // Priced from the time left now, as gemCost only holds what was last drawn.
        const int price = SkipPrice(left);
        if (Data().Gem() < price) return OfferGems();
        Spend(Currency::Gem, price, "skip_cook");
        Bus().Send(LarkMessageType::OnDataChange);
    }
    SetupSkipDone(ingameItemData);
}

void UIItemCookController::BTN_SkipTutorial() const {
    SetupSkipDone(ingameItemData);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the panel forgets its own pointer on the way
void UIItemCookController::SetupSkipDone(ItemPtr appliance) {
    if (!IsOrdered(appliance)) return;
    Empty(*appliance, RecipeIn(*appliance).ResultId, Landing::Nearest);
    // After a video the panel may be gone or show another appliance, which must keep its display.
    UIItemCookController* panel = TryInstance();
    if (panel == nullptr || panel->ingameItemData != appliance) return;
    // The last panel needs the dish id and the record, so they are forgotten only after it is
    // filled.
    panel->SetupDataCookLastInfo();
    panel->SetupDataOrd(nullptr);
}

void UIItemCookController::BTN_DeductionTimeCookWithAds() const {
    if (!IsOrdered(ingameItemData)) return;
    // Decided before the video: with 299 seconds left the reward finishes the cook, with 300 it
    // cuts the end time. Only a finish needs room on the board.
    const bool finishes = SecondsLeft(*ingameItemData) < kVideoCutSeconds;
    if (finishes && !HasRoomForDish()) return;
    // Holds the record itself, so the reward reaches the right appliance after the selection
    // changes. The cook may have ended during the video, and then its zeroed times must stay
    // untouched.
    const auto onReward = [appliance = ingameItemData, finishes] {
        if (finishes) {
            SetupSkipDone(appliance);
        } else if (IsOrdered(appliance)) {
            appliance->CookItemTimeMax -= kVideoCutSeconds;
        }
        Data().SaveData();
    };
    if (!ShowRewardedVideo({.placement = kCookVideo, .onReward = onReward, .reportAs = "", .isCounted = false})) {
        GamePlayState::Instance().ShowNotification(Translate("txt_no_video"));
    }
}

void UIItemCookController::BTN_ReturnItemCook() {
    if (ingameItemData && !IsOrdered(ingameItemData)) GiveIngredientBack();
}

void UIItemCookController::BTN_RevertToOldItem() const {
    // Takes no gems itself; RevertToOldItem charges them and tests the cook once more.
    if (IsOrdered(ingameItemData)) CancelCookPanelController::Spawn(strIDOrder, ingameItemData->ID);
}

void UIItemCookController::RevertToOldItem() {
    if (!IsOrdered(ingameItemData)) return;
    if (Data().Gem() < kCancelCost) return OfferGems();
    Spend(Currency::Gem, kCancelCost, "cancel_cook");
    GiveIngredientBack();
    Bus().Send(LarkMessageType::OnDataChange);
}

void UIItemCookController::GiveIngredientBack() {
    Empty(*ingameItemData, strIDCook, Landing::Anywhere);
    infoDetailController->ResetData();
}

}  // namespace plume
