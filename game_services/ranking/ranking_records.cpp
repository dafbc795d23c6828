/*
 * Turns the server's raw ranking records into typed ones. The base part of an event or leaderboard
 * is copied over whole, while its list goes through ParseAll to the Parse of the element type,
 * where SplitRow rejects texts that are too short. A number that cannot be read becomes 0 instead
 * of failing the row.
 */
#include "game_services/ranking/ranking_records.h"

#include <fmt/core.h>

#include "engine/data/text.h"

namespace plume::zuno {
namespace {

constexpr size_t kTierFields = 2;
constexpr size_t kPlayerFields = 4;
constexpr size_t kLeaderboardFields = 6;

// The required count is a minimum, so longer rows pass: 1|3 fills both tier fields, while 1 alone
// throws.
std::vector<std::string> SplitRow(const std::string& row, size_t required) {
    std::vector<std::string> fields = Split(row, '|');
    if (fields.size() < required) {
        throw std::runtime_error(fmt::format("A row has {} of its {} fields", fields.size(), required));
    }
    return fields;
}

}  // namespace

RewardTopData RewardTopData::Parse(const RewardTopRawData& raw) {
    const auto places = SplitRow(raw.topRange, kTierFields);
    return {ParseInt(places[0]).value_or(0), ParseInt(places[1]).value_or(0), raw.reward};
}

EventData EventData::Parse(const EventRawData& raw) {
    return {raw, ParseAll<RewardTopData>(raw.rewards)};
}

UserData UserData::Parse(const std::string& row) {
    const auto fields = SplitRow(row, kPlayerFields);
    // The mere presence of a fifth field sets isSelf, whatever it holds.
    return {.userId = fields[0],
            .userName = fields[1],
            .avatar = fields[2],
            .score = ParseInt(fields[3]).value_or(0),
            .isSelf = fields.size() > kPlayerFields};
}

EventFinishedData EventFinishedData::Parse(const EventFinishedRawData& raw) {
    return {raw, ParseAll<UserData>(raw.topPlayerRawDatas)};
}

LeaderboardItem LeaderboardItem::Parse(const std::string& row) {
    const auto fields = SplitRow(row, kLeaderboardFields);
    // Unlike in UserData, the extra field must also hold exactly 0 to set isSelf; a row of six
    // fields leaves it false.
    return {.countryCode = fields[0],
            .country = fields[1],
            .userId = fields[2],
            .userName = fields[3],
            .avatar = fields[4],
            .score = ParseInt64(fields[5]).value_or(0),
            .isSelf = fields.size() > kLeaderboardFields && fields[kLeaderboardFields] == "0"};
}

LeaderboardInfo LeaderboardInfo::Parse(const LeaderboardInfoRaw& raw) {
    return {raw, ParseAll<LeaderboardItem>(raw.leaderboard)};
}

}  // namespace plume::zuno
