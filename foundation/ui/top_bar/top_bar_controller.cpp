/*
 * Keeps the counters of the top bar in step with the player's data and animates what is earned.
 * Messages about changed data or gained experience lead to `UpdateStatus`, while `OnUpdate` does
 * the timed work: energy about once a second, and the gem badge about every 30 seconds. Earn
 * effects run beside this: props fly to an icon while `CountUp` lets the number climb. The shop
 * and energy buttons check the player's level before they open anything.
 */
#include "foundation/ui/top_bar/top_bar_controller.h"

#include <cmath>

#include "engine/animation/spline.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/energy_regeneration.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/popup_controller.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr int kEnergyShopLevel = 4;
constexpr int kShopOverInformationOrder = 212;
constexpr double kBadgeCheckSeconds = 30;
constexpr Vec2 kEnergyTextWithCountdown{-16, 3};
constexpr Vec2 kEnergyTextAlone{15, 3};

constexpr int kMostProps = 5;
constexpr float kPropSize = 92;
// Shorter than the first prop's flight of one second, so the number starts to climb just before
// that prop lands.
constexpr float kCountUpDelay = 0.8f;

std::string_view SoundOf(Currency currency) {
    if (currency == Currency::Coin) return "sfx_collect_coins";
    return currency == Currency::Gem ? "sfx_collect_gems" : "sfx_collect_energy";
}

/// Sends up to five props along curves of their own; `counterIcon` bounces as each one lands.
void FlyProps(std::string_view sprite, Vec2 start, Vec2 destination, int amount, Node& counterIcon) {
    // An amount of 3 sends three props and 12 sends five, while zero or less sends none. The
    // flights last 1, 1.1, 1.2 seconds and so on, so that the props land one after another.
    for (int i = 0; i < std::min(amount, kMostProps); ++i) {
        // A random horizontal handle for the curve, which spreads the props out although they
        // share both end points.
        const auto handle = [](int longest) {
            return Vec2{static_cast<float>(random::Between(0, longest)) * kWorldUnit / 2, 0};
        };
        const Spline path(
            {{.position = start, .outTangent = -handle(10) / 2}, {.position = destination, .inTangent = handle(11)}});
        Node& prop = AddFlyingSprite(sprite, start, kPropSize);
        prop.name = "spline";
        tween::Along(prop, path, 1 + 0.1f * static_cast<float>(i))
            .Eased(Ease::InOutStrong)
            .Then(prop, [&prop, icon = Ref(counterIcon)] {
                // The icon is held as a `Ref` and checked, since the bar may be gone by the time
                // the prop lands.
                prop.Destroy();
                if (icon) tween::PunchScale(*icon, 0.25f, 0.25f, 1);
            });
    }
}

}  // namespace

void TopBarController::OnCreate() {
    UpdateStatus();
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    Bus().AddSubcriber(LarkMessageType::OnGainExp, *this);
    CheckNotification();
}

// The status is refreshed for both message types, but only gained experience makes a sound, and a
// different one once a level-up is possible.
void TopBarController::Handle(const Message& message) {
    UpdateStatus();
    if (message.type == LarkMessageType::OnGainExp)
        ui::PlaySound(Data().CanLevelUp() ? sfxLvUpAvailable : sfxCollectExperience);
}

void TopBarController::UpdateStatus() const {
    levelText->SetText(Data().Level());
    goldText->SetText(Data().Gold());
    rubyText->SetText(Data().Gem());
    energyText->SetText(EnergyText());
    TaskLevelProgress->fillAmount = Data().GetTaskLevelProgress();
    // The effect shows only when the progress bar is exactly full.
    effCanLevelUp->SetActive(TaskLevelProgress->fillAmount == 1);
    // A gem plus that would open nothing yet is not offered; the energy plus stands for buying energy at any level,
    // and only its tap waits for the level of the energy shop.
    buyGemIcon->SetActive(Data().Level() >= kShopLevel);
    buyEnergyIcon->SetActive(!Data().IsUnlimitedEnergy());
}

std::string TopBarController::UnlimitedTimeText() {
    const int seconds = Data().UnlimitedEnergyDuration();
    // Minutes are not carried over into hours: 3725 seconds give 3725 / 60 = 62 and a remainder of
    // 5, hence "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Text TopBarController::EnergyText() {
    return Data().IsUnlimitedEnergy() ? Text(UnlimitedTimeText()) : Text(Data().Energy());
}

void TopBarController::CheckNotification() const {
    // The badge needs three things at once: the shop has not been opened from this bar yet, a gem
    // video can be offered, and the level lets the player into the shop. A missing preference
    // counts as 1, so the badge can show from the start.
    gemNotification->SetActive(prefs::GetInt(SHOULD_SHOW_TOP_NOTIFICATION, 1) == 1 && CanOfferVideo("Ad_Gem") &&
                               Data().Level() >= kShopLevel);
}

int TopBarController::CalculateTimePassUnlimitedEnergy() {
    return Data().CalculateTimePassUnlimitedEnergy();
}

void TopBarController::UpdateTextEnergyCountTime(bool active, const std::string& text) const {
    energyCountDown->SetActive(active);
    if (active) energyCountDownText->SetText(text);
    // The number moves left to make room for the countdown, and back when that is hidden.
    energyText->node().position = active ? kEnergyTextWithCountdown : kEnergyTextAlone;
}

void TopBarController::OnUpdate() {
    const double now = Time().GameTime();
    if (now - timeStamp > 1) {
        // Set to the present time, not advanced by one second, so a long frame is followed by one
        // pass and not by several to catch up.
        timeStamp = now;
        CountDownUnlimitedEnergy();
        Regenerate();
    }
    if (now - notiTimeStamp > kBadgeCheckSeconds) {
        notiTimeStamp = now;
        CheckNotification();
    }
}

