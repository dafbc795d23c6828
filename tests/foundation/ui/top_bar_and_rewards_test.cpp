/*
 * Checks the currency bar, the hub's hand and offer counters, and the ways rewards are paid and
 * shown. Open() plants a save with known amounts and builds a small scene on top of it. Two values
 * matter throughout: Data() holds what the player owns, while Shown() reads what the bar displays,
 * and the display may lag while icons fly. Away() moves the clock as if the player had left, and a
 * wait of just over a second lets the bar notice.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "tests/support/game/game_test.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// A scene with nothing but the bar and the hub.
class TopBar : public GameTest {
protected:
    // The level is reached first, so that the emptied queue and the amounts set after it are what
    // the tests start from: 1280 gold, 46 gems and the given energy.
    void Open(int energy = 100, int level = 6) {
        PlantSave([energy, level](GameData& data) {
            ReachLevel(data, level);
            data.ListItemInQueue.clear();
            SetAmount(data, Collectible::kEnergy, energy);
            SetAmount(data, Collectible::kGold, 1280);
            SetAmount(data, Collectible::kGem, 46);
        });
        Launch();
        // Registers the small scene under the name of a real one before loading it, with just a
        // play button and a hidden hand for the hub to use.
        scenes::Register("Decoration", [](Node& scene) {
            ui::AddFill(scene, Color::Hex(0x9AD26F));
            TopBarController::Build(scene);
            auto& hub = scene.Add<UIController>();
            hub.goBtnPlay = ui::AddButton(scene, "Play", {.text = "Play"}).At(-300, -820);
            hub.handObj = ui::AddImage(scene, "ui_hand").Named("Hand").Hidden();
        });
        scenes::Load("Decoration");
        Wait(1.1);
    }

    static std::string Shown(Currency currency) { return TopBarController::Instance().CounterOf(currency).GetText(); }

    // Recognises flying icons by their sorting order, so it counts only those visible at this
    // moment.
    int Flying() const {
        return static_cast<int>(std::ranges::count_if(
            See(), [](const Seen& seen) { return seen.node->sortingOrder == ui::order::kFlying; }));
    }
};
using Rewards = TopBar;

/// Counts the change notices sent while it lives.
class ChangeNotices : public Object, public IMessageHandle {
public:
    ChangeNotices() { Bus().AddSubcriber(LarkMessageType::OnDataChange, *this); }
    void Handle(const Message& /*message*/) override { ++heard; }
    int heard = 0;
};
using RewardShots = TopBar;

TEST_F(TopBar, EnergyComesBackInWholeIntervalsUpToAFullBar) {
    Open(40);
    ChangeNotices notices;
    Away(130);
    Wait(1.1);
    // 130 seconds hold one full interval of 120, so energy goes from 40 to 41. Had the other 10
    // seconds been kept, the countdown below would stand near 01:48 instead of 01:59.
    EXPECT_EQ(Shown(Currency::Energy), "41");
    EXPECT_EQ(notices.heard, 2) << "the credit's own notice and the bar's second one, though nothing was cut back";
    Wait(1.1);
    EXPECT_THAT(TextOf("EnergyCountdown"), testing::AnyOf("01:59", "01:58")) << "the ten seconds over are dropped";

    // Setting the clock back an hour adds that hour to the countdown, giving a little under
    // 01:02:00.
    Away(-3600);
    Wait(1.1);
    EXPECT_THAT(TextOf("EnergyCountdown"), testing::StartsWith("01:01:5"));
    // After the hour is made up, 16400 seconds remain, or 136 intervals. Only 59 are missing from
    // 41, so energy stops at 100 and the countdown disappears.
    Away(20000);
    Wait(1.1);
    EXPECT_EQ(Shown(Currency::Energy), "100");
    EXPECT_FALSE(Sees("EnergyCountdown"));
}

TEST_F(TopBar, UnlimitedEnergyRunsOutAlsoWhileThePlayerIsAway) {
    Open(100);
    Data().AddUnlimitedEnergy(60);
    Wait(2.1);
    // The argument 60 is in minutes: about two seconds later the counter shows 59 minutes and some
    // fifty seconds.
    EXPECT_THAT(Shown(Currency::Energy), testing::StartsWith("59:5"));
    EXPECT_FALSE(TopBarController::Instance().buyEnergyIcon->IsActive());
    Away(3600);
    Wait(1.1);
    EXPECT_EQ(Shown(Currency::Energy), "100");
    EXPECT_TRUE(TopBarController::Instance().buyEnergyIcon->IsActive());
}

TEST_F(TopBar, TheEnergyPlusShowsAtAnyLevelAndTheGemPlusOnlyWhereItOpensTheShop) {
    for (const auto& [level, energyPlus, gemPlus] : {std::tuple(3, true, false), {4, true, false}, {5, true, true}}) {
        Open(100, level);
        EXPECT_EQ(TopBarController::Instance().buyEnergyIcon->IsActive(), energyPlus) << level;
        EXPECT_EQ(TopBarController::Instance().buyGemIcon->IsActive(), gemPlus) << level;
        // Ends the app so that the next round can plant its own save and launch again.
        Quit();
    }
}

TEST_F(TopBar, TheHandPointsAfterTenIdleSecondsAndOfferCountersStopAtReady) {
    Open();
    UIController::Instance().RestartOfferCounter(pref_key::kStarterCounter);
    UIController::Instance().RestartOfferCounter(pref_key::kStarterCounter);
    Wait(10.5);
    // Restarting twice must leave one counter running. Two would have reached about 20 by now.
    EXPECT_EQ(prefs::GetInt(pref_key::kStarterCounter.key), 10);
    EXPECT_TRUE(Sees("Hand"));
    TapAt({0, 0});
    EXPECT_FALSE(Sees("Hand"));
    Wait(40);
    // About fifty seconds have passed in all, but the counter stops at 31.
    EXPECT_EQ(prefs::GetInt(pref_key::kStarterCounter.key), 31);
}

