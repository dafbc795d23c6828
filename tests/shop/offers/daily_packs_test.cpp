/*
 * Tests the daily offers, which return at midnight, and the drawn daily packs, which change at
 * midnight while their strip counts to noon or midnight. The test clock starts at nine in the
 * morning, as the countdowns of fifteen hours to midnight and three to noon show. Time passes
 * either within a session, by Away, or across a restart, by ComeBackAfter; both paths have to
 * renew the offers. The draws themselves are read from the preferences, where they are stored as
 * JSON.
 */
#include <set>

#include "shop/daily_offer/daily_offer_controller.h"
#include "shop/daily_pack/daily_offer_icon.h"
#include "shop/daily_pack/starter_pack_controller.h"
#include "tests/shop/offers/offer_test.h"

namespace plume {
namespace {

using DailyOfferPacks = OfferTest;

TEST_F(DailyOfferPacks, EachIsSoldOnceADay) {
    PlayRestaurant(6);
    Press("DailyOfferController");
    EXPECT_EQ(TextOf("dailyoffer3"), "300 x3 x2 x1 x2 500 $9.99");
    Buy("dailyoffer1");
    Buy("dailyoffer3");
    // Sold cards vanish singly, and the farewell comes only when the third is sold as well.
    EXPECT_FALSE(Sees("dailyoffer1") || Sees("dailyoffer3") || Sees("SeeYaLater"));
    Buy("dailyoffer2");
    EXPECT_TRUE(Sees("SeeYaLater"));
    EXPECT_FALSE(DailyOfferController::IsDailyOfferPackActive());

    ComeBackAfter(kHour);
    EXPECT_FALSE(Sees("DailyOfferController"));
    // Sixteen hours after the start it is one in the morning, so a new day has begun and all three
    // are back.
    ComeBackAfter(15 * kHour);
    Press("DailyOfferController");
    EXPECT_TRUE(Sees("dailyoffer1") && Sees("dailyoffer2") && Sees("dailyoffer3"));
}

TEST_F(DailyOfferPacks, ReturnForAPlayerWhoPlaysThroughMidnight) {
    // Marks the first pack as sold today, without going through a purchase.
    PlayRestaurant(6, [](GameData& /*data*/) { prefs::SetInt(pref_key::DailyOfferPack(1), 1); });
    Away(15 * kHour);
    Wait(2);
    // The save is made after midnight and the restart follows an hour later on that same day, yet
    // the pack sold on the day before must be on offer again.
    Data().SaveData();
    ComeBackAfter(kHour);
    Press("DailyOfferController");
    EXPECT_TRUE(Sees("dailyoffer1"));
}

TEST_F(DailyOfferPacks, ButtonAndPanelCountToMidnightAndRestThere) {
    PlayRestaurant(6);
    Press("DailyOfferController");
    EXPECT_TRUE(TextOf("DailyOfferController").starts_with("14:59:"));
    // Two seconds past midnight, a count that started over would read almost twenty-four hours.
    Away(15 * kHour);
    Wait(2);
    EXPECT_EQ(TextOf("DailyOfferController"), "00:00:00") << "not a new day's count";
    EXPECT_EQ(TextOf("TimeLeft"), "00:00:00");
}

class DailyPack : public OfferTest {
protected:
    static std::string Stored() { return prefs::GetString(PackStaterData::kKey); }
    // Needs valid stored text, so tests that plant broken text call it only after the icon has
    // replaced that.
    static PackStaterData Draw() { return FromJson<PackStaterData>(Stored()); }
};

TEST_F(DailyPack, DrawWidensWithTheLevelAndNeverHoldsThreeSales) {
    PlayRestaurant(5);
    const auto strip = &StarterPackController::ResetPackage;
    const auto button = &DailyOfferIcon::ResetPackage;
    // The levels lie on both sides of a step. The strip goes from two packs in each pool to four
    // at level 14 and to six at 22; the button does so at 22 and 42.
    const struct {
        PackStaterData (*draw)();
        int level;
        size_t packsInEachPool;
    } kCases[] = {{strip, 13, 2},  {strip, 14, 4},  {strip, 21, 4},  {strip, 22, 6},
                  {button, 21, 2}, {button, 22, 4}, {button, 41, 4}, {button, 42, 6}};
    for (const auto& [draw, level, packsInEachPool] : kCases) {
        Data().GetGameData().Level = level;
        std::set<std::string> drawn;
        // Two hundred draws make it very unlikely that a pack is missed. With three pools, six
        // packs in each must give 18 different names.
        for (int day = 0; day < 200; ++day) {
            int sales = 0;
            // The draw is held in a variable of its own because the loop walks through its Pack
            // member, which would be gone if the draw were a temporary.
            for (const PackStaterData packs = draw(); const KeyValue& pack : packs.Pack) {
                ASSERT_TRUE(IAPPackHelper::GetPackByName(pack.Key)) << pack.Key;
                drawn.insert(pack.Key);
                sales += DailyDraw::IsSale(pack.Key) ? 1 : 0;
            }
            ASSERT_LT(sales, 3);
        }
        EXPECT_EQ(drawn.size(), 3 * packsInEachPool) << level;
    }
}

TEST_F(DailyPack, DrawOutlastsNoonAndARestartButNotMidnight) {
    PlayRestaurant(5);
    const std::string morning = Stored();
    EXPECT_TRUE(TextOf("DailyOfferIcon").starts_with("02:59:"));
    ComeBackAfter(kHour);
    Press("DailyOfferIcon");
    // One hour away and two more pass noon. The draw stays the same, but the count now runs to
    // midnight and starts again just below twelve hours.
    Away(2 * kHour);
    Frames(3);
    EXPECT_EQ(Stored(), morning);
    EXPECT_TRUE(TextOf("TimeLeft").starts_with("11:59:"));

    // Another twelve hours pass midnight with the panel open: a new draw is stored and its packs
    // are on show without a reopening.
    Away(12 * kHour);
    Frames(3);
    EXPECT_NE(Stored(), morning);
    EXPECT_TRUE(TextOf("DailyOfferIcon").starts_with("11:59:"));
    for (const PackStaterData draw = Draw(); const KeyValue& pack : draw.Pack) EXPECT_TRUE(Sees(pack.Key));
}

TEST_F(DailyPack, UselessDrawIsReplacedAndASpentOneHidesTheButton) {
    PlayRestaurant(5);
    Ref icon = FindByType<DailyOfferIcon>();
    PackStaterData unknown = Draw();
    unknown.Pack[1].Key = "withdrawn";
    // Three kinds of useless text: JSON that breaks off, valid JSON of the wrong shape, and a full
    // draw with one pack name that does not exist. Each must give way to a fresh draw of three.
    for (const std::string& stored : {std::string("{\"Pack\": ["), std::string("7"), ToJson(unknown)}) {
        prefs::SetString(PackStaterData::kKey, stored);
        icon->PackUpdate();
        EXPECT_NE(Stored(), stored);
        EXPECT_EQ(Draw().Pack.size(), 3);
    }

    PackStaterData spent = Draw();
    // A value of "1" marks a pack as bought, and with all three bought there is nothing left to
    // sell.
    for (KeyValue& pack : spent.Pack) pack.Value = "1";
    prefs::SetString(PackStaterData::kKey, ToJson(spent));
    icon->PackUpdate();
    EXPECT_FALSE(Sees("DailyOfferIcon"));
}

TEST_F(DailyPack, ATappedCellTellsTheStripsContext) {
    PlayRestaurant(5);
    Press("DailyOfferIcon");
    std::vector<int> tapped;
    // This tap comes before the handler is set, so only the later tap, on index 2, is recorded.
    Tap(Draw().Pack[0].Key);
    FindByType<StarterPackController>()->Context->OnCellClicked = [&tapped](int index) { tapped.push_back(index); };
    Tap(Draw().Pack[2].Key);
    EXPECT_EQ(tapped, std::vector{2});
}

TEST_F(DailyPack, PanelSellsADrawnPackAndLeadsToTheShop) {
    PlayRestaurant(5);
    Press("DailyOfferIcon");
    // Any drawn name must be found in the table, or value() throws and the test fails.
    const Pack pack = IAPPackHelper::GetPackByName(Draw().Pack[1].Key).value();
    const int gems = Data().Gem();
    Buy(pack.PackName);
    EXPECT_EQ(Data().Gem(), gems + pack.Items[0].GetValueToInt());

    Press("OnBtnShopClick");
    EXPECT_TRUE(Sees("ShopPanelController"));
    EXPECT_FALSE(Sees("DailyPackPanelController"));
}

}  // namespace
}  // namespace plume