void TopBarController::CountDownUnlimitedEnergy() const {
    // Takes off the time that has really passed, not a fixed second, so late passes lose nothing.
    // With 10 seconds left and 3 passed, 7 remain.
    Data().SetUnlimitedEnergyDuration(Data().UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy());
    const bool isUnlimited = Data().UnlimitedEnergyDuration() > 0;
    // The time stamp moves on with each deduction; otherwise the same seconds would be taken off
    // again on the next pass.
    if (isUnlimited) Data().SetUnlimitedEnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow());
    buyEnergyIcon->SetActive(!isUnlimited);
    energyIcon->SetSprite(imageEneryIcons[isUnlimited ? 1 : 0]);
    energyText->SetText(isUnlimited ? Text(UnlimitedTimeText()) : Text(Data().Energy()));
}

void TopBarController::Regenerate() const {
    const int elapsed = RegenerateEnergy(ToolHelper::ConvertToUnixTimeNow(), "energy_recharge", SecondNotice::Always);
    // Read after `RegenerateEnergy`, so that energy gained in this pass counts. At the maximum or
    // above it the countdown is hidden.
    const bool isFilling = Data().Energy() < DataController::ENERGY_MAX;
    const double secondsLeft = DataController::ENERGY_COOLDOWN - static_cast<double>(elapsed);
    UpdateTextEnergyCountTime(isFilling, isFilling ? ToolHelper::GetTextTime(secondsLeft) : "");
}

void TopBarController::OnClickOpenShopItem(std::string_view focusRegion, bool isOpenWithInfo) const {
    if (Data().Level() < kShopLevel) return;
    prefs::SetInt(SHOULD_SHOW_TOP_NOTIFICATION, 0);
    Node& shop = OpenShop(focusRegion);
    // Raises the shop to at least 212 but never lowers it: without an order it gets 212, and with
    // 300 it keeps 300.
    if (isOpenWithInfo) shop.sortingOrder = std::max(shop.sortingOrder.value_or(0), kShopOverInformationOrder);
    // Hides the badge at once, as the preference is now 0, without waiting for the next timed
    // check.
    CheckNotification();
    Data().showPopup = true;
}

void TopBarController::OnClickEnergyBtn() {
    // Buying is refused while unlimited energy is still running.
    if (Data().Level() < kEnergyShopLevel || Data().UnlimitedEnergyDuration() > 0) return;
    OpenBuyEnergy();
    Data().showPopup = true;
}

void TopBarController::OnClickCashExchange() {
    OpenPopup(Template("CashExchangeController"));
}

void TopBarController::OnClickLevelBtn() {
    // The level panel does not open while a decoration skin panel exists.
    if (FindByType<DecorationSkinPanel>() != nullptr) return;
    OpenPopup(Template("PanelLevelController"));
}

void TopBarController::SpawnEarnEffect(Currency currency, Vec2 start, int amount) {
    SpawnEarnEffectForCollection(currency, start, amount, IconOf(currency).CanvasPosition());
}

// Adds the sound and passes on to the silent overload. The order of arguments differs: here the
// amount comes before the target point, there after it.
void TopBarController::SpawnEarnEffectForCollection(Currency currency, Vec2 start, int amount, Vec2 point) {
    ui::PlaySound(SoundOf(currency));
    SpawnEarnEffect(currency, start, point, amount);
}

void TopBarController::SpawnEarnEffect(Currency currency, Vec2 start, Vec2 destination, int amount) {
    FlyProps(fmt::format("icon_{}", RewardKey(currency)), start, destination, amount, IconOf(currency));
    CountUp(currency);
}

void TopBarController::SpawnEarnUnlimitedEnergyEffect(Vec2 start, int amount) const {
    ui::PlaySound(SoundOf(Currency::Energy));
    SpawnEarnUnlimitedEnergyEffect(start, tfEnergy->CanvasPosition(), amount);
}

// There is no `CountUp` here, because the energy label shows the remaining time, which the pass in
// `OnUpdate` keeps current.
void TopBarController::SpawnEarnUnlimitedEnergyEffect(Vec2 start, Vec2 destination, int amount) const {
    FlyProps(imageEneryIcons[1], start, destination, amount, *tfEnergy);
}

Label& TopBarController::CounterOf(Currency currency) const {
    return currency == Currency::Coin ? *goldText : currency == Currency::Gem ? *rubyText : *energyText;
}

Node& TopBarController::IconOf(Currency currency) const {
    return currency == Currency::Coin ? *tfGold : currency == Currency::Gem ? *tfRuby : *tfEnergy;
}

void TopBarController::CountUp(Currency currency) {
    const bool isEnergy = currency == Currency::Energy;
    After(Seconds(kCountUpDelay), [this, currency, isEnergy] {
        // The climb starts from the number on the label after the delay. If the text is not a
        // number, there is nothing to count from and the climb is left out.
        const std::optional<int> shown = ParseInt(CounterOf(currency).GetText());
        if (!shown) return;
        // Toward the balance as it is at each step: something may be spent while the number still climbs.
        tween::Value(*this, 0, 1, isEnergy ? 0.51f : 0.5f, [this, currency, isEnergy, from = *shown](float t) {
            // Unlimited energy may begin during the climb, and the label then belongs to the
            // countdown.
            if (isEnergy && Data().IsUnlimitedEnergy()) return;
            // From 100 toward a balance of 150, the label shows 125 halfway; if the balance has
            // dropped to 130 by then, it shows 115. The cast cuts off fractions.
            CounterOf(currency).SetText(static_cast<int>(std::lerp(from, Balance(currency), double{t})));
        });
    });
}

}  // namespace plume