TEST_F(Rewards, AnOrderPaysAtOnceAndItsCountersCatchUpAsTheIconsLand) {
    Open(50);
    const GameTask order{
        .Rewards = {{"Coin", "50"}, {"Energy", "10"}, {"1_2_4", "2"}, {"206_4_2", "1"}, {"9_9_9", "1"}}};
    UIController::Instance().SpawnTaskReward(order, nullptr);
    // The data is paid before any frame runs: 1280 + 50 gold and 50 + 10 energy. Gems rise by 3
    // although no entry is called Gem.
    EXPECT_EQ(Data().Gold(), 1330);
    EXPECT_EQ(Data().Energy(), 60);
    EXPECT_EQ(Data().Gem(), 49);
    EXPECT_EQ(Data().CountItemInQueue(), 2);
    Wait(0.5);
    // Coin and Energy fly as five icons each whatever their amount, 1_2_4 as two, and the last two
    // entries together add just one.
    EXPECT_EQ(Flying(), 5 + 5 + 2 + 1);
    Wait(1.5);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Shown(Currency::Coin), "1330");
    EXPECT_EQ(Shown(Currency::Gem), "49");
}

TEST_F(Rewards, AnIconKeepsItsSizeAllTheWayToItsTarget) {
    Open();
    Node& target = scenes::Active().AddChild("Target").At(300, 200);
    Node& icon = ItemDoneTaskController::Build(scenes::Active());
    bool arrived = false;
    icon.Get<ItemDoneTaskController>()->SetUpData(
        "Coin", target, [&arrived] { arrived = true; }, false);
    Wait(0.6);
    EXPECT_FLOAT_EQ(icon.scale.x, 1);
    // The size is checked again during the flight, where shrinking or growing would show; x above
    // 0 proves that the icon has already set off towards 300.
    Wait(0.5);
    EXPECT_FLOAT_EQ(icon.scale.x, 1) << "on its way to the target";
    EXPECT_GT(icon.CanvasPosition().x, 0);
    Wait(0.5);
    EXPECT_TRUE(arrived);
}

TEST_F(Rewards, ThePopupOnlyShowsAndClosesOnce) {
    Open();
    const Ref<RewardPanelController> panel =
        RewardPanelController::Spawn({.Items = {{"Gem", "2"}, {"1_2_4", "3"}, {"202_4_1", "15"}, {"Coin", "1"}}});
    EXPECT_TRUE(Data().showPopup);
    EXPECT_EQ(panel->rewardParents.size(), 2);
    Wait(1);
    // The point is looked up once beforehand, so that the second tap hits the same spot even
    // though the panel is already closing.
    const Vec2 collect = PointOf("OnClickClose");
    TapAt(collect);
    TapAt(collect);
    EXPECT_FALSE(Data().showPopup);
    Wait(0.6);
    // One icon flies for each unit up to ten, so the fifteen of 202_4_1 count as 10.
    EXPECT_EQ(Flying(), 2 + 3 + 10 + 1);
    Wait(0.8);
    EXPECT_FALSE(panel);
    // The popup credits nothing itself: gems and queue are as Open() left them. Whoever spawns it
    // has to have paid already.
    EXPECT_EQ(Data().Gem(), 46);
    EXPECT_EQ(Data().CountItemInQueue(), 0);
}

TEST_F(Rewards, ASaleTagSellsItsItemForGems) {
    Open();
    const auto row = std::ranges::find_if(
        Data().itemsConfig, [](const ShopItemConfig& item) { return item.GetCost("Gem") && item.Type_ID < 100; });
    const auto cell = AddDisplayItem(scenes::Active(), {.saleTag = true});
    // The preference names the item on sale and must be set before the cell looks for it in
    // CheckSaleItem().
    prefs::SetString(pref_key::SaleItem(2), row->ID);
    cell->Show(row->ID);
    EXPECT_FALSE(Sees("OnClickBuyItem")) << "none is left";
    cell->CheckSaleItem();
    // Gives exactly the price, so a balance of 0 afterwards proves that the full cost was taken
    // once.
    Data().SetGem(row->GetCost("Gem")->GetValueToInt());
    Frames();

    Tap("OnClickBuyItem");
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_EQ(Data().GetGameData().ListItemInQueue.at(0)->ID, row->ID);
    EXPECT_TRUE(Sees("RewardPanelController"));
}

TEST_F(RewardShots, ADiscoveryPaysOnceAndAPackIsShown) {
    Open(74);
    const std::string id = Data().DiscoveryList.at(3);
    // Adds up everything a discovery might pay, so the test need not know which reward this one
    // has. No time passes between the readings, so refilling energy cannot change the sum.
    const auto worth = [] { return Data().Gold() + Data().Gem() + Data().Energy() + Data().CountItemInQueue(); };
    const int before = worth();
    Data().CheckGetReward(id, ItemId::Of(id).level);
    const int after = worth();
    Data().CheckGetReward(id, ItemId::Of(id).level);
    EXPECT_GT(after, before);
    EXPECT_EQ(worth(), after);
    Wait(0.7);
    Shoot("discovery");
    Tap("OnClickClose");
    Wait(0.5);
    Shoot("top_bar");
    Wait(2);

    RewardPanelController::Spawn({.Items = {{"Coin", "500"}, {"Gem", "20"}, {"1_2_4", "3"}, {"209_4_2", "1"}}});
    Wait(0.8);
    Shoot("rewards");
}

}  // namespace
}  // namespace plume
