#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "engine/controls/button.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/data/text.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/save_file.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/player.h"
#include "tests/support/game_server.h"
#include "tests/whole_game/child_game.h"
#include "tests/whole_game/shaken_game.h"
#include "tutorials/tutorial.h"
#include "widgets/popup.h"

namespace plume {
namespace {

using testing::HasSubstr;

/// The game in careless hands, and with damaged input. `./dev soak` runs these with one seed after another.
class Shaken : public ShakenGame {
protected:
    void PlantLevel(int level) {
        PlantSave([level](GameData& data) {
            if (level == 1) return;
            ReachLevel(data, level);
            SetAmount(data, Collectible::kGold, 3000);
            SetAmount(data, Collectible::kGem, 300);
            for (const char* id : {"1_2_5", "4_2_4", "8_8_4", "7_1_1", "107_6_1", "212_9_1", "214_9_1", "209_4_1"}) {
                data.ListItemInQueue.push_back(MakeItem(id));
            }
        });
    }

    void Shake(int moves) {
        for (int move = 0; move < moves && !HasFailure(); ++move) {
            SCOPED_TRACE(fmt::format("move {}", move));
            MoveAtRandom();
            Frames(Below(4) == 0 ? Below(60) : Below(6));
            ExpectSoundSave();
            if (move % 25 == 24) ExpectPlayable();
        }
    }

    /// Overwrites a few digits, which leaves a text readable and wrong, or else any bytes, or cuts it short.
    std::string Damaged(std::string content) {
        if (content.empty()) return content;
        const int way = Below(4);
        if (way == 0) return content.substr(0, Below(content.size()));
        for (int left = 1 + Below(8); left > 0; --left) {
            const size_t at = Below(content.size());
            const size_t digit = content.find_first_of("0123456789", at);
            if (way == 1 || digit == std::string::npos) {
                content[at] = static_cast<char>(content[at] ^ (1 << Below(8)));
            } else {
                content[digit] = static_cast<char>('0' + Below(10));
            }
        }
        return content;
    }

    /// Damaged data may well name a picture or a text that does not exist, but nothing may throw.
    /// `alsoRead` makes sure of a reader that play might not come to.
    void PlayOnDamagedInput(const Action& alsoRead = {}) {
        Launch();
        WaitForScene();
        if (alsoRead) {
            Wait(5);
            alsoRead();
        }
        for (int move = 0; move < 40; ++move) {
            TapSomething();
            Wait(0.3);
        }
        Quit();
        EXPECT_THAT(TakeDefects(), testing::Each(testing::Not(HasSubstr("exception"))));
    }

private:
    std::vector<Vec2> TappablePoints() const {
        std::vector<Vec2> points;
        for (const Seen& seen : See()) {
            if (seen.tappable) points.push_back(screen::ToCanvas(seen.pixel));
        }
        return points;
    }

    Vec2 AnyPoint() {
        const auto along = [this](float length) { return static_cast<float>(Below(static_cast<size_t>(length))); };
        return screen::ToCanvas({along(screen::Size().x), along(screen::Size().y)});
    }

    /// The board's cells would crowd out its buttons, so half of the picks go to those alone.
    void TapSomething() {
        std::vector<Seen> choice = See();
        const bool onlyButtons = Below(2) == 0;
        std::erase_if(choice, [&](const Seen& seen) {
            return !seen.tappable || (onlyButtons && seen.node->Get<Button>() == nullptr);
        });
        TapAt(choice.empty() ? AnyPoint() : screen::ToCanvas(choice[Below(choice.size())].pixel));
    }

    void MoveAtRandom() {
        const int roll = Below(200);
        if (roll < 110) return TapSomething();
        if (roll < 130) return TapAt(AnyPoint());
        if (roll < 165) return DragThrough({AnyPoint(), AnyPoint(), AnyPoint()});
        if (roll < 190) return MakeHeadway();
        if (roll < 196) return Away(Below(600));
        if (roll < 199) return Away(Below(4 * 86400) - 86400);
        Relaunch();
    }

    /// Chance alone would hardly ever merge or serve.
    void MakeHeadway() {
        try {
            Player player(*this);
            for (int i = 0; i < 4 && !Data().ListGameCurrentTasks.empty(); ++i) player.Move();
        } catch (const std::runtime_error&) {
            // What it looked for is not on the screen that chance has opened.
            Frames();
        }
    }

    void Relaunch() {
        if (Below(2) == 0) {
            Kill();
        } else {
            const bool onBoard = scenes::ActiveName() == "Merge";
            const std::string board = BoardText(Data().GetGameData());
            const std::string key = Data().KEY;
            Quit();
            // Leaving the board writes it as it stands; elsewhere it was written when it last changed.
            if (onBoard) {
                EXPECT_EQ(BoardText(save_file::Decode(files::Read(DataFile(save_file::kName)).value(), key)), board);
            }
        }
        Launch();
        WaitForScene();
    }

