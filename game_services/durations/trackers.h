/*
 * Gives each kind of timing its own tracker type, with one shared instance reached through
 * GetInstance. The timing itself is in ZunoDuration; the constructors only choose a name, one key
 * or several, and whether times are kept between runs. Static functions wrap the instance, so
 * callers need just a key, and the same key has to be used for start and end.
 */
#pragma once

#include "engine/core/shared.h"
#include "game_services/durations/zuno_duration.h"

namespace plume::zuno {

/// Times the one level that is being played.
struct ZunoLevelDuration : ZunoDuration {
    ZunoLevelDuration() : ZunoDuration("zuno_level_duration", ZunoDurationMode::SingleKey, true) {}
    static ZunoLevelDuration& GetInstance() { return Shared<ZunoLevelDuration>(); }

    static void StartLevel(const std::string& level) { GetInstance().Start(level); }
    static int EndLevel(const std::string& level) { return GetInstance().End(level); }
};

/// Times the one mini-game level that is being played.
struct ZunoLevelMiniGameDuration : ZunoDuration {
    ZunoLevelMiniGameDuration() : ZunoDuration("zuno_level_mini_game_duration", ZunoDurationMode::SingleKey, true) {}
    static ZunoLevelMiniGameDuration& GetInstance() { return Shared<ZunoLevelMiniGameDuration>(); }

    // Joins both parts into one key, so "miniGame1" and "1_2_1" give "miniGame1_1_2_1". Start and
    // end both build it here and so always match.
    static std::string GetKey(const std::string& gameName, const std::string& level) { return gameName + "_" + level; }
    static void StartLevel(const std::string& gameName, const std::string& level) {
        GetInstance().Start(GetKey(gameName, level));
    }
    static int EndLevel(const std::string& gameName, const std::string& level) {
        return GetInstance().End(GetKey(gameName, level));
    }
};

/// Times every open task.
struct ZunoTaskQuestDuration : ZunoDuration {
    ZunoTaskQuestDuration() : ZunoDuration("zuno_task_duration", ZunoDurationMode::MultipleKey, true) {}
    static ZunoTaskQuestDuration& GetInstance() { return Shared<ZunoTaskQuestDuration>(); }

    static void StartTask(const std::string& taskname) { GetInstance().Start(taskname); }
    // Reads without ending, so a task can be asked for its time more than once, for instance when
    // it is ready and again when it is finished. Forgetting it is a separate step, RemoveTask.
    static int GetTaskDuration(const std::string& taskname) { return GetInstance().GetDuration(taskname); }
    static void RemoveTask(const std::string& taskname) { GetInstance().RemoveKey(taskname); }
};

/// Stopwatches for whatever the game wants to time, kept between runs.
struct DurationWatcher : ZunoDuration {
    DurationWatcher() : ZunoDuration("DurationWatcher", ZunoDurationMode::MultipleKey, true) {}
    static DurationWatcher& GetInstance() { return Shared<DurationWatcher>(); }

    static void StartWatch(const std::string& key) { GetInstance().Start(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

/// One free stopwatch that is not kept.
struct SingleDurationWatcher : ZunoDuration {
    // Has no static start and stop like the trackers above, just the shared instance.
    SingleDurationWatcher() : ZunoDuration("SingleDurationWatcher", ZunoDurationMode::SingleKey, false) {}
    static SingleDurationWatcher& GetInstance() { return Shared<SingleDurationWatcher>(); }
};

}  // namespace plume::zuno
