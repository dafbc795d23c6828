#pragma once

#include <map>
#include <optional>
#include <string>

namespace plume::zuno {

enum class ZunoDurationMode {
    MultipleKey = 1,
    /// Starting a key forgets every other.
    SingleKey = 2,
};

/// Stopwatches by key, on the core's second counter. They count only while the app is in the foreground; a stored
/// tracker writes its seconds to the preferences at every pause and goes on from there in the next run.
class ZunoDuration {
public:
    ZunoDuration(std::string keyData, ZunoDurationMode mode, bool hasSave);
    virtual ~ZunoDuration() = default;

    bool Exist(const std::string& key) const { return watches_.contains(key); }
    /// A key that runs already starts again from 0.
    void Start(const std::string& key);
    /// Forgets the key and returns its seconds.
    int End(const std::string& key);
    /// 0 for an unknown key.
    virtual int GetDuration(const std::string& key);
    /// The key runs on from `value` seconds.
    void Set(const std::string& key, int value);
    void RemoveKey(const std::string& key) { watches_.erase(key); }
    void ClearAll() { watches_.clear(); }

    virtual void OnLoadGame() { LoadDataFromCache(); }
    virtual void OnAppPause(bool pause);
    void OnAppQuit() { SaveAllData(); }

private:
    struct Watch {
        /// The seconds of its earlier runs.
        double folded = 0;
        std::optional<int> runningSince;
    };

    void LoadDataFromCache();
    void InitStartTime();
    /// Stops every watch, and stores them.
    void SaveAllData();
    void SaveData() const;

    std::string keyData_;
    ZunoDurationMode mode_;
    bool hasSave_;
    std::map<std::string, Watch> watches_;
};

}  // namespace plume::zuno
