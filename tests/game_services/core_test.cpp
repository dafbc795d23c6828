/*
 * Runs ZunoCore against the fixture's server: the login and its retries, requests and their
 * failures, the remote configuration, and the placeholder that stands in when no real core exists.
 * Callbacks and signals are written down through Note, and Heard returns the lines that came since
 * it was last called, so a check reads as an ordered list of outcomes. The login reply supplies
 * the token, the clock and the tunables that later calls use. The retry tests step to just before
 * and just after a deadline.
 */
#include "engine/core/clock.h"
#include "engine/core/shared.h"
#include "engine/net/reachability.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/utilities.h"
#include "game_services/player/zuno_mail_box.h"
#include "tests/game_services/services_test.h"

namespace plume::zuno {
namespace {

using namespace std::string_literals;

class ZunoCoreTest : public ServicesTest {
protected:
    void Ask(Authen authen = Authen::Required) {
        const auto onReply = [note = Note("reply")](const Reply<std::string>& reply) { note(reply.Required()); };
        Core().SendRequest<std::string>(owner, RequestInfo(server.Address() + "/ask"), onReply, Note("error"), authen);
    }
    void GetConfig() {
        Core().GetConfig(owner, [note = Note("config")](const ConfigResponse& config) { note(config.data); });
    }
    // Just past the ten seconds after which a login is tried again, then on until its answer is
    // in.
    void WaitForRetry() {
        Wait(10.1);
        Settle();
    }
};

TEST_F(ZunoCoreTest, TheLoginBodyIsTheseBytes) {
    LoginInfo info(" app ", "dev", "1.0", 1, "pk");
    info.deviceName = "n";
    info.deviceModel = "m";
    info.deviceType = "Handheld";
    info.operatingSystemFamily = "Other";
    info.processorType = "ü";
    info.processorCount = 8;
    info.systemMemorySize = 4096;
    Core().Init(info);
    Settle();

    const Received login = server.Last(kLogin);
    // The fields carry no names, only their place in an array of 13 (0x9d), so their order is the
    // contract. " app " is trimmed to three letters, "ü" takes two bytes of UTF-8 (a2c3bc), and
    // 4096 no longer fits one byte and becomes cd1000.
    EXPECT_EQ(ToHex(login.body),
              "9d"
              "a3617070"
              "a3646576"
              "a3312e30"
              "01"
              "a2706b"
              "a7312e322e312e31"
              "a16e"
              "a16d"
              "a848616e6468656c64"
              "a54f74686572"
              "a2c3bc"
              "08"
              "cd1000");
    EXPECT_EQ(login.headers.at("Content-Type"), "application/x-msgpack");
    EXPECT_FALSE(login.headers.contains("Authorization"));
    EXPECT_EQ(Core().UserId, "u1");
}

TEST_F(ZunoCoreTest, ReadersKeepDefaultsSkipExtrasAndRefuseHostileBytes) {
    // Set apart from the usual value to show where a missing batch size comes from: the reply
    // below has three fields, the last one nil, and the rest take their defaults.
    Constants::Current().LogBatchSize = 7;
    EXPECT_EQ(ToJson(FromMessagePack<LoginResponse>("\x93\xA1t\x05\xC0")),
              R"({"accessToken":"t","utcTime":5,"userId":"","logBatchSize":7,"delayTimeSendScore":20,)"
              R"("delaySendTimePlay":0,"isTest":false,"isNew":false,"allowTracking":false})");
    // Ten fields where the reader knows nine: the nested array at the end is skipped, and the
    // ninth, 0xC3, is true.
    EXPECT_TRUE(FromMessagePack<LoginResponse>("\x9A\xA1t\x05\xA1u\x01\x02\x03\xC2\xC2\xC3\x91\x01")->allowTracking);
    EXPECT_FALSE(FromMessagePack<LoginResponse>("\xC0"));
    // In turn: no bytes at all, an array that ends before its three elements, a claim of four
    // billion elements, arrays nested 100,000 deep, a number where the token belongs, and a map in
    // place of the array. Each must throw, not exhaust memory or the stack.
    for (const std::string& bytes :
         {""s, "\x93\xA1t"s, "\xDD\xFF\xFF\xFF\xFF"s, std::string(100'000, '\x91'), "\x91\x05"s, "\x80"s}) {
        EXPECT_ANY_THROW(FromMessagePack<LoginResponse>(bytes)) << ToHex(bytes.substr(0, 8));
    }
    // The mail is written as seven fields, with Input as 04 and 300 as cd012c. The true given
    // beside them does not appear in the bytes.
    const MailBoxItem mail{{.id = "m", .type = MailContentType::Input, .createdAt = 300}, true};
    EXPECT_EQ(ToHex(ToMessagePack(std::vector{mail})), "9197a16da0a004a0a0cd012c");
}

TEST_F(ZunoCoreTest, EachOutcomeReachesTheCallerAsAStatusAndAText) {
    Ask();
    EXPECT_THAT(Heard(), ElementsAre("error 403 Zuno is not Init"));
    EXPECT_EQ(server.Count(), 0);
    LogIn({.token = " to ken "});

    // A reply that cannot be read still succeeds, with an empty value. An error takes its text
    // from "Message" in the body, or else from the status line, and a reply that is cut short or
    // one byte too long counts as a lost connection.
    const std::pair<Answer, const char*> cases[] = {
        {{"hello"}, "reply hello"},
        {Answer::Rubbish(), "reply "},
        {Answer::Status(500, R"({"Message": "Oven on fire"})"), "error 500 Oven on fire"},
        {Answer::Status(404, "<html>"), "error 404 HTTP/1.1 404 Not Found"},
        {Answer::Truncated(), "error 502 Connection Error"},
        {{std::string(RequestInfo::kMaxReplyBytes + 1, 'x')}, "error 502 Connection Error"},
    };
    for (const auto& [answer, outcome] : cases) {
        server.On("/ask", answer);
        Ask();
        EXPECT_THAT(Heard(), ElementsAre(outcome));
    }
    const auto headers = server.Last("/ask").headers;
    // Blanks are removed inside the token as well as around it, so " to ken " is sent as "token".
    EXPECT_EQ(headers.at("Authorization"), "Bearer token");
    EXPECT_EQ(headers.at("Content-Type"), "application/json");
    EXPECT_EQ(headers.at("PackageName"), "com.fernwick.tallowpine.vaskel");

    server.On("/ask", Answer::Nothing());
    Ask();
    Wait(9.9);
    EXPECT_TRUE(http::IsBusy());
    Wait(0.2);
    Shared<Reachability>().isReachable = false;
    Ask();
    EXPECT_THAT(Heard(), ElementsAre("error 502 Connection Error", "error 504 Network is not available"));
}

TEST_F(ZunoCoreTest, A401LogsInAgainAndA600AnnouncesMaintenance) {
    LogIn();
    ZunoCore::OnLoginSuccess().Connect(owner, Note("login"));
    ZunoCore::OnMaintain().Connect(owner, Note("maintain"));
    server.On("/ask", Answer::Status(401));
    Ask();
    EXPECT_THAT(Heard(), ElementsAre("error 401 Unauthorized", "login"));

    ZunoCore::OnApiError().Connect(owner, Note("event"));
    server.On("/ask", Answer::Status(600, R"({"Message": "Back soon"})"));
    Ask();
    // The signals come first and the caller's own error last. Maintenance also ends the login,
    // whereas the 401 above brought a new one by itself.
    EXPECT_THAT(Heard(), ElementsAre("maintain Back soon", "event " + server.Address() + "/ask 600 Back soon",
                                     "error 600 Back soon"));
    EXPECT_FALSE(Core().IsLoggedIn());
}

TEST_F(ZunoCoreTest, AThrowingCallbackFailsAs500AndADestroyedOwnerHearsNothing) {
    LogIn();
    const auto throws = [](const auto&) { throw std::runtime_error("oops"); };
    Core().SendRequest<std::string>(owner, RequestInfo(server.Address() + "/api/config"), throws, Note("error"));
    // The temporary owner is gone at the end of this statement, before a reply can be handled, so
    // neither callback may run.
    ZunoMailBox::GetMailCount(Object(), Note("count"), Note("late error"));
    EXPECT_THAT(Heard(), ElementsAre("error 500 oops"));

    ZunoMailBox::GetMailCount(owner, Note("count"), Note("late error"));
    Core().node().Destroy();
    Frames();
    // Throws away what was noted up to here, so that the last check sees only the call made after
    // the core was destroyed.
    Heard();
    ZunoMailBox::GetMailCount(owner, Note("count"), Note("error"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ZunoCoreTest, AFormIsSentInPartsAndIts401IsSilent) {
    LogIn();
    server.On("/upload", Answer::Status(401));
    // Unlike a plain request, a form refused with 401 does not tell its caller; the second login
    // is the only trace.
    Core().SendMultiPartFormData<std::string>(owner, {{"note", "hi"}, {"shot", "bytes", "a.png"}},
                                              RequestInfo(server.Address() + "/upload"), {}, Note("error"));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(server.Last("/upload").body, "note=hi\nshot=bytes\n");
    EXPECT_EQ(server.Count(kLogin), 2);
}

TEST_F(ZunoCoreTest, ALoginWithoutAUsableReplyIsRetriedAfterTenSeconds) {
    // An answer can be well formed and still be no login: a blank token or a negative time is
    // treated like a broken reply.
    for (const Answer& answer : {Answer::Rubbish(), Answer::Truncated(), Answer{}, LoginReply{.token = "  "}.Encoded(),
                                 LoginReply{.utcTime = -1}.Encoded()}) {
        server.Forget();
        server.Force(kLogin, answer, 1);
        Core().Init();
        Settle();
        Wait(9.8);
        EXPECT_FALSE(Core().IsLoggedIn());
        Wait(0.3);
        Settle();
        EXPECT_TRUE(Core().IsLoggedIn());
        EXPECT_EQ(server.Count(kLogin), 2);
    }
    // A clear error status is a different case: no new attempt is made after ten seconds.
    server.Force(kLogin, Answer::Status(500), 1);
    Core().Init();
    WaitForRetry();
    EXPECT_FALSE(Core().IsLoggedIn());
}

TEST_F(ZunoCoreTest, LoginsStopWhenTheBudgetIsSpentAndARefusedOneWaitsBeforeTheNext) {
    server.Force(kLogin, Answer::Status(401), 25);
    Core().Init();
    Settle();
    EXPECT_EQ(server.Count(kLogin), 1);
    for (int retry = 0; retry < 25; ++retry) WaitForRetry();
    EXPECT_EQ(server.Count(kLogin), 20);

    Core().loginRetry = 0;
    Core().Init();
    // Twenty of the 25 refusals are used up. Init and the first four retries meet the remaining
    // five, and the fifth retry gets through.
    for (int retry = 0; retry < 5; ++retry) WaitForRetry();
    EXPECT_TRUE(Core().IsLoggedIn());
}

TEST_F(ZunoCoreTest, ARefusedBatchBringsOneNewLoginAfterEveryInitAndAFailingOneWaitsLongerEachTime) {
    const auto refuseABatch = [&] {
        server.Force(kBatch, Answer::Status(401), 1);
        for (int i = 0; i < Constants::Current().LogBatchSize; ++i) ZunoAnalytics::LogEvent("step", {});
    };
    LogIn();
    // The second login is deliberate: if each Init added its own reaction to a refused batch, the
    // refusal below would bring two logins, not one.
    LogIn();
    server.Forget();
    refuseABatch();
    Settle();
    Wait(1);
    Settle();
    EXPECT_EQ(server.Count(kLogin), 1);

    Wait(5);
    server.Forget();
    server.Force(kLogin, Answer::Status(500));
    refuseABatch();
    // Tries at once, then after 5, 10 and 20 seconds; the next one would be after 40 more.
    for (int second = 0; second < 60; ++second) {
        Wait(1);
        Settle();
    }
    EXPECT_EQ(server.Count(kLogin), 4);
    server.Heal();
    // The attempts so far fell at 0, 5, 15 and 35 seconds. The fifth is due at 75, within these
    // 30, and succeeds, so the next 30 seconds must bring no other.
    Wait(30);
    Settle();
    EXPECT_EQ(server.Count(kLogin), 5);
    Wait(30);
    EXPECT_EQ(server.Count(kLogin), 5);
}

TEST_F(ZunoCoreTest, TheLoginSetsTheClockAndTheTunablesAndLeaksNoSecret) {
    Core().SetFacebookInfo({"id", "client-secret"});
    const int64_t ahead = ToTicks(DateTime::UtcNow().AddSeconds(90));
    // The time lies 90 seconds ahead so that the stored offset shows. A batch size of 0 is not
    // taken over and gives 10, while the delay of 5 is. isTest makes the core send its /api/tester
    // report.
    LogIn({.utcTime = ahead, .logBatchSize = 0, .delayTimeSendScore = 5, .isTest = true});
    EXPECT_NEAR(Core().GetServerUtcTime() - DateTime::UtcNow(), 90, 0.001);
    EXPECT_EQ(Constants::Current().LogBatchSize, 10);
    EXPECT_EQ(Constants::Current().DelayTimeSendScore, 5);
    EXPECT_EQ(
        server.Last("/api/tester").body,
        R"({"adjustInfo":null,"ironSourceInfo":null,"maxInfo":null,"admobInfo":null,"facebookInfo":)"
        R"({"appId":"id","clientToken":"client-secret"},"packageName":"com.fernwick.tallowpine.vaskel","keyhash":""})");

    Away(1);
    Settle();
    EXPECT_THAT(Logged("/api/tester"), SizeIs(1));
    // The secret does go out in the request's body, but the log line for that request must not
    // repeat it.
    EXPECT_THAT(Logged("client-secret"), IsEmpty());
    EXPECT_THAT(Logged("services-token"), IsEmpty());
    EXPECT_THAT(files::Read(files::InData(prefs::kFileName)).value(), testing::Not(HasSubstr("services-token")));
}

TEST_F(ZunoCoreTest, TheConfigurationReplacesAddressesUpToAMissingKey) {
    // The addresses name no SSO domain. What was read before that gap is applied, the SSO address
    // keeps its old value, and the caller gets empty data. The event table is replaced, not
    // merged: 0 becomes SendNow for level_log, the only entry left.
    server.On("/api/config", {R"({"data": "x", "eventTypes": {"level_log": 0},
                                  "domains": {"game": "https://g", "zunoProd": "https://p", "zunoDev": "https://d"}})"});
    GetConfig();
    EXPECT_THAT(Heard(), ElementsAre("config "));
    EXPECT_THAT(server.Last().target, testing::MatchesRegex(R"(/api/config\?appId=\w{24}&deviceId=\w{32}&platform=1)"));
    EXPECT_EQ(Core().EventTypes, (EventTypeTable{{"level_log", EventType::SendNow}}));
    EXPECT_EQ(DomainHelper::Active().domainGame, server.Address());

    // The new addresses show only once the environment is switched; until then the server's own
    // address stays active.
    Core().SetEnvironment(Environment::Production);
    EXPECT_EQ(DomainHelper::Active().domainGame, "https://g");
    EXPECT_EQ(DomainHelper::Active().domainSSO, server.Address());
    Core().SetEnvironment(Environment::Development);
    EXPECT_EQ(DomainHelper::GetLoginUrl(), "https://d/api/auth/sdk/login");
    EXPECT_EQ(DomainHelper::GetConfigUrl(), server.Address() + "/api/config");
}

TEST_F(ZunoCoreTest, AnOfflineStartAsksOnceTheNetworkIsBack) {
    server.On("/api/config", {R"({"data": "x", "eventTypes": {"level_log": 0}})"});
    Shared<Reachability>().isReachable = false;
    GetConfig();
    Wait(5);
    Shared<Reachability>().isReachable = true;
    Wait(0.9);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.2);
    EXPECT_THAT(Heard(), ElementsAre("config x"));
    // This reply has no domains, so its event types are not applied and the built-in table stays,
    // although the caller does get the data.
    EXPECT_EQ(Core().EventTypes, ZunoAnalytics::InitEventType());
}

TEST_F(ZunoCoreTest, APlaceholderStandsInUntilARealCoreComesAndASecondOneGoes) {
    Core().node().Destroy();
    Frames();
    const Ref<ZunoCore> decoy = Core();
    EXPECT_EQ(Core().node().name, "Zuno Decoy");
    EXPECT_THAT(Logged("Zuno is NOT set up"), SizeIs(1));
    Core().Init();
    Settle();
    EXPECT_EQ(server.Count(), 0);

    const Ref<ZunoCore> first = ZunoCore::Create();
    const Ref<ZunoCore> second = ZunoCore::Create();
    Frames();
    // A real core displaces the placeholder, but not another real one: the second removes itself
    // and the first stays the instance.
    EXPECT_FALSE(decoy || second);
    EXPECT_EQ(ZunoCoreBase::GetInstance(), first.Get());
}

TEST_F(ZunoCoreTest, TheAttributionIdIsAskedForUntilThereIsOne) {
    LogIn();
    int queries = 0;
    // Empty twice, then an id. The third query falls between 89 and 129 seconds; after it the
    // asking stops, so the count stays at 3.
    Core().SetFunctionGetAdjustId([&queries] { return ++queries < 3 ? "" : "abc"; });
    Wait(89);
    EXPECT_EQ(server.Count("/api/user/set"), 0);
    Wait(40);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(server.Last("/api/user/set").body, R"({"zunoid":"abc"})");
}

TEST_F(ZunoCoreTest, AChangeOfSceneIsReportedAsALoadIsButWithoutALogLine) {
    LogIn();
    // Switched on so that the absence of the "scene loaded" line below means something.
    Core().logRuntime = true;
    const Node& next = Scene().AddChild("Board");
    Core().ActiveSceneChanged(Scene(), next);
    Settle();
    EXPECT_EQ(server.Last("/api/user/set").body, R"({"scene":"Board"})");
    EXPECT_THAT(
        Batches(),
        ElementsAre(ElementsAre("counter_log counterType=scene_active group= subGroup= userType= mainLevel= Board=1")));
    EXPECT_THAT(Logged("scene loaded "), IsEmpty());
}

}  // namespace
}  // namespace plume::zuno