    static std::string BoardText(const GameData& data) {
        std::set<std::string> cells;
        for (const ItemPtr& item : data.IIDOnBoard) cells.insert(item->Point.CellName() + " " + item->ID);
        return Join(std::vector<std::string>(cells.begin(), cells.end()), ", ");
    }

    static void ExpectSoundSave() {
        const GameData& data = Data().GetGameData();
        std::set<int> cells;
        for (const ItemPtr& item : data.IIDOnBoard) {
            EXPECT_TRUE(cells.insert(item->Point.ToArrayIndex()).second) << "two items on " << item->Point.CellName();
        }
        for (const Collectible& held : data.collectibles) EXPECT_GE(held.amount, 0) << "of currency " << held.id;
    }

    void ExpectPlayable() {
        EXPECT_TRUE(WaitUntil([this] { return !TappablePoints().empty(); }, 40)) << "nothing to press";
        // Whatever stops the clock shows itself and is left with a touch.
        const auto pausedForAReason = [this] {
            const Tutorial* tutorial = Tutorial::Current();
            return Time().TimeScale() != 0 || !FindAllByType<ui::Popup>().empty() ||
                   (tutorial != nullptr && tutorial->IsShowing()) || Sees("RewardedVideoAd") ||
                   Sees("InterstitialAd") || Sees("RumoInterstitialAds") || Sees("RumoVideoAds");
        };
        EXPECT_TRUE(WaitUntil(pausedForAReason, 5)) << "the clock is stopped with nothing open";
        const auto boardAgreesWithSave = [] {
            const GamePlayController* board = GamePlayController::TryInstance();
            // An open panel may have stopped the clock with an item in the air.
            return board == nullptr || !board->isInit || Time().TimeScale() == 0 || BoardFaults().empty();
        };
        EXPECT_TRUE(WaitUntil(boardAgreesWithSave, 5)) << BoardFaults();
    }
};

class ShakenAtLevel : public Shaken, public testing::WithParamInterface<int> {};

TEST_P(ShakenAtLevel, RandomTouchesPausesAndRestartsBreakNothing) {
    PlantLevel(GetParam());
    Launch();
    WaitForScene();
    Shake(300);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShakenAtLevel, testing::Values(1, 5, 9, 20, 30, 43),
                         testing::PrintToStringParamName());

TEST_F(Shaken, AProcessKilledWhileItSavesLeavesAWholeSave) {
    PlantLevel(9);
    // It starts where the planted save left the clock, and comes to the board 3 seconds later at the soonest.
    double lastPause = options.now.value() + 3;
    {
        Child game({assets::Path("plume-drive"), "--data-dir", options.dataFolder});
        ASSERT_TRUE(GoToBoard(game));
        // There, every absence is a pause, and every pause saves.
        for (int away = 1 + Below(30); away > 0; --away) {
            game.Send("away 1");
            ASSERT_EQ(game.Answer(), R"({"ok":true})");
            ++lastPause;
        }
        // Enough to go on saving until the blow falls, at any moment of a save.
        for (int away = 0; away < 200; ++away) game.Send("away 1");
        std::this_thread::sleep_for(std::chrono::microseconds(Below(100'000)));
        game.Kill();
    }
    const std::string last = files::Read(DataFile(save_file::kName)).value();
    Launch();
    for (const std::string& path : {Data().dataPath, Data().dataPathBackUp}) {
        EXPECT_EQ(save_file::Decode(files::Read(path).value(), Data().KEY).Level, 9) << path;
        EXPECT_THAT(save_file::SetAsideFiles(path), testing::IsEmpty());
    }
    EXPECT_GT(save_file::Decode(last, Data().KEY).SaveTime, lastPause) << "the last save is not the board's";
    EXPECT_EQ(Data().Level(), 9);
}

TEST_F(Shaken, DamagedFilesAreSurvived) {
    PlantLevel(9);
    std::vector<std::string> names{std::string(save_file::kName), std::string(AdsController::kFileName),
                                   std::string(RumoAdsController::kFileName), std::string(prefs::kFileName)};
    {
        // The campaigns and their creatives are kept only once a server has sent them.
        GameServer server;
        options.settingsPatch = server.SettingsPatch();
        Launch();
        WaitForScene();
        const auto creatives = [] {
            std::vector<std::string> cached;
            const auto& campaigns = RumoAdsController::Instance().campaigns.result;
            for (const AdsCampaign& campaign : campaigns ? *campaigns : std::vector<AdsCampaign>{}) {
                for (const AdsElement& element : campaign.arrImages) {
                    if (element.IsCached()) cached.push_back(element.name);
                }
            }
            return cached;
        };
        ASSERT_TRUE(WaitUntil([&] { return creatives().size() == 3; }, 60)) << creatives().size() << " creatives";
        std::ranges::copy(creatives(), std::back_inserter(names));
        Quit();
        options.settingsPatch.clear();
    }
    for (const std::string& name : names) {
        const auto content = files::Read(DataFile(name));
        ASSERT_TRUE(content) << name;
        files::Write(DataFile(name), Damaged(*content));
    }
    PlayOnDamagedInput([] {
        RumoAdsController& campaigns = RumoAdsController::Instance();
        campaigns.ShowInterstitial({}, "");
        campaigns.ShowVideoAds({}, {}, "");
    });
}

/// What the data folder holds, read past the game's own reader; a file of another kind shows only its name.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string content;
        if (entry.is_regular_file() && access(entry.path().c_str(), R_OK) == 0) {
            content = files::Read(entry.path()).value_or("?");
        }
        found[entry.path().filename()] = content;
    }
    return found;
}

TEST_F(Shaken, FilesOfOtherKindsInTheDataFolderAreSurvived) {
    PlantLevel(9);
    Launch();
    WaitForScene();
    Wait(5);
    Quit();
    const std::string folder = std::filesystem::path(DataFile(save_file::kName)).parent_path();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    for (const auto& name : {save_file::kName, save_file::kBackUpName, prefs::kFileName}) {
        names.push_back(std::string(name) + ".tmp");
        names.push_back(std::string(name) + ".writing-Ab12Cd.tmp");
        names.push_back(std::string(name) + ".20000101-000000.rejected");
    }
    std::shuffle(names.begin(), names.end(), dice_);
    names.resize(1 + Below(3));

    // Such a file cannot be the player's: the game must stop at once and leave it to be looked into.
    const std::set<std::string> needed{std::string(save_file::kName), std::string(save_file::kBackUpName),
                                       std::string(prefs::kFileName), std::string(device::kIdFileName)};
    bool mustStop = false;
    std::set<std::string> notOurs;
    for (const std::string& name : names) {
        const std::string path = DataFile(name);
        const bool wasThere = files::Exists(path);
        const int kind = Below(wasThere ? 3 : 2);
        SCOPED_TRACE(fmt::format("{} made of kind {}", name, kind));
        if (kind < 2) files::Remove(path);
        if (kind == 0) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else if (kind == 1) {
            ASSERT_TRUE(std::filesystem::create_directory(path));
        }
        // Whoever runs as root reads any file, so there the open is made to fail instead.
        if (kind == 2 && geteuid() == 0) notOurs.insert(path);
        if (kind == 2 && geteuid() != 0) {
            ASSERT_EQ(chmod(path.c_str(), 0), 0);
        }
        mustStop = mustStop || needed.contains(name);
    }
    files::InjectFaults([notOurs](files::Step step, const std::string& path) {
        return step == files::Step::Read && notOurs.contains(path);
    });
    const auto before = FolderContents(folder);
    if (mustStop) {
        try {
            Launch();
            ADD_FAILURE() << "it started with " << Join(names, ", ");
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot read"));
        }
        Kill();
        EXPECT_EQ(FolderContents(folder), before);
    } else {
        PlayOnDamagedInput();
        const double launched = options.now.value();
        Launch();
        EXPECT_GE(Data().Level(), 9) << Join(names, ", ");
        // Saving goes on, whatever has taken the name of a temporary file.
        const auto backUp = files::Read(Data().dataPathBackUp);
        ASSERT_TRUE(backUp);
        EXPECT_GE(save_file::Decode(*backUp, Data().KEY).SaveTime, launched);
        Quit();
    }
    files::InjectFaults({});
}

TEST_F(Shaken, DamagedTablesAreSurvived) {
    PlantLevel(9);
    const std::set<std::filesystem::path> tables(std::filesystem::directory_iterator(assets::Path("resources/tables")),
                                                 {});
    for (const std::filesystem::path& table : tables) {
        PlantRemoteValue(table.stem(), Damaged(files::Read(table).value()));
    }
    PlayOnDamagedInput();
}

TEST_F(Shaken, DamagedServerRepliesAreSurvived) {
    GameServer server;
    server.On("", {Damaged(R"({"status": 200, "data": {"token": "1", "list": [1, 2]}})")});
    server.On(GameServer::kServicesLogin, {Damaged(LoginReply().Encoded().body)});
    options.settingsPatch = server.SettingsPatch();
    PlantLevel(9);
    PlayOnDamagedInput();
    EXPECT_GT(server.Count(), 0);
}

}  // namespace
}  // namespace plume
