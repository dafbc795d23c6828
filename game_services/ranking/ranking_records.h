#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

// The server sends tiers and rows as texts with "|" between the fields; each `Parse` throws when there are too few.
namespace plume::zuno {

struct RewardTopRawData {
    std::string topRange;
    std::string reward;
    PLUME_FIELDS(topRange, reward)
};

/// The reward for the places from `fromTop` to `toTop`.
struct RewardTopData {
    static RewardTopData Parse(const RewardTopRawData& raw);

    int fromTop = 0;
    int toTop = 0;
    std::string reward;
    PLUME_FIELDS(fromTop, toTop, reward)
};

/// A competition, apart from its rewards. Only progress events have a trigger point, and seasons have no milestones.
struct EventTerms {
    std::string id;
    std::string scoreType;
    std::string triggerPoint;
    int eventType = 0;
    int64_t endTime = 0;
    int64_t endClaimTime = 0;
    std::string milestones;
    PLUME_FIELDS(id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones)
};

struct EventRawData : EventTerms {
    std::vector<RewardTopRawData> rewards;
    PLUME_FIELDS_AFTER(EventTerms, rewards)
};

struct EventData : EventTerms {
    static EventData Parse(const EventRawData& raw);

    std::vector<RewardTopData> rewards;
    PLUME_FIELDS_AFTER(EventTerms, rewards)
};

/// A player in an event.
struct UserData {
    static UserData Parse(const std::string& row);

    std::string userId;
    std::string userName;
    std::string avatar;
    int score = 0;
    bool isSelf = false;
    PLUME_FIELDS(userId, userName, avatar, score, isSelf)
};

/// How an event ended for this player.
struct EventOutcome {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;
    PLUME_FIELDS(id, top, reward, milestones)
};

struct EventFinishedRawData : EventOutcome {
    std::vector<std::string> topPlayerRawDatas;
    PLUME_FIELDS_AFTER(EventOutcome, topPlayerRawDatas)
};

struct EventFinishedData : EventOutcome {
    static EventFinishedData Parse(const EventFinishedRawData& raw);

    std::vector<UserData> topPlayerDatas;
    PLUME_FIELDS_AFTER(EventOutcome, topPlayerDatas)
};

struct LeaderboardItem {
    static LeaderboardItem Parse(const std::string& row);

    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    int64_t score = 0;
    bool isSelf = false;
    PLUME_FIELDS(countryCode, country, userId, userName, avatar, score, isSelf)
};

/// Where this player stands on a leaderboard.
struct Standing {
    std::string username;
    std::string avatar;
    int64_t score = 0;
    int rank = 0;
    int limit = 0;
    PLUME_FIELDS(username, avatar, score, rank, limit)
};

struct LeaderboardInfoRaw : Standing {
    std::vector<std::string> leaderboard;
    PLUME_FIELDS_AFTER(Standing, leaderboard)
};

struct LeaderboardInfo : Standing {
    static LeaderboardInfo Parse(const LeaderboardInfoRaw& raw);

    std::vector<LeaderboardItem> leaderboard;
    PLUME_FIELDS_AFTER(Standing, leaderboard)
};

template <class Parsed, class Raw>
std::vector<Parsed> ParseAll(const std::vector<Raw>& raws) {
    std::vector<Parsed> parsed;
    parsed.reserve(raws.size());
    for (const Raw& raw : raws) parsed.push_back(Parsed::Parse(raw));
    return parsed;
}

}  // namespace plume::zuno
