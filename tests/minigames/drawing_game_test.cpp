#include <fmt/format.h>
#include <gmock/gmock.h>

#include "minigames/drawing/draw_game_controller.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/mini_game_solver.h"

namespace plume {
namespace {

/// A finger a little beside the line.
constexpr float kOffLine = 0.12f * kWorldUnit;
/// Moves along one path: each passes several of the points that its line is drawn through.
constexpr int kMoves = 8;

class DrawingGame : public GameTest {
protected:
    void SetUp() override {
        Play("DrawScene");
        Wait(1.2);
    }

    /// Every figure of both lists.
    static std::vector<std::pair<TypeOfMiniGame, int>> Figures() {
        std::vector<std::pair<TypeOfMiniGame, int>> figures;
        for (const TypeOfMiniGame list : {TypeOfMiniGame::normal, TypeOfMiniGame::challenge}) {
            for (const Figure& figure : LoadFigures(list)) figures.emplace_back(list, figure.lvl);
        }
        return figures;
    }

    /// Lays out a figure afresh, as a replay does.
    PathReader& Show(TypeOfMiniGame list, int level) {
        MiniGameController::Instance().currentTypeOfMiniGame = list;
        MiniGameController::Instance().currentLevel = level;
        auto& game = *FindByType<DrawGameController>();
        game.OnClick_Replay();
        Frames();
        return *game.goCurrentLevel->Get<PathReader>();
    }

    /// The paths whose traced line shows.
    static std::vector<size_t> Drawn(const PathReader& figure) {
        std::vector<size_t> drawn;
        for (size_t path = 0; path < figure.ways.size(); ++path) {
            if (!figure.ways[path]->lineCustom->points.empty()) drawn.push_back(path);
        }
        return drawn;
    }

    static std::vector<size_t> Traced(const PathReader& figure) {
        std::vector<size_t> traced;
        for (size_t path = 0; path < figure.ways.size(); ++path) {
            if (figure.ways[path]->isConnected) traced.push_back(path);
        }
        return traced;
    }

    /// The traced line runs from the dot the finger left to the point of the path nearest the finger.
    static void ExpectTracedTo(const WaysUI& way, Vec2 finger, bool fromLastPoint) {
        const std::vector<Vec2>& line = way.lineCustom->points;
        ASSERT_FALSE(line.empty());
        const Vec2 nearest = way.listVecPoint[way.NearestPoint(finger)];
        EXPECT_EQ(fromLastPoint ? line.back() : line.front(),
                  fromLastPoint ? way.listVecPoint.back() : way.listVecPoint.front());
        EXPECT_EQ(fromLastPoint ? line.front() : line.back(), nearest);
    }
};

// Where several paths leave a dot, the finger follows the one whose marker is nearest: the markers of every figure
// are placed so that this is the path under the finger, and the dot it reaches is that path's alone.
TEST_F(DrawingGame, EveryPathTracedFromEitherEndShowsOnlyItselfAndIsTheOneTraced) {
    const float dotReach = PathReader::kMarkerGrip;
    for (const auto& [list, level] : Figures()) {
        const size_t paths = Show(list, level).ways.size();
        for (size_t path = 0; path < paths; ++path) {
            for (const bool fromLastPoint : {false, true}) {
                for (const float offLine : {0.0f, kOffLine, -kOffLine}) {
                    SCOPED_TRACE(fmt::format("list {}, level {}, path {} from its {} point, {} beside the line",
                                             static_cast<int>(list), level, path, fromLastPoint ? "last" : "first",
                                             offLine));
                    const PathReader& figure = Show(list, level);
                    const WaysUI& way = *figure.ways[path];
                    const std::vector<Vec2> along = PointsAlong(way, kMoves + 1, fromLastPoint, offLine);
                    PressAt(along.front());
                    for (int move = 1; move < kMoves; ++move) {
                        MoveThrough({along[move]});
                        const bool nearADot = Distance(along[move], along.front()) < dotReach ||
                                              Distance(along[move], along.back()) < dotReach;
                        if (move == kMoves / 2 || (offLine == 0 && !nearADot)) {
                            ASSERT_THAT(Drawn(figure), testing::ElementsAre(path)) << "after move " << move;
                            ExpectTracedTo(way, along[move], fromLastPoint);
                        }
                    }
                    MoveThrough({along.back()});
                    EXPECT_THAT(Traced(figure), testing::ElementsAre(path));
                    Release();
                }
            }
        }
    }
}

TEST_F(DrawingGame, EveryFigureIsWonInOneStrokeAlsoALittleOffTheLine) {
    for (const auto& [list, level] : Figures()) {
        for (const float offLine : {0.0f, kOffLine, -kOffLine}) {
            const PathReader& figure = Show(list, level);
            const std::vector<Vec2> stroke = FindStroke(figure, offLine);
            ASSERT_FALSE(stroke.empty()) << "list " << static_cast<int>(list) << ", level " << level;
            DragThrough(stroke);
            EXPECT_TRUE(figure.isWin) << "list " << static_cast<int>(list) << ", level " << level << ", " << offLine
                                      << " beside the line";
        }
    }
}

}  // namespace
}  // namespace plume
