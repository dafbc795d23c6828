/*
 * Loads, checks and writes the save, with a backup file and a level guard in the preferences
 * behind it. The first GetGameData() call loads the main file, falls back to the backup, and
 * starts a new game when neither will do. A loaded game that passes CheckDataValid() becomes the
 * new backup. The guard remembers the highest level known to be on the disk, so that a file below
 * it can be recognised as older and replaced by the backup.
 */
#include <algorithm>

#include "bridges/firebase_service_controller.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/save_file.h"
#include "foundation/data/tool_helper.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

/// Coins, and as many gems, on top of the starting amounts.
constexpr int kWelcomeGift = 10;

}  // namespace

GameData& DataController::GetGameData() {
    if (!gameData) {
        // The tables come first, since loading looks up rows of orders and levels. The loading
        // steps also call this method again, so gameData must be filled before them or the loading
        // would start over.
        if (!ListGameTasks.IsRead()) PrepareGameData();
        LoadLocalData();
    }
    return *gameData;
}

void DataController::SaveData(bool postData) {
    shouldPostData = postData;
    GetGameData().SaveTime = ToolHelper::ConvertToUnixTimeNow();
    // Encoded after the stamp is set, so the file carries its own time. The dereference relies on
    // the GetGameData() call above having loaded a game.
    const bool written = files::Write(dataPath, save_file::Encode(*gameData, KEY));
    if (written) RaiseLevelGuard();
    prefs::Save();
    // Announces the first of a run of failures. The flag keeps later ones quiet until a write
    // succeeds and clears it.
    if (!written && !std::exchange(isSavingFailing_, true)) savingFailed.Emit();
    if (written) isSavingFailing_ = false;
}

void DataController::LoadLocalData() {
    // Before anything is changed: a file that is there but cannot be read is no reason to give up on it.
    save_file::ExpectReadable(dataPath);
    save_file::ExpectReadable(dataPathBackUp);
    if (files::Exists(dataPath)) {
        LoadMainFile();
    } else if (!ResetGameDataFromBackUp()) {
        return;  // a new game has nothing to catch up with
    }
    ApplyOfflineEnergy();
    // A failed check has put the backup or a new game in place of the one just credited, so the
    // credit is worked out again from that game's own stamp.
    if (!CheckDataValid()) ApplyOfflineEnergy();

    DailyTasks().DropTasksNotInPool();
    // Rebuilds the row pointers of the saved orders. ReCheckGameTask() skips ids that are already
    // in CurrentTasks, so on its own it would leave those without a row.
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
    RaiseLevelGuard();
    prefs::Save();
    DailyTasks().SetUpListItemTaskRequiredType();
    CatchUpDailyData();
}

void DataController::LoadMainFile() {
    // Declared outside the try so that the error report can quote what was read.
    std::string content;
    try {
        content = save_file::Read(dataPath).value_or("");
        gameData = save_file::Decode(content, KEY);
        log::Debug("{}unlimitedEnergyTime", gameData->unlimitedEnergyTime);
    } catch (const json::Error& error) {
        log::Error("System.Exception :{}", error.what());
        // Must precede the fallback, which writes a new save to the same path.
        save_file::SetAside(dataPath);
        Firebase().LogErrorDeserializeData(save_file::Excerpt(content), error.what());
        ResetGameDataFromBackUp();
    }
}

// Tests both conditions before answering, so a save that fails on both counts has both reported.
bool DataController::HasBoardAndLevel() {
    if (GetGameData().IIDOnBoard.empty()) {
        Firebase().LogErrorBoard();
        log::Error("NoItemOnBoard");
    }
    if (Level() == 0) {
        Firebase().LogEvent("LevelEqual0");
        log::Error("LevelEqual0");
    }
    return !gameData->IIDOnBoard.empty() && Level() != 0;
}

// Decodes into a local, leaving the game in memory alone. A missing or unreadable backup counts as
// not playable.
bool DataController::HasPlayableBackUp() const {
    try {
        const auto content = save_file::Read(dataPathBackUp);
        if (!content) return false;
        const GameData backUp = save_file::Decode(*content, KEY);
        return !backUp.IIDOnBoard.empty() && backUp.Level != 0;
    } catch (const json::Error&) {
        return false;
    }
}

