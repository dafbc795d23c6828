#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "engine/controls/button.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/save_file.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/player.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using testing::HasSubstr;

unsigned SeedFromEnvironment() {
    const char* seed = std::getenv("PLUME_SEED");
    return seed != nullptr ? static_cast<unsigned>(std::atol(seed)) : 1;
}

/// The game in careless hands, and with damaged input. `./dev soak` runs these with one seed after another.
class Shaken : public GameTest {
protected:
    Shaken() { options.seed = seed_; }
    ~Shaken() override {
        if (HasFailure()) fmt::print("Repeat it with PLUME_SEED={}\n", seed_);
    }

    int Below(size_t end) { return static_cast<int>(dice_() % end); }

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
    void PlayOnDamagedInput() {
        Launch();
        WaitForScene();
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
        Below(2) == 0 ? Kill() : Quit();
        Launch();
        WaitForScene();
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
        const auto boardAgreesWithSave = [] {
            const GamePlayController* board = GamePlayController::TryInstance();
            // An open panel may have stopped the clock with an item in the air.
            return board == nullptr || !board->isInit || Time().TimeScale() == 0 || BoardFaults().empty();
        };
        EXPECT_TRUE(WaitUntil(boardAgreesWithSave, 5)) << BoardFaults();
    }

    unsigned seed_ = SeedFromEnvironment();
    std::mt19937 dice_{seed_};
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
    // Every absence is a pause, and every pause saves.
    const std::string line =
        fmt::format("(echo wait 9; yes 'away 1') | timeout -s KILL {}e-3 '{}' --data-dir '{}' >/dev/null 2>&1",
                    800 + Below(1500), assets::Path("plume-drive"), options.dataFolder);
    ASSERT_NE(std::system(line.c_str()), 0);
    Launch();
    for (const std::string& path : {Data().dataPath, Data().dataPathBackUp}) {
        EXPECT_EQ(save_file::Decode(files::Read(path).value(), Data().KEY).Level, 9) << path;
        EXPECT_FALSE(files::Read(path + std::string(save_file::kRejectedSuffix)));
    }
    EXPECT_EQ(Data().Level(), 9);
}

TEST_F(Shaken, DamagedFilesAreSurvived) {
    PlantLevel(9);
    PlayOnDamagedInput();
    for (const std::string_view name :
         {save_file::kName, AdsController::kFileName, RumoAdsController::kFileName, prefs::kFileName}) {
        if (const auto content = files::Read(DataFile(name))) files::Write(DataFile(name), Damaged(*content));
    }
    PlayOnDamagedInput();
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
