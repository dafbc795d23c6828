/*
 * Shows the piggy bank's button, decides when the panel may open, and moves the bank on once its
 * pack is bought. Nothing about the bank is kept in a member: tier, count and target come afresh
 * from PiggyBank::Current. Both ways of opening the panel restart kPiggyCounter, which
 * CheckActivePanel wants ready before a full bank may show unasked.
 */
#include "shop/piggy_bank/piggy_bank_controller.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/hub/ui_controller.h"
#include "shop/offers/offer_rules.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "widgets/indicators.h"

namespace plume {

using pref_key::kPiggyCounter;

bool PiggyBankController::IsPiggyBankActive() {
    return Data().Level() >= offer::kRegularOffersLevel && CheckActivePanel();
}

bool PiggyBankController::CheckActivePanel() {
    const std::optional<PiggyBank> piggy = PiggyBank::Current();
    return piggy && piggy->IsFull() && prefs::GetInt(kPiggyCounter.key) == kPiggyCounter.ready;
}

void PiggyBankController::Refresh() const {
    const std::optional<PiggyBank> piggy = PiggyBank::Current();
    node().SetActive(piggy && offer::IsRegularButtonDue(IsOnTopBar));
    if (!piggy) return;
    picture->SetSprite(piggy->Picture());
    imgProcess->SetProgress(std::min(piggy->count, piggy->target), piggy->target);
    fullBadge->SetActive(piggy->IsFull());
}

void PiggyBankController::OnClick(Action callbackWhenClose) const {
    if (offer::YieldsToMissionsLesson() || !PiggyBank::Current()) return;
    offer::Open(piggyBankPanel, std::move(callbackWhenClose));
    UIController::Instance().RestartOfferCounter(kPiggyCounter);
}

void PiggyBankController::CheckOpenPanelPiggyBank() const {
    // TakeRequest stands first, so it runs even when the bank turns out not to be ready to open.
    if (offer::TakeRequest(SHOULD_OPEN_PIGGY_BANK) && IsPiggyBankActive()) OnClick();
}

void PiggyBankController::CheckAndSetupActivePanel() const {
    if (!CheckActivePanel()) return;
    piggyBankPanel.Instantiate();
    UIController::Instance().RestartOfferCounter(kPiggyCounter);
}

void PiggyBankPanelController::OnCreate() {
    // value() throws when there is no current bank, so whoever opens the panel must have checked
    // Current first, as the button does.
    const PiggyBank piggy = PiggyBank::Current().value();
    imgProcess->SetProgress(std::min(piggy.count, piggy.target), piggy.target);
    btnBuy->SetAvailable(piggy.IsFull());
}

void PiggyBankPanelController::BTN_PurchaseOnClick() {
    // Tier and count change together: tier 1 at any count becomes tier 2 at 0. Buying tier 3
    // stores 4, for which Current returns nothing, so Refresh then hides the button.
    prefs::SetInt(PiggyBankController::PIGGY_BANK_TYPE, prefs::GetInt(PiggyBankController::PIGGY_BANK_TYPE) + 1);
    prefs::SetInt(PiggyBankController::COUNT_PIGGY_BANK, 0);
    prefs::Save();
    if (const auto* button = FindByType<PiggyBankController>()) button->Refresh();
    OnHide();
}

}  // namespace plume
