/*
 * Registers plausible answers for the game's endpoints on a loopback server, one helper for each
 * group. Paths match by their start and the latest registration wins, so a general path has to
 * come before the longer ones that begin with it. The login, the clock, the score table and the
 * creatives are computed at each request. Creative addresses are built from `Address()`, so those
 * downloads return to this same server.
 */
#include "tests/support/game_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/data/record.h"
#include "engine/data/text.h"
#include "engine/platform/assets.h"
#include "tests/support/sample_creatives.h"

namespace plume {
namespace {

// Whole 100-nanosecond steps since the year 1: the constant is the count up to 1970, where the
// system clock starts, so one second into 1970 gives 621'355'968'010'000'000.
int64_t TicksNow() {
    constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
    return kTicksAt1970 + std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(100);
}

void AddCoreService(LoopbackServer& server) {
    server.On("/api/config", {R"({"environment": 0, "data": ""})"});
    server.Handle(GameServer::kServicesLogin, [](const Received&) { return LoginReply().Encoded(); });
    server.On("/api/analytic/log/", {});
    server.Handle("/api/time/utctime", [](const Received&) { return Answer{std::to_string(TicksNow())}; });
    server.On("/api/user/set", {"1"});
    server.On("/api/user/properties", {R"({"data": {"name": "Plume", "lang": "en"}, "iapCount": 2})"});
    server.On("/api/user/inviteCount", {"3"});
    server.On("/api/giftcode/sdk/check/", {R"({"code": 1, "result": {"message": "This code is unknown"}})"});
    server.On("/api/app/getUpdate", {});
    server.On("/api/tester/check/appinfo", {});
}

void AddMail(LoopbackServer& server) {
    // Has to come first: registered last, it would match the three paths below and answer them
    // with "1".
    server.On("/api/mail/", {"1"});
    server.On("/api/mail/count/all", {"2"});
    server.On("/api/mail/mailnumber", {R"({"Reward": 1, "Input": 1, "Total": 2})"});
    server.On("/api/mail/all", {R"([{"id": "m1", "title": "Welcome", "type": 2, "reward": "Gem:10"},
                                    {"id": "m2", "title": "Newsletter", "type": 4}])"});
}

void AddRankings(LoopbackServer& server) {
    const std::string event = R"({"id": "spring", "rewards": [{"topRange": "1|10", "reward": "Gem:50"}]})";
    const std::string players = R"(["u2|Odile||900", "u1|Plume||250|me"])";
    server.On("/api/sdk/ranking/", {"1"});
    server.Handle("/api/sdk/ranking/events", [event](const Received& request) {
        return Answer{request.query.contains("triggerPoint") ? event : "[" + event + "]"};
    });
    server.On("/api/sdk/ranking/finishes", {R"([{"id": "winter", "top": 2, "topPlayerRawDatas": )" + players + "}]"});
    server.On("/api/sdk/ranking/leaderboard/", {players});

    // Outlives this function because the handler shares it, and keeps a posted score for later
    // requests. Handlers run one at a time, so it needs no lock of its own.
    const auto ownScore = std::make_shared<int64_t>(250);
    server.Handle("/api/leaderboard", [ownScore](const Received& request) {
        if (request.method == "POST") {
            *ownScore = json::Document(request.body).Root().Member("score").AsInteger();
            return Answer{"1"};
        }
        // Keyed by score, highest first, so the player's row finds its own place: 250 lands third,
        // between 1300 and 120, and a posted 2000 would move it to second.
        std::map<int64_t, std::string, std::greater<>> rows{
            {2400, "FR|France|u2|Odile||2400"}, {1300, "VN|Vietnam|u3|Minh||1300"}, {120, "SE|Sweden|u4|Torvald||120"}};
        rows[*ownScore] = fmt::format("FR|France|u1|Plume||{}|0", *ownScore);
        std::vector<std::string> sorted;
        for (const auto& [score, row] : rows) sorted.push_back(row);
        return Answer{
            fmt::format(R"({{"username": "Plume", "score": {}, "leaderboard": {}}})", *ownScore, ToJson(sorted))};
    });
    // Registered after "/api/leaderboard", which is also the start of this path and would
    // otherwise take its requests.
    server.On("/api/leaderboardseason/events", {"[" + event + "]"});
}

void AddAds(LoopbackServer& server) {
    constexpr int kFirstVideoKind = 6;
    // Indexed by kind minus one: kind 1 is 160 by 160, and kinds 6 and 7 are the videos, whose
    // sides are even as `SampleVideo` demands.
    constexpr std::array<std::array<int, 2>, 7> kSizes{
        {{160, 160}, {640, 100}, {400, 400}, {540, 960}, {960, 540}, {270, 480}, {480, 270}}};

    server.On("/api/ads/config", {"{}"});
    server.On("/api/ads/interact", {});
    server.On("/api/ads/getAdSource", {"0"});
    server.Handle("/api/ads/load", [address = server.Address()](const Received& request) {
        const int kind = ParseInt(request.query.at("type")).value();
        const std::string name = fmt::format("creative_{}.{}", kind, kind >= kFirstVideoKind ? "mp4" : "png");
        return Answer{fmt::format(
            R"({{"id": "donuts", "ads": [{{"type": {}, "url": "{}{}{}", "name": "{}", "installLink": "{}"}}]}})", kind,
            address, GameServer::kCreatives, name, name, "https://example.com/donuts")};
    });
    for (int kind = 1; kind <= std::ssize(kSizes); ++kind) {
        server.Handle(fmt::format("{}creative_{}.", GameServer::kCreatives, kind), [kind, size = kSizes.at(kind - 1)](
                                                                                       const Received&) {
            return Answer{kind >= kFirstVideoKind ? SampleVideo(size[0], size[1], 1) : SamplePicture(size[0], size[1])};
        });
    }
}

/// One cross-promotion campaign, with the in-house ads' icon, upright picture and upright video.
void AddCampaigns(LoopbackServer& server) {
    std::vector<std::string> creatives;
    // The first character of each name doubles as the ad's type: "4.png" gives type "4", the
    // address of creative_4.png and the name donuts_4.png.
    for (const std::string name : {"1.png", "4.png", "6.mp4"}) {
        creatives.push_back(fmt::format(R"({{"type": "{0}", "url": "{1}{2}creative_{3}", "name": "donuts_{3}"}})",
                                        name[0], server.Address(), GameServer::kCreatives, name));
    }
    server.On("/api/camp/get",
              {fmt::format(R"({{"result": [{{"id": "donuts", "time": 1, "targetUrl": "{}", "arrImages": [{}]}}]}})",
                           "https://example.com/donuts", Join(creatives, ","))});
    server.On("/api/camp/update", {});
}

void AddBackEnd(LoopbackServer& server) {
    server.On("/api/auth/login", {fmt::format(R"({{"accessToken": "{}"}})", GameServer::kBackEndToken)});
    server.On("/api/user/event", Answer::Status(201));
    server.On("/api/giftcode/check", Answer::Status(201, "{}"));
    server.On("/api/remote-config", {"{}"});
}

}  // namespace

Answer LoginReply::Encoded() const {
    // MessagePack's mark for an array of nine values: the token, the time, "u1", three numbers and
    // three flags. Another value would need another mark.
    std::string bytes = "\x99";
    // One length byte follows the mark, so a text may have at most 255 bytes. The inner brackets
    // build a string first; without them the char would be added to a pointer.
    const auto text = [&](const std::string& value) { bytes += "\xD9" + (static_cast<char>(value.size()) + value); };
    const auto number = [&](int64_t value) {
        // A 64-bit integer, highest byte first: 10 becomes seven zero bytes and then 0A.
        bytes += '\xD3';
        for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    };
    text(token);
    number(utcTime.value_or(TicksNow()));
    text("u1");
    for (const int tunable : {logBatchSize, delayTimeSendScore, delaySendTimePlay}) number(tunable);
    for (const bool flag : {isTest, isNew, allowTracking}) bytes += flag ? '\xC3' : '\xC2';
    return {bytes};
}

GameServer::GameServer() {
    AddCoreService(*this);
    AddMail(*this);
    AddRankings(*this);
    AddAds(*this);
    AddCampaigns(*this);
    AddBackEnd(*this);
    Handle("/avatars/", [](const Received&) { return Answer{SamplePicture(128, 128)}; });
    AddGiftCode("WELCOME", R"({"packs": {"Items": [{"Key": "Gem", "Value": "10"}]}})");
}

std::string GameServer::SettingsPatch() const {
    const json::Document shipped(assets::Read("resources/settings.json").value());
    std::map<std::string, std::string> addresses;
    // Only the names are taken from the shipped settings, so an address added there is redirected
    // too.
    for (const auto& [name, address] : shipped.Root().Member("addresses").Members()) addresses[name] = Address();
    return fmt::format(R"({{"addresses": {}}})", ToJson(addresses));
}

void GameServer::AddGiftCode(const std::string& code, const std::string& gift) {
    // The gift is itself JSON text but travels as a string inside the reply, so `ToJson` has to
    // quote and escape it.
    On("/api/giftcode/sdk/check/" + code, {fmt::format(R"({{"code": 0, "result": {{"gift": {}}}}})", ToJson(gift))});
}

}  // namespace plume
