/*
 * Builds the top bar's node tree and ties it to its controller. The controller is added to the
 * strip first, because the helpers hang their widgets on its node, bind clicks to it and store
 * references to the widgets in its fields. The level badge and the energy counter have helpers of
 * their own, while coins and gems are made in place from the same counter-and-button piece.
 */
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

// The counters sit at -202, 92 and 386, so 294 apart; a width of 262 leaves a gap of 32 between
// neighbours. Widening them means moving all three.
constexpr float kCounterWidth = 262;
constexpr float kLine = -6;

struct CounterButton {
    ui::Built<ui::Counter> counter;
    ui::Built<Button> button;
    Node& plus;
};

CounterButton AddCounterButton(Node& bar, std::string name, std::string_view icon, float x) {
    const auto counter = ui::AddCounter(bar, icon, kCounterWidth).Named(std::move(name)).At(x, kLine);
    Node& plus = ui::AddImage(counter, "button_plus").Anchor(anchor::kRight).At(-40, 5);
    return {counter, ui::MakeButton(counter), plus};
}

void AddLevelBadge(TopBarController& bar) {
    Node& badge = bar.node().AddChild("OnClickLevelBtn").Sized(140, 140).At(-448, kLine + 2);
    ui::MakeButton(badge).OnClick(bar, &TopBarController::OnClickLevelBtn);
    bar.effCanLevelUp = ui::AddShine(badge, 260);
    ui::AddImage(badge, "button_round").Sized(150).At(0, -3);
    ui::AddImage(badge, "disc").Sized(122).At(0, 3).Tinted(Color::Hex(0xEBD6AE));
    // Same size and place as the paler disc before it, so that one shows through as the empty
    // track wherever the radial fill has not reached.
    bar.TaskLevelProgress = ui::AddImage(badge, "disc").Sized(122).At(0, 3).Tinted(Color::Hex(0xFFB02E));
    bar.TaskLevelProgress->fill = Image::Fill::Radial;
    ui::AddImage(badge, "level_badge").Sized(106).At(0, 2);
    bar.levelText = ui::AddLabel(badge, "", ui::kOutlined.Size(56).Outlined(Color::Hex(0x17609F)), {76, 70})
                        .Named("Level")
                        .At(0, 4);
}

void AddEnergy(TopBarController& bar) {
    const auto [counter, button, plus] = AddCounterButton(bar.node(), "OnClickEnergyBtn", "icon_Energy", -202);
    button.OnClick(bar, &TopBarController::OnClickEnergyBtn);
    bar.energyIcon = counter->icon;
    bar.tfEnergy = counter->icon->node();
    bar.buyEnergyIcon = plus;
    // The number steps aside when the countdown shows; this holder keeps both of its places clear of the icons.
    Node& holder = counter.node().AddChild("Holder").At(0, 2);
    bar.energyText = counter->label;
    // The label comes with the counter and is moved under the holder; its anchor and size are set
    // after the move, so they are meant relative to the holder.
    bar.energyText->node().SetParent(holder);
    bar.energyText->node().Anchor(anchor::kCentre).Sized(104, 56);

    const auto chip = ui::AddChip(counter, "", {132, 42}).Named("EnergyCountdown").At(-4, -50).Hidden();
    bar.energyCountDown = chip;
    bar.energyCountDownText = chip->label;
}

}  // namespace

TopBarController& TopBarController::Build(Node& parent) {
    Node& strip = parent.AddChild("TopBar").Anchor(anchor::kTop).Pivot(anchor::kTop).Sized(1080, kHeight);
    strip.sortingOrder = ui::order::kHud;
    auto& bar = strip.Add<TopBarController>();
    AddLevelBadge(bar);
    AddEnergy(bar);

    const CounterButton coins = AddCounterButton(strip, "OnClickCashExchange", "icon_Coin", 92);
    coins.button.OnClick(bar, &TopBarController::OnClickCashExchange);
    bar.goldText = coins.counter->label;
    bar.tfGold = coins.counter->icon->node();

    const CounterButton gems = AddCounterButton(strip, "OnClickOpenShop", "icon_Gem", 386);
    // A lambda, because the handler needs the shop as an argument. Capturing the controller by
    // reference relies on the button living under the strip that carries it.
    gems.button.OnClick(bar, [&bar] { bar.OnClickOpenShop(kGemsShop); });
    bar.rubyText = gems.counter->label;
    bar.tfRuby = gems.counter->icon->node();
    bar.buyGemIcon = gems.plus;
    bar.gemNotification = ui::AddBadge(gems.counter).Sized(46).At(-10, -2).Hidden();
    return bar;
}

}  // namespace plume
