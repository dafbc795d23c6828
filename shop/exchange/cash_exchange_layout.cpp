/*
 * Builds the exchange pop-up: gems to pay on the left, coins to get on the right, the slider and
 * the convert button below. The parts are handed to CashExchangeController, whose SetUp uses the
 * slider, both labels and both buttons without checking them, so all must be assigned before it
 * runs.
 */
#include "shop/exchange/cash_exchange_controller.h"
#include "shop/packs/pack_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

// Returns the amount's label, which stays empty until SetText fills it in. The largest amount it
// has to hold is 25000, the coins for 1000 gems.
Label& AddSide(Node& body, std::string name, std::string_view picture, float x) {
    Node& card = ui::AddImage(body, "inset").Named(std::move(name)).Sized(330, 370).At(x, 130);
    AddShowpiece(card, picture, 310, kWhite).At(0, 46);
    return *ui::AddLabel(card, "", ui::kAmount.Size(68).OneLine(), {300, 86}).At(0, -122);
}

}  // namespace

Node& CashExchangeController::Build(Node& parent) {
    auto [popup, exchange] = AddPopupWith<CashExchangeController>(
        parent, "CashExchangeController",
        {.title = Localized("title_exchange"), .size = {920, 980}, .ribbon = "ribbon_green", .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(exchange, &CashExchangeController::OnHide);
    Node& body = *popup.body;
    ui::AddLabel(body, Localized("txt_exchange_rate", kCoinsPerGem), ui::kNote.Size(38))
        .StretchAcross(anchor::kTop, 90);
    exchange.txtGem = AddSide(body, "GemsToPay", "shop_gems_2", -240);
    exchange.txtCash = AddSide(body, "CoinsToGet", "shop_coins_3", 240);
    ui::AddImage(body, "arrow_right").At(0, 130);

    exchange.Slider = ui::AddSlider(body, "OnValueChange", 700).At(0, -156);
    exchange.Slider->onChanged.Connect(exchange, [&owner = exchange](float t) { owner.OnValueChange(t); });

    const ui::ButtonLook look{.text = Localized("txt_exchange"), .size = {440, 136}};
    exchange.BtnConvert = ui::AddButton(body, "OnBtnExchangeClick", look)
                              .At(0, -330)
                              .OnClick(exchange, &CashExchangeController::OnBtnExchangeClick);
    // A grey twin in exactly the same place as the convert button. SetUp shows one of the two,
    // depending on whether the player has a gem to convert, and this one has no click handler.
    const auto greyed = ui::AddButton(body, "NoGems", look).At(0, -330);
    greyed->SetAvailable(false);
    exchange.BtnConvertGray = greyed;
    return popup.node();
}

}  // namespace plume
