#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "bridges/ads_controller.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "bridges/sign_in/facebook_controller.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/save_file.h"
#include "stand_ins/local_analytics.h"
#include "stand_ins/local_attribution.h"
#include "stand_ins/local_crash_reports.h"
#include "stand_ins/local_notifications.h"
#include "stand_ins/local_remote_config.h"
#include "stand_ins/local_secret_store.h"
#include "stand_ins/sign_in/local_accounts.h"
#include "tests/whole_game/shaken_game.h"

namespace plume {
namespace {

/// What reading a file that the game cannot use may add to the memory it holds, sanitizers included.
constexpr size_t kMostGrowthBytes = size_t{400} << 20U;
constexpr uintmax_t kHuge = uintmax_t{2} << 30U;

/// Starts the count of the most memory held anew.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most memory held since the last reset.
size_t PeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(line.find_first_of("0123456789"))) << 10U;
    }
    return 0;
}

/// Files of the data folder at their size bounds and far beyond them, a few at a time: the game starts, keeps the
/// player's level while a sound copy of the save is there, and its memory does not follow the files' sizes.
class LargeFilesShaken : public ShakenGame {};

TEST_F(LargeFilesShaken, FilesAtAndBeyondTheirBoundsAreSurvived) {
    PlantSave([](GameData& data) { ReachLevel(data, 9); });
    Launch();
    WaitForScene();
    Wait(5);
    Quit();

    const std::vector<std::string_view> names{save_file::kName,
                                              save_file::kBackUpName,
                                              prefs::kFileName,
                                              device::kIdFileName,
                                              AdsController::kFileName,
                                              RumoAdsController::kFileName,
                                              LocalRemoteConfig::kFileName,
                                              LocalAccounts::kFileName,
                                              LocalNotifications::kFileName,
                                              LocalSecretStore::kFileName,
                                              LocalSecretStore::kKeyFileName,
                                              LocalAnalytics::kFileName,
                                              LocalAttribution::kFileName,
                                              LocalCrashReports::kFileName,
                                              FacebookController::kPictureFile};
    std::set<std::string_view> chosen;
    for (int count = 1 + Below(3); static_cast<int>(chosen.size()) < count;) chosen.insert(names[Below(names.size())]);
    const bool keepsTheSave = !chosen.contains(save_file::kName) || !chosen.contains(save_file::kBackUpName);
    std::string trace;
    for (const std::string_view name : chosen) {
        const bool isSave = name == save_file::kName || name == save_file::kBackUpName;
        const uintmax_t bound = isSave ? save_file::kMostBytes : files::kMostBytes;
        const std::array<uintmax_t, 4> sizes{bound, bound + 1, bound * 8, kHuge};
        const uintmax_t size = sizes.at(Below(sizes.size()));
        const std::string path = DataFile(name);
        files::Write(path, "");
        std::filesystem::resize_file(path, size);
        trace += fmt::format("{} of {} bytes; ", name, size);
    }
    SCOPED_TRACE(trace);

    ResetPeakMemory();
    const size_t before = PeakBytes();
    Launch();
    WaitForScene();
    Wait(30);
    EXPECT_LT(PeakBytes(), before + kMostGrowthBytes);
    EXPECT_TRUE(!keepsTheSave || Data().Level() >= 9) << Data().Level();
    Data().SaveData();
    Restart();
    WaitForScene();
    EXPECT_TRUE(!keepsTheSave || Data().Level() >= 9) << Data().Level();
    Quit();
}

}  // namespace
}  // namespace plume