bool DataController::CheckDataValid() {
    const int levelReached = prefs::GetInt(pref_key::kCurrentPlayerLevel);
    bool isBehind = Level() < levelReached;
    if (isBehind) log::Error("The save is at level {}, but level {} was reached", Level(), levelReached);
    const bool isPlayable = HasBoardAndLevel();
    // Take a save at level 7 with a guard of 9. With a playable backup the save is set aside and
    // the backup loaded; without one the save stays and the guard drops to 7. An empty board or
    // level 0 is replaced in either case.
    if (isPlayable && isBehind && !HasPlayableBackUp()) {
        // The level reached may have been written by a save that never reached the disk: the player's own game,
        // a few levels back, is worth more than a new one.
        log::Warning("No backup can take the place of the save at level {}: it is kept, and level {} is forgotten",
                     Level(), levelReached);
        ResetLevelGuard();
        isBehind = false;
    }
    if (!isPlayable || isBehind) {
        log::Error("data is invalid");
        save_file::SetAside(dataPath);
        ResetGameDataFromBackUp();
        return false;
    }
    log::Info("data is Valid");
    // The backup gets the present time, then the game in memory gets its old stamp back, because
    // CatchUpDailyData() still has to compare the last save's day with today.
    const double lastSave = std::exchange(gameData->SaveTime, ToolHelper::ConvertToUnixTimeNow());
    files::Write(dataPathBackUp, save_file::Encode(*gameData, KEY));
    gameData->SaveTime = lastSave;
    return true;
}

// True when the backup was loaded, false when a new game was started instead. Either way gameData
// is filled and saved.
bool DataController::ResetGameDataFromBackUp() {
    try {
        if (const auto content = save_file::Read(dataPathBackUp)) {
            gameData = save_file::Decode(*content, KEY);
            if (HasBoardAndLevel()) {
                Firebase().LogUsingBackUpData(save_file::Excerpt(*content));
                ResetLevelGuard();
                // The backup's own time must still decide whether a new day has begun.
                const double backedUp = gameData->SaveTime;
                SaveData();
                gameData->SaveTime = backedUp;
                return true;
            }
        }
    } catch (const json::Error& error) {
        log::Error("The backup cannot be read: {}", error.what());
    }
    // Reached when the backup is missing, unreadable or not playable.
    save_file::SetAside(dataPathBackUp);
    ResetData();
    return false;
}

void DataController::ResetData() {
    // Filled at once, so that the calls below find this game through GetGameData(). The starting
    // amounts go in before the gifts are added, and the first level's orders before their rows are
    // looked up.
    GameData& data = gameData.emplace();
    data.collectibles = TableText::BuiltIn("collectible_data").As<Collectibles>().collectibles;
    data.IIDOnBoard = Firebase().GetFirstBoardData().As<std::vector<ItemPtr>>();
    if (const PlayerLevelData* first = GetPlayerLevelData(1)) data.CurrentTasks = first->TaskRequire;
    data.ListInitItemIDs = Firebase().GetFirstDropsData().As<std::vector<InitItemIDs>>();
    ReSetListGameCurrentTasks();
    AddGem(kWelcomeGift);
    AddGold(kWelcomeGift);
    DailyTasks().ResetDailyTask();
    DailyMissions().ReSetDailyMissions();
    ResetLevelGuard();
    SaveData();
}

/// Only for a level that is on the disk: a guard ahead of the file would have the file rejected.
void DataController::RaiseLevelGuard() {
    if (prefs::GetInt(pref_key::kCurrentPlayerLevel, 1) < Level())
        prefs::SetInt(pref_key::kCurrentPlayerLevel, Level());
}

/// For the same reason, the guard comes down before a lower level is saved.
void DataController::ResetLevelGuard() {
    prefs::SetInt(pref_key::kCurrentPlayerLevel, Level());
    prefs::Save();
}

void DataController::ApplyOfflineEnergy() {
    if (Energy() >= ENERGY_MAX) return;
    const double now = ToolHelper::ConvertToUnixTimeNow();
    const int intervals = ToolHelper::Saturated((now - gameData->EnergyTimeStamp) / ENERGY_COOLDOWN);
    SetEnergy(std::clamp(Energy() + intervals, 0, ENERGY_MAX));
    // The stamp stays put until a whole interval has passed, so the waiting time of short absences
    // adds up. When it does move it goes to the present, and the part of an interval left over is
    // dropped.
    if (intervals > 0) gameData->EnergyTimeStamp = now;
}

void DataController::CatchUpDailyData() {
    // A new day resets the daily data as a whole. On the same day the lists are kept, and only an
    // empty one is filled.
    if (ToolHelper::IsPassNextDay(gameData->SaveTime)) {
        DailyTasks().ResetNewDayData();
        return;
    }
    if (gameData->ListCurrentDailyTasks.empty()) {
        DailyTasks().ResetDailyTask();
    } else {
        DailyTasks().CheckDailyTaskTimeOut();
    }
    if (gameData->ListDailyMission.empty()) DailyMissions().ReSetDailyMissions();
}

}  // namespace plume
