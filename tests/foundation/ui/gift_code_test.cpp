/*
 * Redeems gift codes through the panel against a test server and checks what the player holds
 * afterwards. The fixture points the game at the server, zeroes gold and gems, and opens the
 * panel; each test adds codes with their gifts, types them in and reads the message or the
 * holdings. A gift is taken whole or refused whole, so a refusal must leave the holdings as they
 * were.
 */
#include <gmock/gmock.h>

#include "engine/core/stage.h"
#include "engine/platform/preferences.h"
#include "foundation/ui/gift_code/gift_code_panel.h"
#include "tests/support/game/settings_test.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using namespace testing;

class GiftCode : public SettingsTest {
protected:
    void SetUp() override {
        // Has to be set before the settings open, because that launches the game.
        options.settingsPatch = server.SettingsPatch();
        OpenSettings([](GameData& data) {
            // Known amounts let the tests compare exact totals: no gold, no gems and 100 energy.
            for (const int id : {Collectible::kGold, Collectible::kGem}) SetAmount(data, id, 0);
            SetAmount(data, Collectible::kEnergy, 100);
        });
        Press("OnClickGiftCode");
    }

    static std::string Gift(const std::vector<KeyValue>& items, bool removesAds = false) {
        return ToJson(GiftPack{.IsRemoveAds = removesAds, .packs = {.Items = items}});
    }

    /// A failure leaves nothing to do in the panel but to close it.
    void Reopen() {
        Press("OnClickClose");
        // Closing the panel may leave the settings open or not, so they are opened again only when
        // the button is missing.
        if (!Sees("OnClickGiftCode")) Press("OnClickSettingBtn");
        Press("OnClickGiftCode");
    }

    /// Types the code, and redeems it once the button has had its second to notice.
    void Redeem(const std::string& code) {
        if (Sees("FailMessage")) Reopen();
        Enter(code);
        Wait(1);
        Press("OnClickRedeem");
    }

    static auto Holdings() {
        // The order is gold, gems, energy, items in the queue.
        return std::tuple(Data().Gold(), Data().Gem(), Data().Energy(), Data().CountItemInQueue());
    }

    GameServer server;
};
using GiftCodeShots = GiftCode;

TEST_F(GiftCodeShots, AnAcceptedCodePaysItsWholeGiftAndSavesIt) {
    server.AddGiftCode("CAKE", Gift({{"Gem", "50"}, {"204_4_1", "2"}, {"Energy", "15"}, {"1_1_2", "3"}}, true));
    Enter("CAK");
    Wait(1);
    EXPECT_FALSE(CanTap("OnClickRedeem"));
    Type("E");
    ASSERT_TRUE(WaitUntil([this] { return CanTap("OnClickRedeem"); }, 1));
    // The button is looked at once a second, not at every key.
    Enter("CA");
    EXPECT_TRUE(CanTap("OnClickRedeem"));
    Wait(1);
    EXPECT_FALSE(CanTap("OnClickRedeem"));
    Type("KE");
    ASSERT_TRUE(WaitUntil([this] { return CanTap("OnClickRedeem"); }, 1));
    Shoot("gift_code");
    Press("OnClickRedeem");
    EXPECT_FALSE(Sees("GiftCodePanel"));
    EXPECT_THAT(TextOf("RewardPanelController"), HasSubstr("x50 x2 x15 x3"));
    // One event for each of the four entries in the gift, whatever its amount.
    EXPECT_THAT(Events("earn_virtual_currency"), Contains(HasSubstr("_earn_gift")).Times(4));

    Kill();
    Launch();
    // The two "204_4_1" arrive as 2 gold and not as queued items. Energy is 100 + 15 = 115, and
    // the three "1_1_2" wait in the queue.
    EXPECT_EQ(Holdings(), std::tuple(2, 50, 115, 3));
    // The mark left by the part of the gift that removes ads. The refused gift in the next test
    // asks for the same and must not leave the key.
    EXPECT_EQ(prefs::GetFloat("total_spended"), 1);
}

