#include <algorithm>

#include "app/game.h"
#include "bench/support/figures.h"
#include "board/screen/game_play_controller.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/time/global_timer.h"
#include "tests/support/game/board.h"

namespace plume::bench {
namespace {

constexpr int kMerges = 9;
constexpr int kIdleFrames = 300;
constexpr int kWarmFrames = 3;
constexpr double kFramesPerSecond = 60;

/// Every cell taken, by items of every sort; the first two cells of each row are twins.
void FillWithVariety(GameData& data) {
    const std::vector<std::string> goods{"1_2_6", "5_1_4", "8_8_4", "12_1_5", "107_6_1", "7_1_3",  "4_2_5",
                                         "9_1_2", "3_1_9", "2_1_5", "15_1_4", "212_9_1", "204_4_3"};
    data.IIDOnBoard.clear();
    for (int index = 0; index < BoardController::kCellCount; ++index) {
        const Point cell(index);
        const auto status = cell.Y == 6 ? static_cast<ITEM_STATUS>(2 + cell.X % 2) : ITEM_STATUS::NONE;
        data.IIDOnBoard.push_back(MakeItem(cell.Y < 2 ? "6_1_2" : goods[index % goods.size()], cell, status));
    }
}

void OpenFullBoard(Driver& driver) {
    driver.Launch();
    driver.WaitUntil([] { return SceneController::TryInstance() != nullptr; });
    GameData& data = Data().GetGameData();
    data.Level = 4;
    data.CurrentTasks = Data().GetPlayerLevelData(data.Level)->TaskRequire;
    data.Tutorials = {"3_1_3", "11100000", "20000000", "204_4_1", "tutorialDoubBubble", "tutorialRecharge"};
    Data().ReSetListGameCurrentTasks();
    Data().DiscoveryList.clear();
    FillWithVariety(data);
    SceneController::Instance().LoadScene("Merge", false, true);
    driver.Wait(5);
    driver.Tap("0_2");
}

/// How many idle frames between two ticks allocate, while a hand points and a pair wiggles.
long IdleAllocations(Driver& driver) {
    std::vector<long> allocations;
    while (allocations.size() < 600) {
        const double second = Timer().GetUnixTimeStampNow();
        const long allocated = MeasureFrames(driver, 1).allocations;
        if (Timer().GetUnixTimeStampNow() == second) allocations.push_back(allocated);
    }
    return std::ranges::count_if(allocations, [](long count) { return count > 0; });
}

double MergeFrameMilliseconds(Driver& driver, int row) {
    const Vec2 target = driver.PointOf(Point(row, 1).CellName());
    TheInput().Press(0, driver.PointOf(Point(row, 0).CellName()));
    TheInput().Move(0, target);
    driver.Frames(5);
    const double cost = MeasureFrames(driver, 1, [target](int) { TheInput().Release(0, target); }).worstMilliseconds;
    driver.Wait(1);
    if (IdAt(Point(row, 1).CellName()) != "6_1_3") throw std::runtime_error("the twins did not merge");
    return cost;
}

/// The processor time of all threads, the graphics driver's included, for whole idle frames and for SDL alone drawing
/// the same vertices, as a share of a core at 60 frames a second.
double IdleShareAboveBare(Driver& driver) {
    Window& window = driver.GetWindow();
    // The software driver compiles what it draws with the first time it is asked to, a third of a second at once: that
    // is no share of the frames that follow, and would count as a point of the figure for every 300 of them.
    for (int frame = 0; frame < kWarmFrames; ++frame) {
        window.Draw();
        SubmitBare(window);
        WaitForCard(window);
    }
    double whole = 0;
    double bare = 0;
    for (int frame = 0; frame < kIdleFrames; ++frame) {
        whole += ProcessMilliseconds([&] {
            driver.GetApp().Step(Driver::kFrameSeconds);
            window.Draw();
            WaitForCard(window);
        });
        bare += ProcessMilliseconds([&] {
            SubmitBare(window);
            WaitForCard(window);
        });
    }
    return (whole - bare) / kIdleFrames * kFramesPerSecond / 1000 * 100;
}

/// The baked pages that the board draws from, as the card holds them; the pages of letters and grey copies are not
/// counted.
double AtlasMegabytes(Driver& driver) {
    driver.GetWindow().Draw();
    size_t bytes = 0;
    for (const Renderer::TextureUse& use : driver.GetWindow().GetRenderer().DrawnTextures()) {
        if (use.texture->Density() > 0) bytes += use.bytes;
    }
    return static_cast<double>(bytes) / (1 << 20);
}

void Board() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    OpenFullBoard(driver);
    MeasureFrames(driver, 900);

    const FrameCost idle = MeasureFrames(driver, 300);
    AtMost("full board: draw calls", idle.drawCalls, 30);
    AtMost("full board: a frame", idle.medianMilliseconds, 1, "ms");
    AtMost("full board: frames of 600 between ticks that allocate", static_cast<double>(IdleAllocations(driver)), 0);
    AtMost("full board: share of a core at 60 frames, above drawing its vertices with bare SDL",
           IdleShareAboveBare(driver), 10, "%");
    AtMost("full board: its atlases in texture memory, mipmaps included", AtlasMegabytes(driver), 48, "MB");
    int row = 0;
    AtMost("full board: the frame of a merge", Median(kMerges, [&] { return MergeFrameMilliseconds(driver, row++); }),
           4, "ms");
}

const bool kBoard = Register("Board", &Board);

}  // namespace
}  // namespace plume::bench
