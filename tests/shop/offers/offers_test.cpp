/*
 * Tests the timed offers as a whole: when their buttons appear, what a purchase grants, which
 * pop-ups open at launch, and how the piggy bank and the inventory pack move through their tiers.
 * Levels, merge counts and pack tables are planted before the launch, and purchases go through the
 * real buttons. Gems, coins and slots are compared with their values just before the purchase, so
 * the tests do not depend on the starting amounts.
 */
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "tests/shop/offers/offer_test.h"
#include "tests/support/game/board.h"

namespace plume {
namespace {

using Offers = OfferTest;

TEST_F(Offers, EveryPackIsGrantedOnceAndSurvivesAKill) {
    const struct {
        const char* icon;
        const char* holder;
        const char* pack;
        int gems;
        int coins;
        float price;
        std::string mark;
    } kCases[] = {
        {"StarterPackIcon", "StarterPackPanel", "newstarter1", 160, 1000, 1.99f, IdOf("newstarter1")},
        {"PiggyBankController", "PiggyBankPanelController", "piggy0", 150, 0, 1.99f, "piggy_bank_type_"},
        {"DailyOfferController", "dailyoffer2", "dailyoffer2", 140, 0, 4.99f, "daily_offer_pack_2"},
        {"RelaxCornerIcon", "BuyAll", "relaxall", 30, 500, 2.99f, IdOf("relaxall")},
    };
    for (const auto& offer : kCases) {
        SCOPED_TRACE(offer.pack);
        // 150 merges fill the first piggy bank, without which its pack could not be bought in this
        // loop.
        PlayRestaurant(6, [](GameData& /*data*/) { prefs::SetInt(pref_key::kPiggyBankCount, 150); });
        const int gems = Data().Gem();
        const int coins = Data().Gold();
        const float spent = prefs::GetFloat(pref_key::kTotalSpent);
        Press(offer.icon);
        // The place is looked up once, before buying, because the first tap may change what is on
        // screen. The second tap on the same spot must not buy again.
        const Vec2 buy = PlaceOf(offer.holder, "RewardPurchase");
        TapAt(buy);
        TapAt(buy);
        // The game is killed before the reward is collected. The pack must still have been granted
        // exactly once when the board opens.
        Kill();

        Play("Merge");
        EXPECT_EQ(Data().Gem(), gems + offer.gems);
        EXPECT_EQ(Data().Gold(), coins + offer.coins);
        EXPECT_FLOAT_EQ(prefs::GetFloat(pref_key::kTotalSpent), spent + offer.price);
        EXPECT_TRUE(IAPPackHelper::IsBought(IdOf(offer.pack)));
        // Besides the pack's id, some offers keep a mark of their own, such as daily_offer_pack_2,
        // and it must have been written too.
        EXPECT_EQ(prefs::GetInt(offer.mark), 1);
        Quit();
    }
}

TEST_F(Offers, ButtonsComeWithTheirLevels) {
    const std::pair<const char*, int> kFirstLevels[] = {{"StarterPackIcon", 4},
                                                        {"DailyOfferIcon", 5},
                                                        {"RelaxCornerIcon", 5},
                                                        {"PiggyBankController", 6},
                                                        {"DailyOfferController", 6}};
    for (const int level : {4, 5, 6}) {
        PlayRestaurant(level);
        for (const auto& [button, first] : kFirstLevels) EXPECT_EQ(Sees(button), level >= first) << button << level;
        Quit();
    }
    // The level-up that brings these two happens after the scene has been built.
    PlayRestaurant(5, &FinishOrders);
    // Search::All also finds inactive nodes, so a button that failed to appear gives a failed
    // check on IsActive.
    EXPECT_TRUE(FindByType<PiggyBankController>(Search::All)->node().IsActive());
    EXPECT_TRUE(scenes::Root().Find("DailyOfferController")->IsActive());
}

TEST_F(Offers, OneWhosePackCannotBeSoldIsHidden) {
    // Four ways to spoil a pack: an unknown id, no items, one item too few, and an amount that is
    // not a number. Only dailyoffer3 is left whole, and it must still be sold beside its hidden
    // neighbours.
    PlantPacks("IAP_Config", [](Pack& pack) {
        if (pack.PackName == "newstarter1") pack.PackID = "withdrawn";
        if (pack.PackName == "piggy0") pack.Items.clear();
        if (pack.PackName == "dailyoffer1") pack.Items.pop_back();
        if (pack.PackName == "dailyoffer2") pack.Items.back().Value = "many";
    });
    PlayRestaurant(6);
    EXPECT_FALSE(Sees("StarterPackIcon"));
    EXPECT_FALSE(Sees("PiggyBankController"));
    Press("DailyOfferController");
    EXPECT_FALSE(Sees("dailyoffer1") || Sees("dailyoffer2"));
    EXPECT_TRUE(Sees("dailyoffer3"));
}

TEST_F(Offers, LaunchOpensAFullPiggyBankOrElseTheStarterPackAndThenTheDailyOffers) {
    const auto launchWith = [this](int merges) {
        PlantSave([merges](GameData& data) {
            ReachLevel(data, 6);
            prefs::SetInt(pref_key::kPiggyBankCount, merges);
            prefs::SetInt("Ad_EnergyChest_1", DateTime::Now().DayOfYear());
        });
        Play("Decoration");
        Wait(1);
    };
    // 150 is exactly the first target, so the piggy bank opens ahead of the starter pack.
    launchWith(150);
    EXPECT_TRUE(Sees("PiggyBankPanelController"));
    EXPECT_FALSE(PiggyBankController::IsPiggyBankActive());
    Quit();

    // One merge short of full, the starter pack takes the turn. The daily offers wait until it has
    // been closed.
    launchWith(149);
    EXPECT_FALSE(Sees("DailyOfferPanelController"));
    PressOn("StarterPackPanel", "OnClickClose");
    EXPECT_TRUE(Sees("DailyOfferPanelController"));
}

TEST_F(Offers, PiggyBankIsSoldOnlyWhenFullAndGoesAfterTheFourth) {
    PlayRestaurant(6);
    for (const int target : {150, 300, 550, 1000}) {
        // One merge below the target the panel opens, but its buy button cannot be tapped.
        prefs::SetInt(pref_key::kPiggyBankCount, target - 1);
        Press("PiggyBankController");
        EXPECT_FALSE(CanTap("RewardPurchase"));
        Press("BTN_CloseClick");

        // 23 merges too many are neither shown nor paid nor kept: for the first bank the text is
        // "150/150", 150 gems are added and the count returns to 0.
        prefs::SetInt(pref_key::kPiggyBankCount, target + 23);
        const int gems = Data().Gem();
        Press("PiggyBankController");
        EXPECT_TRUE(SeesText(fmt::format("{0}/{0}", target)));
        Buy("PiggyBankPanelController");
        EXPECT_EQ(Data().Gem(), gems + target);
        EXPECT_EQ(prefs::GetInt(pref_key::kPiggyBankCount), 0);
    }
    EXPECT_FALSE(Sees("PiggyBankController"));
    // Restarts with no time gone by, to show that the button stays away in a new session too.
    ComeBackAfter(0);
    EXPECT_FALSE(Sees("PiggyBankController"));
}

TEST_F(Offers, MergeThatFillsThePiggyBankShowsOnTheBoard) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 6);
        SetBoard(data, {{"4_3", "3_1_1"}, {"4_4", "3_1_1"}});
        // The count is one below the target of 150, so the single merge below is the one that
        // fills the bank.
        prefs::SetInt(pref_key::kPiggyBankCount, 149);
    });
    Play("Merge");
    Wait(0.5);
    Drag({"4_3", "4_4"});
    Wait(0.5);
    EXPECT_TRUE(Ref(Find("PiggyCounter"))->Find("tick")->IsActive());
    EXPECT_TRUE(FindByType<PiggyBankController>()->fullBadge->IsActive());
}

