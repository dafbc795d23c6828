/*
 * Grants reward lists and lucky gifts under different rules, then reads the player's holdings and
 * the analytics events. The fixture empties the collectibles after launch, so coins, gems and
 * energy are exactly what was granted, while the inventory slots start at 3. One list goes through
 * two rules to show where they differ.
 */
#include "foundation/data/rewards.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::SizeIs;

struct RewardRules : StateTest {
    RewardRules() {
        Launch();
        Data().GetGameData().collectibles.clear();
    }
    /// Coins, gems, energy, queued items and inventory slots.
    static auto Holdings() {
        return std::tuple(Data().Gold(), Data().Gem(), Data().Energy(), Data().CountItemInQueue(),
                          Data().GetGameData().InventorySlot);
    }
    const std::vector<KeyValue> list = {{"Coin", "500"},  {"Energy", "7"},  {"206_4_4", "2"},
                                        {"202_4_2", "1"}, {"211_4_1", "2"}, {"1_2_4", "3"}};
};

TEST_F(RewardRules, ABoughtPackOpensSlotsAndKnowsNoEnergyKey) {
    EXPECT_FALSE(CanGrantRewards(list, reward_rule::kBoughtPack));
    int shown = 0;
    GrantRewards(list, reward_rule::kBoughtPack, [&shown](const Granted&) { ++shown; });
    // Two 206_4_4 bring 16 gems each and 202_4_2 brings 6 energy. The Energy entry is skipped but
    // does not hold back the rest, and the two 211_4_1 raise the slots from 3 to 5.
    EXPECT_EQ(Holdings(), std::tuple(500, 32, 6, 3, 5));
    // The coins are shown once and the items one by one: 1 + 2 + 1 + 2 + 3.
    EXPECT_EQ(shown, 9);
    ASSERT_THAT(Events("earn_virtual_currency"), SizeIs(4));
    EXPECT_EQ(Events("earn_virtual_currency")[1],
              R"({"virtual_currency_name":"gem","value":"16","item_name":"gem_earn_iap"})");
}

TEST_F(RewardRules, TheHubQueuesSlotsAndTellsAnalyticsOfNoEnergy) {
    EXPECT_TRUE(CanGrantRewards(list, reward_rule::kHub));
    GrantRewards(list, reward_rule::kHub);
    // Energy is 7 + 6 here, and the two 211_4_1 join the three 1_2_4 in the queue.
    EXPECT_EQ(Holdings(), std::tuple(500, 32, 13, 5, 3));
    EXPECT_THAT(Events("earn_virtual_currency"), SizeIs(3));
}

TEST_F(RewardRules, NonsenseGrantsNothing) {
    for (const KeyValue& entry : {KeyValue{"Coin", "-5"}, {"Gem", "lots"}, {"0_0_0", "1"}, {"1_1_1", "2000000000"}}) {
        EXPECT_FALSE(CanGrantRewards({entry}, reward_rule::kGiftCode)) << entry.Key;
        GrantRewards({entry}, reward_rule::kGiftCode);
    }
    EXPECT_EQ(Holdings(), std::tuple(0, 0, 0, 0, 3));
}

TEST_F(RewardRules, TheFirstLuckyGiftIsTheTimeSkipAndGemsNeverBuyGems) {
    EXPECT_EQ(GrantLuckyGift({}).key, "209_4_1");
    EXPECT_EQ(Data().CountItemInQueue(), 1);

    const auto open = [](const LuckyGift& gift) {
        std::map<std::string, std::set<int>> amounts;
        for (int i = 0; i < 2000; ++i) {
            const Granted prize = GrantLuckyGift(gift);
            amounts[prize.key].insert(prize.amount);
        }
        std::string ranges;
        for (const auto& [key, seen] : amounts) ranges += fmt::format("{} {}-{}; ", key, *seen.begin(), *seen.rbegin());
        return ranges;
    };
    // The map sorts by key, so the text does not depend on the order of the prizes. Below, the cap
    // of 21 cuts the energy range short.
    EXPECT_EQ(open({}), "209_4_1 1-1; Coin 80-119; Energy 18-22; Gem 3-5; ");
    EXPECT_EQ(open({.openedWithGems = true, .maxEnergy = 21}), "209_4_1 1-1; Coin 80-119; Energy 18-21; ");
}

}  // namespace
}  // namespace plume
