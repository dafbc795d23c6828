/*
 * Calls the static service facades against a local server and compares the request they send and
 * the notes their callbacks leave. Check is the shared path: it logs in if needed, forces one
 * reply per case, makes the call and matches the start of what was heard. The request is compared
 * once, after the cases have run. Refusals that send nothing are tested apart from it, through
 * Heard and the server's request count.
 */
#include "game_services/ads/zuno_ads.h"
#include "game_services/player/validator_gift_code.h"
#include "game_services/player/zuno_app.h"
#include "game_services/player/zuno_mail_box.h"
#include "game_services/player/zuno_time.h"
#include "game_services/player/zuno_user.h"
#include "game_services/ranking/rankings.h"
#include "tests/game_services/services_test.h"

namespace plume::zuno {
namespace {

class ZunoFacadesTest : public ServicesTest {
protected:
    /// A reply, and the start of what the caller hears of it; empty when it hears nothing.
    using Case = std::pair<std::string, std::string>;

    void Check(const std::string& request, const Action& call, const std::vector<Case>& cases) {
        if (!Core().IsLoggedIn()) LogIn();
        // The forced reply serves one request, so it is set anew for each case. Heard settles and
        // empties the notes, so no case sees those of the one before.
        for (const auto& [reply, outcome] : cases) {
            server.Force("", {reply}, 1);
            call();
            const std::string heard = Join(Heard(), "; ");
            // An empty outcome demands silence; compared as a prefix, its zero length would match
            // any text.
            EXPECT_EQ(outcome.empty() ? heard : heard.substr(0, outcome.size()), outcome) << request;
        }
        const Received last = server.Last();
        EXPECT_EQ(Trim(last.method + " " + last.target + " " + last.body), request);
    }

