/*
 * Runs the game against a local GameServer and checks what its two server bridges send, store and
 * report back. The fixture points the settings at that server before launch, and callbacks made by
 * Note gather replies in one list, so a test can check their order as well as their text. Waits
 * between the steps give requests time to finish.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bridges/api_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/platform/files.h"
#include "game_services/core/zuno_core.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's two ways to its servers.
class ServersTest : public StateTest {
protected:
    // The patch has to be in place before Launch, so it is set here; a test that wants other
    // settings replaces it before calling Start.
    ServersTest() { options.settingsPatch = server.SettingsPatch(); }

    void Start() {
        Launch();
        Wait(0.5);
    }
    // Makes a callback that records its label and the text it was given: Note("yes") called with
    // "{}" adds "yes {}". It holds a pointer to the fixture, so it must not be called after the
    // test ends.
    auto Note(const std::string& what) {
        return [this, what](const std::string& text) { heard.push_back(what + " " + text); };
    }

    GameServer server;
    std::vector<std::string> heard;
};

TEST_F(ServersTest, TheBridgeLogsInAndTagsItsRecords) {
    server.On("/api/config", {R"({"environment": 1})"});
    Start();
    zuno::ZunoCore& core = zuno::ZunoCore::Instance();
    EXPECT_TRUE(core.IsLoggedIn());
    EXPECT_EQ(core.environment, zuno::Environment::Production);

    GameServices().LevelLog(5, ZunoController::LevelStatus::win, "ignored");
    GameServices().LogResourceEarn(1, "gem", "earn_login", 30);
    GameServices().AdsLogInterstitial(2, "click_menu_btn", "g");
    std::vector<std::string> records;
    for (const zuno::EventItem& record : core.Events().Waiting(zuno::EventType::SendBatch)) {
        std::string& line = records.emplace_back(record.eventName);
        // Skips the first two parameters and joins the rest, so the level record, whose values
        // from index 2 on are 5, win and 0, starts as "level_log,5,win,0".
        for (size_t i = 2; i < record.parameters.size(); ++i) line += "," + record.parameters[i].value;
    }
    EXPECT_THAT(records, testing::IsSupersetOf({"level_log,5,win,0,,,Type 0", "ads_log,2,1,click_menu_btn,g,,Type 0,3",
                                                "resource_log,1,1,gem,,earn_login,30,,,Type 0"}));

    GameServices().LogGiftCode(GameServices(), "WELCOME", Note("gift"), Note("no"));
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre(HasSubstr("Gem")));
}

TEST_F(ServersTest, WithNoAddressNothingIsSentAndTheLogStaysQuiet) {
    options.settingsPatch = "";
    Start();
    Wait(5);
    const size_t lines = Logged("").size();
    for (int i = 0; i < 50; ++i) GameServices().LogResourceSpend(1, "gem", "shop", 1);
    Api().LogQuest("1", "tadone");
    // Checked straight after the calls, before any wait could let a request finish unseen.
    EXPECT_FALSE(http::IsBusy() || zuno::ZunoCore::Instance().IsSendingInBackground());
    Wait(120);
    EXPECT_EQ(Logged("").size(), lines);
}

TEST_F(ServersTest, TheBackEndsTokenOutlivesTheRunAndIsNowhereInTheClear) {
    // Launches without the half-second wait of Start, so the quest below is logged before the
    // log-in has had time to be answered.
    Launch();
    Api().LogQuest("early", "tadone");
    Wait(0.5);
    // Nothing follows the word Bearer here, because the log-in request goes out before there is a
    // token.
    EXPECT_EQ(Trim(server.Last(std::string(APIController::LOG_IN_URL)).headers.at("Authorization")), "Bearer");
    EXPECT_EQ(server.Count("/api/user/event"), 0);

    Restart();
    Wait(0.5);
    Api().TrackTask({"ta_12", "tastart"});
    Wait(0.5);
    // Still one log-in after the restart, so the second run used the token that the first one
    // stored.
    EXPECT_EQ(server.Count("/api/auth/login"), 1);
    const Received post = server.Last("/api/user/event");
    EXPECT_EQ(post.headers.at("Authorization"), "Bearer back-end-token");
    EXPECT_THAT(
        post.body,
        HasSubstr(R"("iapType":"0","facebookId":"null","firebaseId":"null","name":"ta_12","value":"tastart"})"));
    EXPECT_THAT(Logged(GameServer::kBackEndToken), IsEmpty());
    for (const auto& file : std::filesystem::directory_iterator(files::InData(""))) {
        EXPECT_THAT(files::Read(file.path()).value_or(""), testing::Not(HasSubstr(GameServer::kBackEndToken))) << file;
    }
}

TEST_F(ServersTest, TheBackEndFailsCleanlyAndLogsInThreeTimesAtMost) {
    Start();
    // One answer for each call, in order: a success, a default answer, silence, then three
    // refusals of the token.
    for (const Answer& answer : {Answer::Status(201, "{}"), Answer{}, Answer::Nothing(), Answer::Status(401),
                                 Answer::Status(401), Answer::Status(401)}) {
        server.On("/api/giftcode/check", answer);
        Api().CheckGiftCode("CAKE", Note("yes"), Note("no"));
        // Long enough for the unanswered call to reach its timeout before the next answer is set.
        Wait(5.5);
    }
    EXPECT_THAT(heard, ElementsAre("yes {}", "no Game: Server error!", "no Request timeout", HasSubstr("401"),
                                   HasSubstr("401"), HasSubstr("401")));
    // Three of the six calls end in 401, yet the whole run makes three log-ins and then stays
    // logged out.
    EXPECT_EQ(server.Count("/api/auth/login"), 3);
    EXPECT_FALSE(Api().IsLoggedIn());
}

}  // namespace
}  // namespace plume
