#pragma once

#include "game_services/core/callbacks.h"
#include "game_services/ranking/ranking_records.h"

// The competitions of the game server. A claim or a score that it refuses fails with `status::kRefused`.
namespace plume::zuno {

/// Events found by a trigger point, to which the game pushes its score now and then.
struct ZunoEventProgress {
    /// Dropped without a word when the last one was less than `Constants::DelayTimeSendScore` seconds ago.
    static void UpdateScore(const std::string& eventId, int score);
    /// Calls nothing when no event has that trigger point.
    static void GetEventData(const Object& owner, std::string_view triggerPoint, Callback<EventData> onEventExist,
                             ErrorCallback errorCallback = {});
    static void GetFinishEvents(const Object& owner, Callback<std::vector<EventFinishedData>> onComplete,
                                ErrorCallback errorCallback = {});
    static void ClaimReward(const Object& owner, std::string_view eventId, Callback<> onSuccess,
                            const ErrorCallback& errorCallback = {});
};

/// Events found by the player's rating, which answer every score with their leaderboard.
struct ZunoEventTimeline {
    static void GetActiveEventsData(const Object& owner, double ratingPoint,
                                    Callback<std::vector<EventData>> onComplete, ErrorCallback errorCallback = {});
    static void GetFinishEvents(const Object& owner, Callback<std::vector<EventFinishedData>> onComplete,
                                ErrorCallback errorCallback = {});
    static void UpdateScoreAndGetLeaderBoard(const Object& owner, std::string_view eventId, int score,
                                             Callback<std::vector<UserData>> onComplete,
                                             ErrorCallback errorCallback = {});
    static void ClaimReward(const Object& owner, std::string_view eventId, Callback<> onSuccess,
                            const ErrorCallback& errorCallback = {});
};

/// Leaderboards that last for a season.
struct ZunoLeaderboadSeason {
    static void GetActiveEventsData(const Object& owner, Callback<std::vector<EventData>> onComplete,
                                    ErrorCallback errorCallback = {});
    static void GetLeaderBoard(const Object& owner, std::string_view eventId, Callback<LeaderboardInfo> onComplete,
                               ErrorCallback errorCallback = {});
    static void UpdateScore(const Object& owner, const std::string& eventId, int64_t score, Callback<> onComplete,
                            const ErrorCallback& errorCallback = {});
};

/// The all-time leaderboards of the world and of the player's country.
struct ZunoLeaderboard {
    static void GetLeaderBoardGlobal(const Object& owner, Callback<LeaderboardInfo> onComplete,
                                     ErrorCallback errorCallback = {});
    static void GetLeaderBoardInCountry(const Object& owner, Callback<LeaderboardInfo> onComplete,
                                        ErrorCallback errorCallback = {});
    static void UpdateScore(const Object& owner, int64_t score, Callback<> onComplete,
                            const ErrorCallback& errorCallback = {});
};

}  // namespace plume::zuno
