/*
 * Walks an agent over a grid with an obstacle and an unreachable island, then checks the camera
 * and collider queries. The walking tests share one room, in which the agent heads for the goal
 * node from the moment the fixture is built. They move the nodes or halt the agent, let time pass,
 * and look at where it ends up. The camera and collider tests build their own nodes and run frames
 * before asking about them.
 */
#include <algorithm>

#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/path_agent.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

Polygon Box(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

/// A room that a counter nearly cuts in two, and an island that cannot be reached from it.
class WalkTest : public EngineTest {
protected:
    WalkTest() {
        agent.grid = std::make_shared<WalkGrid>(std::vector{Box({0, 0}, {600, 400}), Box({800, 0}, {900, 400})},
                                                std::vector<Polygon>{counter});
        agent.destination = goal;
    }

    // These are initialised in the order declared and before the constructor's body, which uses
    // them; the agent must come after the node that it is added to.
    const Polygon counter = Box({280, 0}, {320, 300});
    Node& chef = Scene().AddChild("Chef").At(100, 100);
    Node& goal = Scene().AddChild("Goal").At(500, 100);
    PathAgent& agent = chef.Add<PathAgent>();
};

TEST_F(WalkTest, GoesRoundWhatIsInTheWayOnATautPath) {
    EXPECT_LE(agent.grid->FindPath(chef.position, goal.position).size(), 4);
    const auto hasArrived = [&] {
        EXPECT_FALSE(Contains(counter, chef.position));
        return agent.HasArrived();
    };
    // The walk round the counter's two corners at y = 300 is about 269 + 40 + 269 = 578 long, so
    // time for 650 leaves a little for clearance but none for a real detour.
    EXPECT_TRUE(WaitUntil(hasArrived, 650 / agent.speed));
    Frames();
    EXPECT_EQ(chef.position, goal.position);
    EXPECT_EQ(agent.Velocity(), Vec2{});
}

TEST_F(WalkTest, GetsAsNearAsItCanToWhatItCannotReach) {
    // The first goal is on the island, the second inside the counter, 5 from its left side. Nodes
    // are 16 apart, so a tolerance of 10 rejects the next one along: 584 is 36 cells of 16 and a
    // half.
    for (const auto& [place, nearest] : {std::pair<Vec2, Vec2>{{850, 200}, {584, 200}}, {{285, 100}, {264, 100}}}) {
        goal.At(place);
        EXPECT_TRUE(WaitUntil([&] { return agent.HasArrived(); }));
        EXPECT_LT(Distance(chef.position, nearest), 10);
    }
    EXPECT_LT(Distance(agent.grid->NearestWalkable({315, 100}), {344, 100}), 10);
}

TEST_F(WalkTest, TheNearestWalkableNodeIsTheNearestOfAllFromAnywhere) {
    // The grid's nodes lie at the centres of 16-unit cells from the ground's corner.
    std::vector<Vec2> nodes;
    for (float y = 8; y < 400; y += 16) {
        for (float x = 8; x < 900; x += 16) {
            if (agent.grid->IsWalkable({x, y})) nodes.push_back({x, y});
        }
    }
    // Points on cells' edges, whose nearest nodes tie, and points between.
    std::vector<Vec2> points;
    // Steps of 23 and 29 share no factor with the cell size of 16, so the points fall at many
    // different offsets within cells, and some lie outside the ground.
    for (float y = -150; y <= 550; y += 23) {
        for (float x = -150; x <= 1050; x += 29) points.push_back({x, y});
    }
    for (float y = -32; y <= 432; y += 16) {
        for (const float x : {-16.0f, 272.0f, 288.0f, 320.0f, 608.0f, 704.0f, 912.0f}) points.push_back({x, y});
    }
    for (const Vec2 point : points) {
        const Vec2 found = agent.grid->NearestWalkable(point);
        if (agent.grid->IsWalkable(point)) {
            EXPECT_EQ(found, point);
            continue;
        }
        // Of equally near nodes this takes the first listed, the one with the lowest y and then
        // the lowest x, and the grid must break ties alike: from (-16, 32) the row at y = 24 wins
        // over that at y = 40.
        const auto nearest = std::ranges::min(nodes, {}, [&](Vec2 node) { return (node - point).SquaredLength(); });
        EXPECT_EQ(found, nearest) << point.x << ", " << point.y;
    }
}

TEST_F(WalkTest, StopsAndGoesOnFromWhereItWasPut) {
    Wait(0.5);
    EXPECT_NEAR(agent.Velocity().Length(), agent.speed, 0.1);
    agent.canMove = false;
    chef.At(500, 300);
    Wait(1);
    EXPECT_EQ(chef.position, (Vec2{500, 300}));
    agent.canMove = true;
    // Time enough for the straight 200 units from here to the goal.
    Wait(1.1);
    EXPECT_EQ(chef.position, goal.position);
}

using WorldTest = EngineTest;

TEST_F(WorldTest, TheCameraCatchesUpWithItsTargetAtAnyZoomButKeepsWithinBounds) {
    Node& world = Scene().AddChild("World");
    Node& target = world.AddChild("Target").At(300, 200);
    auto& camera = world.Add<Camera>();
    camera.follow = target;
    camera.size = 20;
    camera.damping = 1;
    camera.bounds = Rect{{-1000, -1000}, {1000, 1000}};
    Frames();
    EXPECT_EQ(target.CanvasPosition(), Vec2{});
    EXPECT_EQ(camera.View(), Rect::Around({300, 200}, {2160, 3840}));

    target.At(5000, 200);
    Wait(0.1);
    EXPECT_LT(camera.centre.x, 700);
    Wait(2);
    // The view is wider than the bounds, 2160 against 2000, so it is the centre that is held at
    // 1000, not the edges of the view.
    EXPECT_NEAR(camera.ToWorld({}).x, 1000, 1);
}

TEST_F(WorldTest, OverlapsFollowScaleAndRotationAndSkipWhatIsSwitchedOff) {
    auto& dot = Scene().AddChild("Dot").At(100, 0).Scaled(2).Add<Collider>(10);
    auto& plank = Scene().AddChild("Plank").Sized(200, 20).Add<Collider>();
    plank.node().rotation = 90;
    Frames();
    // The scale doubles the dot's radius to 20. With 9 more, it is reached from 28 away but not
    // from 30.
    EXPECT_EQ(OverlapCircle({128, 0}, 9), std::vector{&dot});
    EXPECT_TRUE(OverlapCircle({130, 0}, 9).empty());
    EXPECT_EQ(OverlapPoint({0, 90}), &plank);
    // The unturned plank would reach x = 100; turned, it covers x from -10 to 10.
    EXPECT_EQ(OverlapPoint({60, 0}), nullptr);
    dot.SetEnabled(false);
    // This circle spans x from 5 to 95 and would also touch the dot, which begins at 80, were it
    // enabled.
    EXPECT_EQ(OverlapCircle({50, 0}, 45), std::vector{&plank});
}

}  // namespace
}  // namespace plume