    const std::string rubbish = Answer::Rubbish().body;
    // Nesting this deep must end as an ordinary error; a parser that recursed without a limit
    // could run out of stack.
    const std::string deep = std::string(100'000, '[');
    static std::vector<Case> ActionCases(std::vector<Case> more) {
        std::vector<Case> cases{{"1", "ok"}, {"0", "error 200 "}, {"1x", "error 200 "}, {"", "error 200 "}};
        cases.insert(cases.end(), more.begin(), more.end());
        return cases;
    }
    /// A mail action reads its reply as a number; a claim or a score takes "1" and nothing else.
    const std::vector<Case> mailAction = ActionCases({{" 01 ", "ok"}, {"+1", "ok"}, {"2", "error 200 "}});
    const std::vector<Case> claim = ActionCases({{" 01 ", "error 200 "}, {"1\n", "error 200 "}});
};

TEST_F(ZunoFacadesTest, GiftCodes) {
    const auto redeem = [&](const char* code) {
        ValidatorGiftCode::RedeemGiftCode(owner, code, Note("gift"), Note("no"));
    };
    // These come before Check because Check logs in: EARLY is well formed and is turned down only
    // for want of a login.
    for (const char* code : {"   ", "..", "EARLY"}) redeem(code);
    EXPECT_THAT(Heard(), ElementsAre("no giftCode is blank!!", "no Invalid value", "no Zuno is not Init"));
    EXPECT_EQ(server.Count(), 0);
    // The code is one path segment, so its slash, question mark, space and é (the UTF-8 bytes C3
    // A9) are escaped. The two dots can stay: with the slash behind them escaped, they are no
    // segment of their own.
    Check("GET /api/giftcode/sdk/check/..%2Fa%3Fb%20%C3%A9", [&] { redeem("../a?b é"); },
          {{R"({"code": 0, "result": {"gift": "cake"}})", "gift cake"},
           {R"({"code": 1})", "no This giftcode out of quota"},
           {R"({"code": []})", "no Server error!"},
           {"", "no Server error!"},
           {deep, "no Server error!"}});
}

TEST_F(ZunoFacadesTest, TimeUpdatesAndTheProfile) {
    // The reply counts ticks of 100 nanoseconds from the start of year 1. Text that is no number
    // is met with silence, while a number outside the range of dates, such as -5, goes to the
    // error callback.
    Check("GET /api/time/utctime", [&] { ZunoTime::GetUTCTime(owner, Note("time"), Note("no")); },
          {{"639087300000000000", "time 2026-03-10T09:00:00"},
           {"noon", ""},
           {"-5", "no "},
           {"9000000000000000000", "no "}});
    // The body is compared as text, so the order of its fields counts. An empty reply means no
    // update, not an error.
    Check(R"(POST /api/app/getUpdate {"appId":")" + Core().appId +
              R"(","os":1,"version":"1.0.0","lang":"fr","sdkVersion":"1.2.1.1"})",
          [&] { ZunoApp::GetUpdate(owner, "fr", Note("update"), Note("none"), Note("error")); },
          {{"", "none"}, {R"({"forceUpdate": 1})", R"(update {"forceUpdate":1)"}, {"<html>", "error 200"}});
    Check("GET /api/user/properties?fields=lang,scene",
          [&] {
              ZunoUser::GetProperties(owner, {PropertyPreset::lang, PropertyPreset::scene}, Note("text"));
          },
          {{"{}", "text {}"}});
    Check("GET /api/user/properties?fields=", [&] { ZunoUser::GetProperties(owner, Note("user"), Note("error")); },
          {{R"({"data": {"a": [1]}})", R"(user {"data":{"a":[1]})"},
           {"", "error 200 Not Found Data"},
           {"[", "error 200"}});
    Check("GET /api/user/inviteCount", [&] { ZunoUser::GetInviteCount(owner, Note("n")); },
          {{"4", "n 4"}, {"few", ""}});
}

TEST_F(ZunoFacadesTest, OnlyTheLatestWaitingPropertiesAreSentAndBadOnesAreLeftOut) {
    using enum PropertyPreset;
    ZunoUser::SetUserProperties({{scene, "Board"}});
    // Before the login these can only wait. "Board" gives way to the later scene, the avatar and
    // the empty key drop out, and of the two userType values the second is kept.
    ZunoUser::SetUserProperties({{userType, 1}, {avatar, "a|b"}, {scene, "a|b"}, {"", 0}, {userType, 2}});
    LogIn();
    EXPECT_EQ(server.Count("/api/user/set"), 1);
    EXPECT_EQ(server.Last("/api/user/set").body, R"({"userType":2,"scene":"a|b"})");
    // One complaint, not two: the same text is refused for the avatar and accepted for the scene.
    EXPECT_THAT(Logged("Invalid character in a|b"), SizeIs(1));
}

TEST_F(ZunoFacadesTest, Mail) {
    Check("GET /api/mail/count/all", [&] { ZunoMailBox::GetMailCount(owner, Note("n")); },
          {{"7", "n 7"}, {"many", "n 0"}});
    Check("GET /api/mail/mailnumber", [&] { ZunoMailBox::GetMailNumber(owner, Note("n"), Note("error")); },
          {{R"({"Normal": 2})", R"(n {"Normal":2)"}, {"", "n null"}, {rubbish, "error 500"}});
    Check("GET /api/mail/all?lang=a%26b", [&] { ZunoMailBox::GetMails(owner, Note("mails"), "a&b", Note("error")); },
          {{R"([{"id": "z"}, {"id": "a"}])", R"(mails [{"id":"z")"},
           {"", "mails []"},
           {"{}", "error 500"},
           {deep, "error 500"}});
    Check(
        "GET /api/mail/read/a%2Fb", [&] { ZunoMailBox::ReadMail(owner, "a/b", Note("ok"), Note("error")); },
        mailAction);
    Check(
        "GET /api/mail/processInput/m1?inputValue=a%40b%23",
        [&] { ZunoMailBox::SubmitInput(owner, "m1", "a@b#", Note("ok"), Note("error")); }, mailAction);

    server.Forget();
    // Escaping leaves dots as they are, and URL resolution removes a segment of one or two dots.
    // Such ids are therefore answered with an error 400 without asking the server.
    ZunoMailBox::ActivatedTriggerPoint(owner, ".", Note("ok"), Note("error"));
    ZunoEventProgress::ClaimReward(owner, "..", Note("ok"), Note("error"));
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("error 400"), StartsWith("error 400")));
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(ZunoFacadesTest, Rankings) {
    const auto tiers = [note = Note("tiers")](const EventData& event) { note(event.rewards); };
    // The range splits at the bar: 11 is read, and the x behind it becomes 0. Without a bar the
    // whole reply is an error.
    Check(
        "GET /api/sdk/ranking/events?rankingType=2&triggerPoint=level%207",
        [&] { ZunoEventProgress::GetEventData(owner, "level 7", tiers, Note("error")); },
        {{R"({"rewards": [{"topRange": "11|x", "reward": "r"}]})", R"(tiers [{"fromTop":11,"toTop":0,"reward":"r"}])"},
         {R"({"rewards": [{"topRange": "11"}]})", "error 500"},
         {"", ""},
         {rubbish, "error 500"}});
    // The four filled fields are id, name, avatar and score. This row, whose fifth field is empty,
    // counts as the player's own.
    Check("POST /api/sdk/ranking/leaderboard/e%3F?score=250&rankingType=1",
          [&] { ZunoEventTimeline::UpdateScoreAndGetLeaderBoard(owner, "e?", 250, Note("rows"), Note("error")); },
          {{R"(["i|n|a|5|"])", R"(rows [{"userId":"i","userName":"n","avatar":"a","score":5,"isSelf":true}])"},
           {R"(["i|n|a"])", "error 500"},
           {"", "error 500"}});
    const auto own = [note = Note("own")](const LeaderboardInfo& info) {
        for (const LeaderboardItem& row : info.leaderboard) {
            if (row.isSelf) note(row.score);
        }
    };
    // Here the score is the sixth field. Of the three rows only the one with 0 in the seventh is
    // the player's own; a missing field or a 1 is not. Its score does not fit in 32 bits.
    Check("GET /api/leaderboard/country", [&] { ZunoLeaderboard::GetLeaderBoardInCountry(owner, own, Note("error")); },
          {{R"({"leaderboard": ["|||||1", "|||||2|1", "|||||5000000000|0"]})", "own 5000000000"}, {"", "error 500"}});
    Check(
        "GET /api/sdk/ranking/claim/e?rankingType=1",
        [&] { ZunoEventTimeline::ClaimReward(owner, "e", Note("ok"), Note("error")); }, claim);
    Check(R"(POST /api/leaderboardseason/update {"eventId":"e","score":9})",
          [&] { ZunoLeaderboadSeason::UpdateScore(owner, "e", 9, Note("ok"), Note("error")); }, claim);
}

