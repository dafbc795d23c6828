/*
 * Checks that objects stay hidden until a level is reached or an order is done, and that a
 * timeline behind such a lock plays in rounds with pauses. The condition is set on the component
 * first and takes effect when frames run.
 */
#include "engine/animation/timeline.h"
#include "foundation/ui/effects/interactive_time_line.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using UnlockTest = StateTest;

TEST_F(UnlockTest, ThingsShowOnceTheirLevelIsReachedOrTheirOrderDone) {
    PlantSave([](GameData& data) { ReachLevel(data, 4); });
    Launch();
    const auto shows = [&](bool withLevel, int level, const std::string& order) {
        auto& unlock = scenes::Active().AddChild("Fountain").Add<UnlockWithTask>();
        unlock.WithLevel = withLevel;
        unlock.Level = level;
        // WithLevel decides which condition counts. The cases below give the unused one a
        // misleading value: level 5 is ignored when the order is done, and level 0 does not help
        // an order that is still open.
        unlock.taskId = order;
        Frames();
        return unlock.node().IsActive();
    };
    EXPECT_TRUE(shows(true, 4, ""));
    EXPECT_FALSE(shows(true, 5, ""));
    EXPECT_TRUE(shows(false, 5, Data().GetGameData().DoneTasks.at(0)));
    EXPECT_FALSE(shows(false, 0, Data().GetGameData().CurrentTasks.at(0)));
}

TEST_F(UnlockTest, AnUnlockedTimelineRestsBetweenItsRoundsAndALockedOneNeverPlays) {
    Launch();
    const auto addCat = [](int level) -> Timeline& {
        Node& cat = scenes::Active().AddChild("Cat");
        auto& player = cat.Add<InteractiveTimeLine>();
        player.WithLevel = true;
        player.Level = level;
        // The clip does nothing; it only makes the timeline two seconds long.
        return cat.Add<Timeline>().AddClip(0, 2, [](float /*t*/) {});
    };
    const Timeline& unlocked = addCat(0);
    const Timeline& locked = addCat(40);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(WaitUntil([&] { return unlocked.IsPlaying(); }, 5.1));
        ASSERT_TRUE(WaitUntil([&] { return !unlocked.IsPlaying(); }, 2.1));
        // The shortfall adds up by 0.02 a round: the first ends at 1.98, the twentieth at 1.60.
        // The tolerance of 0.005 is small enough to notice a single missing step.
        EXPECT_NEAR(unlocked.Position(), 2 - 0.02 * (round + 1), 0.005) << "every round is a little short" << round;
    }
    EXPECT_FALSE(locked.node().IsActive() || locked.IsPlaying());
}

}  // namespace
}  // namespace plume
