/*
 * Decides who owns a skin and who can pay for it, and keeps each card of the chooser in step with
 * that. Cards don't call the panel: a tap or purchase sends OnChangeFurnitureSkin, which moves the
 * focus frame on the cards and updates the panel's choice. A purchase also sends OnDataChange, on
 * which the cards refresh their lock and buy button.
 */
#include "restaurant/decoration/skin_element.h"

#include "bridges/firebase_service_controller.h"
#include "engine/graphics/atlas.h"
#include "foundation/data/currency.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "widgets/buttons.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

using enum LarkMessageType;

/// The first skin comes with the renovation, so only a look at the later ones is reported.
constexpr int kFirstReportedSkin = 2;

/// Nothing for the shabby look, and for a skin that does not exist.
std::optional<int> PriceOf(int furnitureId, int skin) {
    const DecorationData& definition = Decorations().GetDecorationData(furnitureId);
    // The id is compared because the lookup returns a reference and so cannot report a missing
    // piece with null. With four prices, skins 1 to 3 have one.
    if (definition.id != furnitureId || skin < 1 || skin >= std::ssize(definition.skinPrices)) return std::nullopt;
    return definition.skinPrices[skin];
}

bool CanPayFor(int furnitureId, int skin) {
    const std::optional<int> price = PriceOf(furnitureId, skin);
    // A skin without a price can't be paid for, which is also why TryBuySkin may dereference the
    // price after this test.
    return price && Balance(Currency::Coin) >= *price;
}

}  // namespace

bool OwnsSkin(int furnitureId, int skin) {
    const DecorationState* state = Decorations().GetDecorationState(furnitureId);
    return state != nullptr && state->CanApplySkin(skin);
}

bool TryBuySkin(int furnitureId, int skin) {
    if (OwnsSkin(furnitureId, skin) || !CanPayFor(furnitureId, skin)) return false;
    Decorations().GetDecorationState(furnitureId)->skins.at(skin) = DecorationState::kOwned;
    Spend(Currency::Coin, *PriceOf(furnitureId, skin), "spend_unlock_decor", "coin_spend_unlock_decor");
    return true;
}

void SkinElement::OnCreate() {
    SetUpData();
    Bus().AddSubcriber(OnChangeFurnitureSkin, *this);
    Bus().AddSubcriber(OnDataChange, *this);
}

void SkinElement::SetUpData() const {
    // The state must exist. ReInit keeps to this by creating cards only for the skins listed in
    // one.
    const bool isApplied = Decorations().GetDecorationState(furnitureId)->Skin() == skin;
    txtCost->SetText(PriceOf(furnitureId, skin).value_or(0));
    focusFrame->SetActive(isApplied);
    SetButtonBuy();

    const std::string picture =
        fmt::format("SkinsAvatar{}.spriteatlas/{}", furnitureId / 100, SkinName(furnitureId, skin));
    if (FindSprite(picture) != nullptr) skinIcon->SetSprite(picture);
    // The card of the applied skin acts as if tapped, so opening the chooser previews it and, from
    // skin 2 on, reports it too.
    if (isApplied) OnClick();
}

void SkinElement::SetButtonBuy() const {
    const bool isOwned = OwnsSkin(furnitureId, skin);
    lockIcon->SetActive(!isOwned);
    ownedMark->SetActive(isOwned);
    // Grey is only a hint. The button still takes clicks, and TryBuySkin checks the coins again.
    btnUnlock->SetHue(CanPayFor(furnitureId, skin) ? ui::Hue::Green : ui::Hue::Grey);
}

void SkinElement::OnClick() const {
    Preview();
    if (skin >= kFirstReportedSkin) Firebase().LogUnlockDecoration(SkinName(furnitureId, skin));
}

void SkinElement::OnBtnBuySkinClick() const {
    if (TryBuySkin(furnitureId, skin)) {
        ui::PlaySound("sfx_collect_coins");
        // Sent after the skin has become owned, because the panel tests ownership on this message
        // to show its apply button.
        Preview();
        Bus().Send(OnDataChange);
        DailyMissions().OnAddDailyMissionsDataValue(mission::kBuySkin);
    } else if (OwnsSkin(furnitureId, skin)) {
        Preview();
    }
}

void SkinElement::Preview() const {
    Bus().Send(OnChangeFurnitureSkin, furnitureId, skin, false, false);
}

void SkinElement::Handle(const Message& message) {
    // Only two message types are subscribed to, so whatever passes this line is a skin change.
    if (message.type == OnDataChange) return SetButtonBuy();
    if (message.Get<int>(0) == furnitureId) focusFrame->SetActive(message.Get<int>(1) == skin);
}

}  // namespace plume