TEST_F(ZunoFacadesTest, ProgressScoresAreThrottled) {
    LogIn();
    for (const int score : {1, 2, 3}) {
        // Score 1 comes right after the login and score 3 five seconds after score 2. Only score
        // 2, given 21 seconds after the first, reaches the server.
        ZunoEventProgress::UpdateScore("e", score);
        Wait(score == 1 ? 21 : 5);
    }
    EXPECT_EQ(server.Count("/api/sdk/ranking"), 1);
    EXPECT_EQ(server.Last("/api/sdk/ranking").body, R"({"eventId":"e","score":2})");
}

TEST_F(ZunoFacadesTest, TheAdServer) {
    Check(
        "GET /api/ads/config", [&] { ZunoAds::GetConfig(owner, Note("config")); },
        {{R"({"fileLimitCount": 3})", R"(config {"fileLimitCount":3,)"}, {rubbish, R"(config {"fileLimitCount":60,)"}});
    // Both 7 and an empty reply are heard as source 1.
    Check("GET /api/ads/getAdSource?type=3", [&] { ZunoAds::GetAdSource(owner, ZunoAdsType::Square, Note("source")); },
          {{"0", "source 0"}, {"7", "source 1"}, {"", "source 1"}});
}

}  // namespace
}  // namespace plume::zuno
