/*
 * Measures seconds per key as a stored sum plus the time since a start mark read from the core's
 * counter. Set places the mark, GetDuration adds the two parts, and SaveAllData folds the elapsed
 * time into the sum and drops the mark, so paused time adds nothing. InitStartTime marks every
 * watch again on resume or after a load. A pause must fold before the next resume, or the new mark
 * would discard the running seconds.
 */
#include "game_services/durations/zuno_duration.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/preferences.h"
#include "game_services/core/zuno_core_base.h"

namespace plume::zuno {
namespace {

/// Far beyond any real duration, and far enough below the largest integer to add to.
constexpr double kLongest = 1e9;

int TimeCount() {
    const ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    return core != nullptr ? core->TimeCount() : 0;
}

}  // namespace

ZunoDuration::ZunoDuration(std::string keyData, ZunoDurationMode mode, bool hasSave)
    : keyData_(std::move(keyData)), mode_(mode), hasSave_(hasSave) {}

void ZunoDuration::Start(const std::string& key) {
    if (mode_ == ZunoDurationMode::SingleKey) ClearAll();
    Set(key, 0);
}

int ZunoDuration::End(const std::string& key) {
    const int seconds = GetDuration(key);
    RemoveKey(key);
    return seconds;
}

int ZunoDuration::GetDuration(const std::string& key) {
    const auto found = watches_.find(key);
    if (found == watches_.end()) return 0;
    const auto& [folded, runningSince] = found->second;
    // With folded 30, a mark at 100 and a counter of 112 this gives 42; a stopped watch gives its
    // 30 alone.
    const double seconds = folded + (runningSince ? TimeCount() - *runningSince : 0);
    return static_cast<int>(std::nearbyint(std::clamp(seconds, -kLongest, kLongest)));
}

void ZunoDuration::Set(const std::string& key, int value) {
    watches_[key] = {.folded = static_cast<double>(value), .runningSince = TimeCount()};
}

void ZunoDuration::OnAppPause(bool pause) {
    pause ? SaveAllData() : InitStartTime();
}

void ZunoDuration::LoadDataFromCache() {
    const std::string stored = hasSave_ ? prefs::GetString(keyData_) : "";
    if (stored.empty()) return;
    try {
        const auto seconds = FromJson<std::map<std::string, double>>(stored);
        // Parsing comes before ClearAll, so text that fails to parse leaves the current watches as
        // they are.
        ClearAll();
        for (const auto& [key, folded] : seconds) watches_[key].folded = folded;
        InitStartTime();
    } catch (const json::Error& error) {
        log::Error("ZunoDuration From Cache: {}", error.what());
    }
}

void ZunoDuration::InitStartTime() {
    for (auto& [key, watch] : watches_) watch.runningSince = TimeCount();
}

void ZunoDuration::SaveAllData() {
    // Assigning a whole Watch also empties runningSince, so a second call, as when quitting
    // follows a pause, does not add the same seconds twice.
    for (auto& [key, watch] : watches_) watch = {.folded = static_cast<double>(GetDuration(key))};
    if (hasSave_) SaveData();
}

void ZunoDuration::SaveData() const {
    std::map<std::string, double> seconds;
    for (const auto& [key, watch] : watches_) seconds[key] = watch.folded;
    prefs::SetString(keyData_, ToJson(seconds));
}

}  // namespace plume::zuno
