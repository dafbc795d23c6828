#pragma once

#include "engine/data/date_time.h"
#include "game_services/durations/zuno_duration.h"

namespace plume::zuno {

/// A tracker that also counts the time in the background when the game itself sent the player there, into an ad.
class PlayTimeDuration : public ZunoDuration {
public:
    /// Announces that the game is about to show something that pauses the app.
    void OnExplicitPause();
    void OnAppPause(bool pause) override;

protected:
    using ZunoDuration::ZunoDuration;

    void EndExplicitPause();
    /// The counted seconds in the background that no duration includes yet.
    int TakePauseTime();

private:
    void StampPause();
    void CaculaTimePause();

    bool isApplicationPaused_ = false;
    bool isMarkApplicationPause_ = false;
    std::optional<DateTime> timeStartPause_;
    int totalPauseTime_ = 0;
};

/// The time since the app last came to the foreground.
class ZunoSessionTime final : public PlayTimeDuration {
public:
    static constexpr const char* kPreference = "ZunoSessionTime";
    static constexpr const char* kFirstSessionPreference = "is_first_session_time";

    ZunoSessionTime() : PlayTimeDuration(kPreference, ZunoDurationMode::SingleKey, false) {}
    static ZunoSessionTime& GetInstance();

    using ZunoDuration::GetDuration;
    static void Start();
    static void Restart() { Start(); }
    /// Ends the session and returns its seconds.
    static int GetDuration();
    /// True once in the life of an install.
    static bool IsFirstSessionTime();

    void OnLoadGame() override { Restart(); }
};

/// The time played since the install.
class ZunoTotalTimePlay final : public PlayTimeDuration {
public:
    static constexpr const char* kPreference = "ZunoTotalTimePlay";

    ZunoTotalTimePlay() : PlayTimeDuration(kPreference, ZunoDurationMode::SingleKey, true) {}
    static ZunoTotalTimePlay& GetInstance();

    static int GetTotalTimePlay();
    /// What `OnExplicitPause` announced is over.
    void OnApplicationResume() { EndExplicitPause(); }

    void OnLoadGame() override;
    int GetDuration(const std::string& key) override;
};

}  // namespace plume::zuno