TEST_F(GiftCodeShots, ARefusedCodeOrABadGiftSaysSoAndChangesNothing) {
    // Its first entry is good and its second names an unknown item, so the gems must not be paid
    // either.
    server.AddGiftCode("HALF", Gift({{"Gem", "50"}, {"Unicorn", "1"}}, true));
    server.AddGiftCode("JUNK", "<html>");
    // Spaces are enough to enable the button, but the code is then refused as blank.
    const std::pair<std::string, std::string> cases[] = {{"    ", "giftCode is blank!!"},
                                                         {"HALF", "Server error!"},
                                                         {"JUNK", "Server error!"},
                                                         {"../a b?подарок", "This code is unknown"}};
    for (const auto& [code, message] : cases) {
        Redeem(code);
        EXPECT_EQ(TextOf("FailMessage"), message) << code;
        EXPECT_FALSE(Sees("OnClickTryAgain"));
    }
    // The slash, the space and the question mark are escaped, so a typed code stays one part of
    // the path and cannot start a query. The Cyrillic letters follow as UTF-8 bytes.
    EXPECT_THAT(server.Last("/api/giftcode").target, StartsWith("/api/giftcode/sdk/check/..%2Fa%20b%3F%D0"));
    EXPECT_EQ(Holdings(), std::tuple(0, 0, 100, 0));
    EXPECT_FALSE(prefs::HasKey("total_spended"));
    Shoot("gift_code_refused");

    // The server stays silent, which holds the panel in its waiting state for the picture.
    server.Force("/api/giftcode", Answer::Nothing());
    Redeem("HALF");
    Shoot("gift_code_waiting");
}

TEST_F(GiftCode, AGiftOfMoreItemsThanAGiftOrTheQueueMayHoldIsRefusedWhole) {
    // 200 entries of 1000 make 200,000 items.
    const std::vector<KeyValue> flood(200, {"1_1_2", "1000"});
    server.AddGiftCode("FLOOD", Gift(flood));
    // 60 + 41 = 101 items, one above the limit; "HUNDRED" below has exactly 100. Gems do not count
    // as items.
    server.AddGiftCode("ONEMORE", Gift({{"Gem", "5"}, {"1_1_2", "60"}, {"204_4_1", "41"}}));
    server.AddGiftCode("HUNDRED", Gift({{"Gem", "5"}, {"1_1_2", "60"}, {"204_4_1", "40"}}));
    const auto redeem = [this](const std::string& code) {
        if (!Sees("GiftCodePanel")) {
            Press("OnClickSettingBtn");
            Press("OnClickGiftCode");
        }
        Redeem(code);
        WaitUntil([this] { return !Sees("GiftCodePanel") || Sees("FailMessage"); });
        return Sees("GiftCodePanel") ? TextOf("FailMessage") : "granted";
    };
    EXPECT_EQ(redeem("FLOOD"), "Server error!");
    EXPECT_EQ(redeem("ONEMORE"), "Server error!");
    EXPECT_EQ(Holdings(), std::tuple(0, 0, 100, 0));

    // The hundred items count against the queue, coins too, and it may be filled to the brim but not beyond.
    auto& queue = Data().GetGameData().ListItemInQueue;
    while (Data().CountItemInQueue() < DataController::MAX_ITEMS_IN_QUEUE - 99) queue.push_back(MakeItem("1_1_1"));
    EXPECT_EQ(redeem("HUNDRED"), "Server error!");
    queue.pop_back();
    EXPECT_EQ(redeem("HUNDRED"), "granted");
    // The 40 coin items needed room when the gift was checked but end up as gold, so the queue
    // finishes 40 below its limit.
    EXPECT_EQ(Holdings(), std::tuple(40, 5, 100, DataController::MAX_ITEMS_IN_QUEUE - 40));
}

TEST_F(GiftCode, AGiftOfMoreCurrencyThanATableMayPayIsRefusedWhole) {
    server.AddGiftCode("RICH", Gift({{"Gem", "5"}, {"Coin", "2147483647"}}));
    // One above the limit of a million for a single currency; "MILLION" pays exactly that much of
    // two currencies and is accepted.
    server.AddGiftCode("GEMS", Gift({{"Coin", "5"}, {"Gem", "1000001"}}));
    server.AddGiftCode("ENERGY", Gift({{"Energy", "1000001"}}));
    server.AddGiftCode("MILLION", Gift({{"Coin", "1000000"}, {"Gem", "1000000"}}));
    for (const char* code : {"RICH", "GEMS", "ENERGY"}) {
        Redeem(code);
        EXPECT_EQ(TextOf("FailMessage"), "Server error!") << code;
    }
    EXPECT_EQ(Holdings(), std::tuple(0, 0, 100, 0));
    Redeem("MILLION");
    EXPECT_FALSE(Sees("GiftCodePanel"));
    EXPECT_EQ(Holdings(), std::tuple(1'000'000, 1'000'000, 100, 0));
}

TEST_F(GiftCode, AGiftArrivesEvenWhenThePanelIsGone) {
    Enter("WELCOME");
    // Called directly, since the button would first need up to a second to notice the code.
    FindByType<GiftCodePanel>()->OnClickRedeem();
    Find("GiftCodePanel")->Destroy();
    // Carries out the removal at once, so the panel is gone before the answer is awaited. The gift
    // must not depend on it.
    TheStage().DestroyDoomed();
    ASSERT_TRUE(WaitUntil([this] { return Sees("RewardPanelController"); }));
    EXPECT_EQ(Data().Gem(), 10);
}

}  // namespace
}  // namespace plume
