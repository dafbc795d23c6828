/*
 * Turns the slider's position into a number of gems and exchanges them for coins at a fixed rate.
 * SetUp sets the upper limit from the balance and runs again after each exchange, since the
 * balance has changed.
 */
#include "shop/exchange/cash_exchange_controller.h"

#include "bridges/firebase_service_controller.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/decoration/skin_element.h"

namespace plume {
namespace {

constexpr int kMostGemsAtOnce = 1000;

}  // namespace

void CashExchangeController::SetUp() {
    MaxGem = std::min(Data().Gem(), kMostGemsAtOnce);
    const bool hasGems = MaxGem >= MinGem;
    // The slider holds a share of MaxGem, so one gem is 1 / MaxGem: with 200 gems it starts at
    // 0.005. With no gems the division is avoided and it rests at 1.
    Slider->SetValue(hasGems ? 1 / static_cast<float>(MaxGem) : 1);
    Slider->node().interactable = hasGems;
    Slider->node().grey = !hasGems;
    BtnConvert->SetActive(hasGems);
    BtnConvertGray->SetActive(!hasGems);
    CurrentGem = MinGem;
    SetText();
}

void CashExchangeController::OnValueChange(float t) {
    if (MaxGem < MinGem) return Slider->SetValue(1);
    // The cast rounds down, so half of 5 gems is 2; the lower bound keeps the far left at one gem
    // instead of none.
    CurrentGem = std::max(MinGem, static_cast<int>(t * static_cast<float>(MaxGem)));
    SetText();
}

void CashExchangeController::SetText() const {
    txtGem->SetText(CurrentGem);
    txtCash->SetText(CurrentGem * kCoinsPerGem);
}

void CashExchangeController::OnBtnExchangeClick() {
    // The balance may have fallen since the amount was chosen. The controls are then set up afresh
    // and nothing is spent.
    if (Data().Gem() < CurrentGem) return SetUp();
    const int coins = CurrentGem * kCoinsPerGem;
    Spend(Currency::Gem, CurrentGem, "spend_coin_convert", "gem_spend_coin_convert");
    Earn(Currency::Coin, coins, "earn_gem_convert", "coin_earn_gem_convert");
    Bus().Send(LarkMessageType::OnDataChange);
    Firebase().LogItemBuyShop(item_id::kOneCoin);
    SetUp();
    for (const SkinElement* card : FindAllByType<SkinElement>()) card->SetUpData();
}

}  // namespace plume
