/*
 * Adds to a tracker the seconds that the app spends in the background on the game's own account.
 * OnExplicitPause sets a mark, the next app pause turns it into a time stamp, and the return adds
 * the difference to a sum that the subclasses collect once through TakePauseTime. A pause at
 * second 100 and a return at 130 add 30; without the mark there is no stamp and nothing is added.
 */
#include "game_services/durations/play_time.h"

#include <utility>

#include "engine/core/shared.h"
#include "engine/platform/preferences.h"

namespace plume::zuno {
namespace {

constexpr const char* kSessionKey = "session_time";
constexpr const char* kTotalKey = "time_play_no_pause";

}  // namespace

void PlayTimeDuration::OnExplicitPause() {
    isMarkApplicationPause_ = true;
    // The app may already be paused when the announcement comes, and then no further pause event
    // would set the stamp.
    if (isApplicationPaused_) StampPause();
}

void PlayTimeDuration::OnAppPause(bool pause) {
    isApplicationPaused_ = pause;
    ZunoDuration::OnAppPause(pause);
    if (pause && isMarkApplicationPause_) StampPause();
    if (!pause && !isMarkApplicationPause_) CaculaTimePause();
}

void PlayTimeDuration::EndExplicitPause() {
    isMarkApplicationPause_ = false;
    if (!isApplicationPaused_) CaculaTimePause();
}

int PlayTimeDuration::TakePauseTime() {
    return std::exchange(totalPauseTime_, 0);
}

void PlayTimeDuration::StampPause() {
    timeStartPause_ = DateTime::Now();
    isMarkApplicationPause_ = false;
}

void PlayTimeDuration::CaculaTimePause() {
    if (timeStartPause_) totalPauseTime_ += static_cast<int>(DateTime::Now() - *timeStartPause_);
    // Return and EndExplicitPause both lead here, so the stamp is cleared to count a pause once.
    timeStartPause_.reset();
}

ZunoSessionTime& ZunoSessionTime::GetInstance() {
    return Shared<ZunoSessionTime>();
}

void ZunoSessionTime::Start() {
    GetInstance().ZunoDuration::Start(kSessionKey);
}

int ZunoSessionTime::GetDuration() {
    return GetInstance().End(kSessionKey) + GetInstance().TakePauseTime();
}

bool ZunoSessionTime::IsFirstSessionTime() {
    if (prefs::HasKey(kFirstSessionPreference)) return false;
    prefs::SetInt(kFirstSessionPreference, 0);
    return true;
}

ZunoTotalTimePlay& ZunoTotalTimePlay::GetInstance() {
    return Shared<ZunoTotalTimePlay>();
}

int ZunoTotalTimePlay::GetTotalTimePlay() {
    return GetInstance().GetDuration(kTotalKey);
}

void ZunoTotalTimePlay::OnLoadGame() {
    ZunoDuration::OnLoadGame();
    if (!Exist(kTotalKey)) Start(kTotalKey);
}

int ZunoTotalTimePlay::GetDuration(const std::string& key) {
    if (key != kTotalKey) return ZunoDuration::GetDuration(key);
    const int seconds = ZunoDuration::GetDuration(key) + TakePauseTime();
    // The pause seconds have just been taken out of the sum, so they must be stored: 200 + 30
    // saves 230.
    Set(key, seconds);
    return seconds;
}

}  // namespace plume::zuno
