#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "minigames/drawing/draw_game_controller.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/mini_game_solver.h"

namespace plume {
namespace {

/// A finger a little beside the line.
constexpr float kOffLine = 0.12f * kWorldUnit;
/// Moves along one path: about one for each point that its line is drawn through.
constexpr int kMoves = 48;
/// The finger is plainly on one path when every other path that leaves the dot is this much farther from it.
constexpr float kClearMargin = 0.1f * kWorldUnit;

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

    /// How far a canvas point is from a path's line.
    static float DistanceToLine(const WaysUI& way, Vec2 point) {
        const std::vector<Vec2> line = PointsAlong(way, kMoves + 1, false);
        float nearest = Distance(point, line.front());
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec2 along = line[i] - line[i - 1];
            const float share = std::clamp(Dot(point - line[i - 1], along) / along.SquaredLength(), 0.0f, 1.0f);
            nearest = std::min(nearest, Distance(point, line[i - 1] + along * share));
        }
        return nearest;
    }

    /// Whether the finger is clearly nearer the path than any other path that leaves the dot.
    static bool PlainlyOn(const PathReader& figure, size_t path, Vec2 dot, Vec2 finger) {
        const float own = DistanceToLine(*figure.ways[path], finger);
        for (size_t other = 0; other < figure.ways.size(); ++other) {
            const std::vector<Vec2> ends = PointsAlong(*figure.ways[other], 2, false);
            const bool leavesTheDot = Distance(ends.front(), dot) < 1 || Distance(ends.back(), dot) < 1;
            if (other != path && leavesTheDot && DistanceToLine(*figure.ways[other], finger) < own + kClearMargin) {
                return false;
            }
        }
        return true;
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
// are placed so that this is the path under the finger wherever the finger is plainly nearer that path than the
// others, beside the line too, and the dot it reaches is that path's alone.
TEST_F(DrawingGame, EveryPathTracedFromEitherEndShowsOnlyItselfAndIsTheOneTraced) {
    const float dotReach = PathReader::kMarkerGrip;
    for (const auto& [list, level] : Figures()) {
        const size_t paths = Show(list, level).ways.size();
        for (size_t path = 0; path < paths; ++path) {
            for (const bool fromLastPoint : {false, true}) {
                for (const float offLine : {0.0f, kOffLine, -kOffLine}) {
                    SCOPED_TRACE(fmt::format("list {}, level {}, path {} from its {} point, {} beside the line",
                                             static_cast<int>(list), level, path, fromLastPoint ? "last" : "first",
                                             offLine / kWorldUnit));
                    const PathReader& figure = Show(list, level);
                    const WaysUI& way = *figure.ways[path];
                    const std::vector<Vec2> along = PointsAlong(way, kMoves + 1, fromLastPoint, offLine);
                    const std::vector<Vec2> onLine = PointsAlong(way, kMoves + 1, fromLastPoint);
                    PressAt(along.front());
                    for (int move = 1; move < kMoves; ++move) {
                        MoveThrough({along[move]});
                        const bool nearADot = Distance(along[move], onLine.front()) < dotReach ||
                                              Distance(along[move], onLine.back()) < dotReach;
                        if (move == kMoves / 2 || (!nearADot && PlainlyOn(figure, path, onLine.front(), along[move]))) {
                            ASSERT_THAT(Drawn(figure), testing::ElementsAre(path))
                                << "after move " << move << " at " << along[move].x / kWorldUnit << ", "
                                << along[move].y / kWorldUnit;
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

// The driver has one finger: a tap or a drag while it is held would press it a second time.
TEST_F(DrawingGame, ATapOrADragWhileTheFingerIsHeldIsRefused) {
    const PathReader& figure = Show(TypeOfMiniGame::normal, LoadFigures(TypeOfMiniGame::normal).front().lvl);
    const std::vector<Vec2> along = PointsAlong(*figure.ways.front(), kMoves + 1, false);
    PressAt(along.front());
    EXPECT_THROW(TapAt(along.back()), std::runtime_error);
    EXPECT_THROW(DragThrough({along.front(), along.back()}), std::runtime_error);
    MoveThrough(along);
    EXPECT_THAT(Traced(figure), testing::ElementsAre(0));
    Release();
}

}  // namespace
}  // namespace plume
