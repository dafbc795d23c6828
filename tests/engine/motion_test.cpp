#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/spline.h"
#include "engine/animation/timeline.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/line.h"
#include "engine/platform/assets.h"
#include "tests/support/app_test.h"
#include "widgets/basics.h"

namespace plume {
namespace {

using MotionTest = EngineTest;
using MotionShots = EngineTest;

TEST_F(MotionTest, ARigAddsAndMultipliesOntoItsRestPoseAndHoldsItsOuterKeys) {
    const Rig rig = Rig::Parse(R"({
        "bones": [{"name": "hip", "x": 10, "scaleX": -1}, {"name": "hand", "parent": "hip", "x": 5}],
        "animations": {"reach": {"length": 4, "tracks": [
            {"target": "hip", "property": "x", "ease": "linear", "keys": [[1, 20], [3, 40]]},
            {"target": "hip", "property": "scale", "ease": "step", "keys": [[0, 1], [3, 2]]}]}}})");
    for (const auto& [seconds, handX] : {std::pair{0.0f, 25}, {2.5f, 40}, {4.0f, 40}}) {
        Rig::Pose pose;
        std::vector<Affine> bones;
        rig.Sample(rig.animations.at("reach"), seconds, pose);
        rig.PlaceBones(pose, bones);
        EXPECT_FLOAT_EQ(bones[1].origin.x, handX) << seconds;
    }
    EXPECT_ANY_THROW(Rig::Parse(R"({"bones": [{"name": "hand", "parent": "hip"}, {"name": "hip"}]})"));
}

TEST_F(MotionTest, EveryBakedRigLoadsWithAllItsSprites) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets::Path("assets/rigs"))) {
        const Rig* rig = GetRig(file.path().stem().string());
        EXPECT_FALSE(rig->slots.empty() || rig->animations.empty()) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(MotionTest, QueuedAnimationsFollowAtTheEndOfARoundOrAfterTheirDelay) {
    auto& hand = Scene().AddChild("Hand").Add<Skeleton>("hand", "press");
    const float round = hand.LengthOf("press");
    Wait(1.5 * round);
    hand.Queue("idle", true);
    hand.Queue("press", false, 3);
    Wait(0.4 * round);
    EXPECT_EQ(hand.CurrentAnimation(), "press");
    Wait(0.1 * round + 2.9);
    EXPECT_EQ(hand.CurrentAnimation(), "idle");
    Wait(0.2);
    EXPECT_EQ(hand.CurrentAnimation(), "press");

    hand.Queue("idle", true);
    hand.Play("press", false);
    hand.Play("juggle", true);
    Wait(3 * round);
    EXPECT_EQ(hand.CurrentAnimation(), "press") << "playing drops the queue, and an unknown name changes nothing";
    EXPECT_EQ(TakeDefects().size(), 1);
}

TEST_F(MotionTest, ASkeletonStandsStillInAPausedGameUnlessOnRealTimeOrPosedByAnAnimator) {
    const auto addOpening = [] {
        auto* cover = &Scene().AddChild("Cover").Add<Skeleton>("loading_cover");
        cover->Play("open", false);
        return cover;
    };
    Skeleton* still = addOpening();
    Skeleton* live = addOpening();
    Skeleton* posed = &Scene().AddChild("Posed").Add<Skeleton>("loading_cover");
    const Rect apart = still->Bounds();
    const Rect drawn = posed->Bounds();
    live->onRealTime = true;
    auto& animator = posed->node().Add<Animator>();
    animator.onRealTime = true;
    animator.AddState("Open", posed->AsState("open", false)).Play("Open");
    EXPECT_EQ(posed->Bounds(), apart);

    Time().SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(still->Bounds(), apart);
    EXPECT_EQ(live->Bounds(), drawn);
    EXPECT_EQ(posed->Bounds(), drawn);
    EXPECT_NE(apart, drawn);
}

TEST_F(MotionTest, ParticlesBurstStreamAndDieWithoutRollingTheGamesDice) {
    random::Seed(7);
    const std::string undisturbed = random::HexDigits(8);
    random::Seed(7);
    auto& effect = Scene().Add<ParticleEffect>(ParticleOptions{.burst = 5, .rate = 20, .duration = 1, .life = {2, 2}});
    Wait(1.5);
    EXPECT_NEAR(effect.ParticleCount(), 25, 1);
    Wait(1.6);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(random::HexDigits(8), undisturbed);
}

TEST_F(MotionTest, ATimelineFinishesEvenAClipThatAFrameSkipsAndHoldsWhilePaused) {
    std::vector<float> blinks;
    auto& timeline = Scene().Add<Timeline>();
    timeline.AddClip(0.995f, 0.001f, [&](float t) { blinks.push_back(t); });
    timeline.Play();
    Wait(2.5);
    timeline.Pause();
    Wait(2);
    EXPECT_EQ(blinks, (std::vector<float>{1, 1}));
    EXPECT_NEAR(timeline.Position(), 0.5, 0.03);
}

TEST_F(MotionTest, ASplineIsWalkedEvenlyFromEndToEnd) {
    const Spline path = Spline::Through({{0, 0}, {100, 80}, {700, 0}});
    const std::vector<Vec2> points = path.Points(41);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(Distance(points[i - 1], points[i]), path.Length() / 40, 0.3);

    Node& coin = Scene().AddChild("Coin");
    tween::Along(coin, path, 1).Eased(Ease::Linear);
    Wait(0.5);
    EXPECT_LT(Distance(coin.position, points[20]), 15);
    Wait(0.6);
    EXPECT_EQ(coin.position, (Vec2{700, 0}));
    EXPECT_LT(Distance(Spline::Through({{3, 4}, {3, 4}}).At(0.5f), {3, 4}), 0.001) << "a path of no length";
}

TEST_F(MotionShots, FiguresLinesAndParticles) {
    ui::AddFill(Scene(), ui::kCream);
    float x = -400;
    for (const char* animation : {"idle", "walk", "act", "hello", "happy"}) {
        Scene().AddChild("Chef").At(std::exchange(x, x + 200), 620).Add<Skeleton>("chef", animation);
    }
    Scene().AddChild("Customer").At(-300, 340).Add<Skeleton>("customer_1", "happy");
    Scene().AddChild("Hand").At(0, 500).Add<Skeleton>("hand", "press");
    Scene().AddChild("Oven").At(300, 420).Add<Skeleton>("appliance_8", "lvl1").SetSkin("6");

    auto& wave = Scene().AddChild("Wave").Add<Line>(40, ui::kRed);
    wave.points = Spline::Through({{-420, 100}, {-200, 240}, {100, 0}, {420, 200}}).Points(60);
    wave.endColor = ui::kGold;
    Scene().AddChild("Zigzag").Add<Line>(50, ui::kGreen).points = {
        {-400, -300}, {-250, -100}, {-100, -300}, {-100, -300}, {250, -200}};
    Scene().AddChild("Dot").Add<Line>(70, ui::kBrown).points = {{400, -200}};
    Scene()
        .AddChild("Confetti")
        .At(0, -650)
        .Add<ParticleEffect>(ParticleOptions{.sprite = "confetti",
                                             .burst = 60,
                                             .speed = {200, 700},
                                             .spin = {-300, 300},
                                             .colors = {ui::kRed, ui::kGold}});
    Wait(0.35);
    Shoot("engine_motion");
}

}  // namespace
}  // namespace plume