TEST_F(Offers, InventoryPackClimbsToItsThirdTierAndStaysThere) {
    PlantSave([](GameData& data) { ReachLevel(data, 6); });
    Play("Merge");
    Wait(0.5);
    Press("BtnInventory");
    // Fetched before the pop-up opens, as the same button is examined while the pop-up covers the
    // strip and after it has gone.
    const Ref stripButton = Ref(Find("newstarter1"))->Find("RewardPurchase")->Get<Button>();
    // The last pair is repeated: a fourth purchase gives the third tier's goods again, 4 slots and
    // 220 gems.
    for (const auto& [slots, gems] : {std::pair{2, 60}, {3, 130}, {4, 220}, {4, 220}}) {
        const int slotsBefore = Data().GetGameData().InventorySlot;
        const int gemsBefore = Data().Gem();
        Press("BTN_BuyInventoryPack");
        EXPECT_EQ(TextOf("Goods"), fmt::format("Slots {} Gems {}", slots, gems));
        // While the inventory pack is open, the strip's own buy button is switched off, and it
        // comes back once the reward has been collected.
        EXPECT_FALSE(stripButton->interactable);
        Buy("InventoryPackController");
        EXPECT_TRUE(stripButton->interactable);
        EXPECT_EQ(Data().GetGameData().InventorySlot, slotsBefore + slots);
        EXPECT_EQ(Data().Gem(), gemsBefore + gems);
    }
}

}  // namespace
}  // namespace plume
