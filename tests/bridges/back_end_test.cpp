/*
 * Runs the game against a loopback server to check login, event reports, gift codes and the
 * fetching of remote tables. A login yields a token that is stored encrypted and sent with later
 * requests, so events need a finished login and the tests wait for it. The server's answers are
 * set before the launch or call that uses them, and its recorded requests are the evidence.
 */
#include <gmock/gmock.h>

#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "restaurant/state/decoration_data_controller.h"
#include "stand_ins/local_secret_store.h"
#include "tests/support/game/game_test.h"
#include "tests/support/loopback_server.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kLogin = "/api/auth/login";
constexpr const char* kEvent = "/api/user/event";

struct BackEnd : StateTest {
    BackEnd() {
        server.On(kLogin, {R"({"accessToken":"open-sesame"})"});
        // Doubled braces come out of fmt as single ones; both addresses lead to the loopback
        // server.
        options.settingsPatch = fmt::format(
            R"({{"deviceId":"desk","version":"1.2","backEnd":{{"appId":"app","isTester":true,"shouldLog":true}},
                 "addresses":{{"backEndDevelopment":"{0}","remoteConfig":"{0}"}}}})",
            server.Address());
    }

    // Returns what the callbacks said, one after the other, so a second call would show and an
    // empty text means that neither ran. The wait has to outlast the client's own timeout, or an
    // unanswered request would look like silence.
    std::string CheckGiftCode(const Answer& answer) {
        server.On("/api/giftcode/check", answer);
        std::string outcome;
        Api().CheckGiftCode(
            "CODE", [&outcome](const std::string& gift) { outcome += "gift " + gift; },
            [&outcome](const std::string& reason) { outcome += "failed " + reason; });
        Wait(6);
        return outcome;
    }

    LoopbackServer server;
};

TEST_F(BackEnd, LogsInOnceAndKeepsItsTokenSecret) {
    Launch();
    // The login has not been answered yet, and an event logged now is dropped, not queued.
    Api().LogQuest("early", "dropped");
    Wait(0.5);
    EXPECT_EQ(server.Last(kLogin).body, R"({"appId":"app","deviceId":"desk","version":"1.2","os":"2","lang":"en"})");
    EXPECT_EQ(server.Count(kEvent), 0);

    // The stored token is used again after the relaunch, so the login count stays at 1.
    Restart();
    Data().SetLevel(21);
    Api().TrackTask(TaskTracking("ta_12", "tadone"));
    Wait(0.5);
    EXPECT_EQ(server.Count(kLogin), 1);
    EXPECT_EQ(server.Last(kEvent).headers.at("Authorization"), "Bearer open-sesame");
    EXPECT_THAT(server.Last(kEvent).body,
                EndsWith(R"("iapType":"3","facebookId":"null","firebaseId":"null","name":"ta_12","value":"tadone"})"));

    EXPECT_THAT(Logged("open-sesame"), IsEmpty());
    for (const std::string_view file : {prefs::kFileName, LocalSecretStore::kFileName}) {
        EXPECT_THAT(files::Read(DataFile(file)).value(), Not(HasSubstr("open-sesame")));
    }

    files::Remove(DataFile(LocalSecretStore::kKeyFileName));
    Restart();
    Wait(0.5);
    EXPECT_EQ(server.Count(kLogin), 2) << "a token that cannot be decrypted is replaced";
}

TEST_F(BackEnd, ALineBreakInTheTokenDoesNotSilenceTheClient) {
    server.On(kLogin, {R"({"accessToken":"open-\r\nsesame"})"});
    Launch();
    Wait(0.5);
    Api().LogQuest("12", "tadone");
    Wait(0.5);
    ASSERT_EQ(server.Count(kEvent), 1);
    // The line break is cut out of the token, since an HTTP header value cannot contain one.
    EXPECT_EQ(server.Last(kEvent).headers.at("Authorization"), "Bearer open-sesame");
}

TEST_F(BackEnd, AGiftCodeHearsOfEveryAnswerButARefusalWhichOnlyLogsInAgainUntilLoginsRunOut) {
    Launch();
    EXPECT_EQ(CheckGiftCode(Answer::Status(201, "{}")), "gift {}");
    EXPECT_EQ(CheckGiftCode(Answer::Status(200)), "failed Game: Server error!");
    EXPECT_EQ(CheckGiftCode(Answer::Nothing()), "failed Request timeout");
    // A 401 reaches neither callback. The launch logged in once and two of the three refusals log
    // in again, which makes 3; after the last the client stays logged out.
    for (int refusal = 0; refusal < 3; ++refusal) EXPECT_EQ(CheckGiftCode(Answer::Status(401)), "");
    EXPECT_EQ(server.Count(kLogin), 3);
    EXPECT_FALSE(Api().IsLoggedIn());
}

TEST_F(BackEnd, AnOrdersStartAndASkinChoiceAreReportedOnce) {
    Launch();
    Wait(0.5);
    // The first choice of skin 2 is reported as complete and the change to 1 as reselect; going
    // back to 2 adds no report.
    for (const int skin : {2, 1, 2}) {
        Decorations().SetDecorationSkin(112, skin, false);
        Wait(0.1);
    }
    Data().GetGameData().CurrentTasks = {"0_2_1"};
    for (int reload = 0; reload < 2; ++reload) Data().ReSetListGameCurrentTasks();
    Wait(0.1);

    std::vector<std::string> reports;
    for (const Received& request : server.Requests(kEvent)) {
        const auto report = FromJson<TaskData>(request.body);
        reports.push_back(report.name + " " + report.value);
    }
    EXPECT_THAT(reports, ElementsAre("1_112_2 complete", "1_112_1 reselect", "ta_0_2_1 tastart"));
}

TEST_F(BackEnd, FetchedTablesTakeEffectAtTheNextLaunchAndOutliveABrokenServer) {
    server.On("/api/remote-config", {R"({"DiscoveryList":"[\"2_1_1\"]","EnableGiftCodeIOS":"1"})"});
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Firebase().isCompleted; }));
    EXPECT_TRUE(Firebase().GetEnableGiftCodeIOS());
    // The fetched list has one entry, so a longer one shows that this run still uses the built-in
    // table.
    EXPECT_GT(Data().DiscoveryList.size(), 1);

    // Each broken answer ends the fetch and logs one line, while the list stored by the first
    // launch stays in use.
    for (const Answer& broken : {Answer::Rubbish(), Answer::Status(500, "{}"), Answer{"[]"}}) {
        server.On("/api/remote-config", broken);
        Restart();
        ASSERT_TRUE(WaitUntil([] { return Firebase().isCompleted; }));
        EXPECT_THAT(Data().DiscoveryList, ElementsAre("2_1_1"));
    }
    EXPECT_EQ(Logged("cant fetch remote config").size(), 3);
}

}  // namespace
}  // namespace plume
