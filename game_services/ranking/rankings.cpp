/*
 * Builds the requests for progress events, timeline events, seasons and the plain leaderboards,
 * and converts the replies into parsed records. Lists go through CallForList and single
 * leaderboards through GetLeaderboard, which parse the raw records before the caller's callback
 * runs. Progress and timeline events share GetFinished and Claim, told apart by the rankingType
 * number. ZunoEventProgress::UpdateScore sends through the core, without callbacks and only when
 * the core allows it; the other plain score updates use CallAction and report back.
 */
#include "game_services/ranking/rankings.h"

#include "game_services/transport/calls.h"

namespace plume::zuno {
namespace {

// Sent as rankingType. Some URLs below spell out the same 1 and 2, so a change here must be made
// there too.
constexpr int kTimelineType = 1;
constexpr int kProgressType = 2;

struct EventScoreUpdateData {
    std::string eventId;
    int64_t score = 0;
    PLUME_FIELDS(eventId, score)
};

struct LeaderboardUpdateScoreRequest {
    int64_t score = 0;
    PLUME_FIELDS(score)
};

// Callers name only Raw, the element type of the reply; Parsed is deduced from the type of
// onComplete and must have a Parse that takes a Raw.
template <class Raw, class Parsed>
void CallForList(const Object& owner, const RequestInfo& request, Callback<std::vector<Parsed>> onComplete,
                 ErrorCallback onError) {
    const auto onReply = [onComplete = std::move(onComplete)](const Reply<std::vector<Raw>>& reply) {
        // The whole list is parsed before Notify is reached, so one row with too few fields makes
        // Parse throw and onComplete gets no list, not a shorter one.
        Notify(onComplete, ParseAll<Parsed>(reply.Required()));
    };
    Call<std::vector<Raw>>(owner, request, onReply, std::move(onError));
}

void GetLeaderboard(const Object& owner, std::string_view api, Callback<LeaderboardInfo> onComplete,
                    ErrorCallback onError) {
    const auto onReply = [onComplete = std::move(onComplete)](const Reply<LeaderboardInfoRaw>& reply) {
        // Here too a single short row throws before onComplete is reached, even when the player's
        // own standing is complete.
        Notify(onComplete, LeaderboardInfo::Parse(reply.Required()));
    };
    Call<LeaderboardInfoRaw>(owner, Get(GameUrl(api)), onReply, std::move(onError));
}

void GetFinished(const Object& owner, int rankingType, Callback<std::vector<EventFinishedData>> onComplete,
                 ErrorCallback onError) {
    const std::string api = fmt::format("/api/sdk/ranking/finishes?rankingType={}", rankingType);
    CallForList<EventFinishedRawData>(owner, Get(GameUrl(api)), std::move(onComplete), std::move(onError));
}

void Claim(const Object& owner, int rankingType, std::string_view eventId, Callback<> onSuccess,
           const ErrorCallback& onError) {
    // The id is part of the path, so it is checked before it is encoded, and a rejected one stops
    // the claim. Event e1 of type 2 gives /api/sdk/ranking/claim/e1?rankingType=2.
    if (!CheckPathValue(eventId, onError)) return;
    const std::string api =
        fmt::format("/api/sdk/ranking/claim/{}?rankingType={}", PercentEncode(eventId), rankingType);
    CallAction(owner, Get(GameUrl(api)), std::move(onSuccess), onError, Confirmation::TextOne);
}

}  // namespace

void ZunoEventProgress::UpdateScore(const std::string& eventId, int score) {
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    // A score that comes while sending is not allowed is dropped, not queued, so only a later call
    // can deliver it.
    if (core == nullptr || !core->IsAllowSendScore()) return;
    core->SendRequest(
        Post(GameUrl("/api/sdk/ranking/updatescore?rankingType=2"), ToJson(EventScoreUpdateData{eventId, score})));
    // Reached only after a send, so a dropped score does not reset the time.
    core->ResetTimeSendScore();
}

void ZunoEventProgress::GetEventData(const Object& owner, std::string_view triggerPoint,
                                     Callback<EventData> onEventExist, ErrorCallback errorCallback) {
    const auto onReply = [onEventExist = std::move(onEventExist)](const Reply<EventRawData>& reply) {
        // A reply without an event leaves onEventExist uncalled and is not treated as an error
        // here.
        if (const auto& event = reply.Optional()) Notify(onEventExist, EventData::Parse(*event));
    };
    const std::string api = "/api/sdk/ranking/events?rankingType=2&triggerPoint=" + PercentEncode(triggerPoint);
    Call<EventRawData>(owner, Get(GameUrl(api)), onReply, std::move(errorCallback));
}

void ZunoEventProgress::GetFinishEvents(const Object& owner, Callback<std::vector<EventFinishedData>> onComplete,
                                        ErrorCallback errorCallback) {
    GetFinished(owner, kProgressType, std::move(onComplete), std::move(errorCallback));
}

void ZunoEventProgress::ClaimReward(const Object& owner, std::string_view eventId, Callback<> onSuccess,
                                    const ErrorCallback& errorCallback) {
    Claim(owner, kProgressType, eventId, std::move(onSuccess), errorCallback);
}

void ZunoEventTimeline::GetActiveEventsData(const Object& owner, double ratingPoint,
                                            Callback<std::vector<EventData>> onComplete, ErrorCallback errorCallback) {
    // The number's text is encoded too, since a plus sign, as an exponent may have, can be read as
    // a space in a query.
    const std::string api =
        "/api/sdk/ranking/events?rankingType=1&ratingPoint=" + PercentEncode(NumberText(ratingPoint));
    CallForList<EventRawData>(owner, Get(GameUrl(api)), std::move(onComplete), std::move(errorCallback));
}

void ZunoEventTimeline::GetFinishEvents(const Object& owner, Callback<std::vector<EventFinishedData>> onComplete,
                                        ErrorCallback errorCallback) {
    GetFinished(owner, kTimelineType, std::move(onComplete), std::move(errorCallback));
}

void ZunoEventTimeline::UpdateScoreAndGetLeaderBoard(const Object& owner, std::string_view eventId, int score,
                                                     Callback<std::vector<UserData>> onComplete,
                                                     ErrorCallback errorCallback) {
    // The check needs errorCallback, so it must come before the move into CallForList below.
    if (!CheckPathValue(eventId, errorCallback)) return;
    const std::string api =
        fmt::format("/api/sdk/ranking/leaderboard/{}?score={}&rankingType=1", PercentEncode(eventId), score);
    // The score travels in the URL and no body is given. The reply is a list of bar-separated
    // rows, so Raw is std::string and each row becomes a UserData.
    CallForList<std::string>(owner, Post(GameUrl(api)), std::move(onComplete), std::move(errorCallback));
}

void ZunoEventTimeline::ClaimReward(const Object& owner, std::string_view eventId, Callback<> onSuccess,
                                    const ErrorCallback& errorCallback) {
    Claim(owner, kTimelineType, eventId, std::move(onSuccess), errorCallback);
}

void ZunoLeaderboadSeason::GetActiveEventsData(const Object& owner, Callback<std::vector<EventData>> onComplete,
                                               ErrorCallback errorCallback) {
    CallForList<EventRawData>(owner, Get(GameUrl("/api/leaderboardseason/events")), std::move(onComplete),
                              std::move(errorCallback));
}

void ZunoLeaderboadSeason::GetLeaderBoard(const Object& owner, std::string_view eventId,
                                          Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback) {
    // The id is a query parameter here, not a path segment as in Claim, so it is encoded without a
    // path check.
    GetLeaderboard(owner, "/api/leaderboardseason/leaderboard?eventId=" + PercentEncode(eventId), std::move(onComplete),
                   std::move(errorCallback));
}

void ZunoLeaderboadSeason::UpdateScore(const Object& owner, const std::string& eventId, int64_t score,
                                       Callback<> onComplete, const ErrorCallback& errorCallback) {
    // The id goes into the JSON body, so it is neither checked as a path value nor
    // percent-encoded.
    CallAction(owner, Post(GameUrl("/api/leaderboardseason/update"), ToJson(EventScoreUpdateData{eventId, score})),
               std::move(onComplete), errorCallback, Confirmation::TextOne);
}

void ZunoLeaderboard::GetLeaderBoardGlobal(const Object& owner, Callback<LeaderboardInfo> onComplete,
                                           ErrorCallback errorCallback) {
    GetLeaderboard(owner, "/api/leaderboard/global", std::move(onComplete), std::move(errorCallback));
}

void ZunoLeaderboard::GetLeaderBoardInCountry(const Object& owner, Callback<LeaderboardInfo> onComplete,
                                              ErrorCallback errorCallback) {
    // The request names no country; only the path differs from the global board.
    GetLeaderboard(owner, "/api/leaderboard/country", std::move(onComplete), std::move(errorCallback));
}

void ZunoLeaderboard::UpdateScore(const Object& owner, int64_t score, Callback<> onComplete,
                                  const ErrorCallback& errorCallback) {
    // No event is involved, so the body carries the score alone.
    CallAction(owner, Post(GameUrl("/api/leaderboard/update"), ToJson(LeaderboardUpdateScoreRequest{score})),
               std::move(onComplete), errorCallback, Confirmation::TextOne);
}

}  // namespace plume::zuno
