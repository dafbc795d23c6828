/*
 * Covers two studio tools: a pool that parks and hands out copies of templates, and a zone that
 * turns strokes into swipe events or presses. The pool tests preload or spawn copies, give them
 * back and look at name, parent and state to tell which copy returned. The effect tests add
 * components that return their own copy when a time, an animation or particles end.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "foundation/tools/gestures/br_event_manager.h"
#include "foundation/tools/gestures/mm_swipe_zone.h"
#include "foundation/tools/pool/pool_behaviours.h"
#include "foundation/tools/pool/smart_pool.h"
#include "tests/support/app_test.h"

namespace plume::Brenmar::Tools {
namespace {

class PoolTest : public EngineTest {
protected:
    // Wraps a dressing function into a template. The node is made without a name, because the pool
    // numbers its copies itself.
    static Template Carrying(std::string name, std::function<void(Node&)> dress) {
        return {std::move(name), [dress = std::move(dress)](Node& parent) -> Node& {
                    Node& made = parent.AddChild("");
                    dress(made);
                    return made;
                }};
    }
    // Parked means both: under the pool's container and switched off. A copy that was merely
    // hidden in the scene does not count.
    bool IsParked(const Node& node) const { return node.Parent() == &pool.Container() && !node.IsActive(); }

    SmartPool& pool = scenes::Persistent().AddChild("Pool").Add<SmartPool>();
    const Template item = Carrying("Item", [](Node& /*made*/) {});
};

TEST_F(PoolTest, HandsOutWhatWasParkedLastResetButForItsRotation) {
    pool.Preload(item, 11);
    EXPECT_EQ(pool.Container().ChildCount(), 11);
    // Eleven copies are numbered 00 to 10 and the last one parked goes out first, so the next is
    // "Item_09".
    EXPECT_EQ(pool.Spawn(item, Scene()).name, "Item_10");
    Node& used = pool.Spawn(item, Scene()).At(5, 5).Scaled(3);
    used.rotation = 30;
    pool.Despawn(used);
    // If the second return parked the node again, two later spawns would share one copy. The spawn
    // after it must therefore be "Item_08".
    pool.Despawn(used);
    EXPECT_TRUE(IsParked(used));

    EXPECT_EQ(&pool.Spawn(item, Scene()), &used);
    EXPECT_TRUE(used.IsActive() && used.Parent() == &Scene());
    // Position and scale start over, while the rotation of 30 stays from the last use.
    EXPECT_EQ(std::tuple(used.name, used.position, used.scale, used.rotation),
              std::tuple("Item_09", Vec2{}, Uniform(1), 30));
    EXPECT_EQ(pool.Spawn(item, Scene()).name, "Item_08") << "given back twice, parked once";
}

TEST_F(PoolTest, SkipsDestroyedCopiesAndRefusesWhatIsNotItsOwn) {
    pool.Preload(item, 3);
    pool.Container().Find("Item_01")->Destroy();
    Frames();
    // No frame follows this one, so the copy is still waiting to be removed. The pool must skip it
    // just like "Item_01", which leaves "Item_00".
    pool.Container().Find("Item_02")->Destroy();
    EXPECT_EQ(pool.Spawn(item, Scene()).name, "Item_00");

    Node& stranger = Scene().AddChild("Stranger");
    pool.Despawn(stranger);
    // A node from elsewhere is switched off but keeps its parent and is not parked.
    EXPECT_TRUE(!stranger.IsActive() && stranger.Parent() == &Scene());
    EXPECT_ANY_THROW(pool.Spawn(Template(), Scene()));
}

TEST_F(PoolTest, EffectsGiveThemselvesBackAfterEveryUse) {
    const std::vector<Template> secondLongEffects{
        Carrying("Timed", [](Node& made) { made.Add<AutoDeActiveAfterDelay>().delay = 1; }),
        Carrying("Animated",
                 [](Node& made) {
                     made.AddChild("Picture").Add<Animator>().AddState("Pop", {.length = 1});
                     made.Add<AutoDespawnAfterFinishAnimation>().animationName = "Pop";
                 }),
        Carrying("Sparks", [](Node& made) {
            Node& sparks = made.AddChild("Sparks");
            // The flag makes the component return its parent, which is the pooled copy, and not
            // its own node.
            sparks.Add<AutoDespawnParticle>().isGotParrent = true;
            sparks.Add<ParticleEffect>(ParticleOptions{.burst = 1, .life = {0.2f, 0.2f}});
            // The sparks last 0.2 seconds but the smoke below them a full second, so the copy must
            // wait for the longer one.
            sparks.AddChild("Smoke").Add<ParticleEffect>(ParticleOptions{.burst = 1, .life = {1, 1}});
        })};
    for (const Template& effect : secondLongEffects) {
        // A use that was cut short must not end the next one early.
        Node& copy = pool.Spawn(effect, Scene());
        Wait(0.5);
        // Cut short at 0.5 seconds. A timer left over from this use would end the next one half a
        // second in, before the check at 0.9.
        pool.Despawn(copy);
        for (int use = 0; use < 2; ++use) {
            ASSERT_EQ(&pool.Spawn(effect, Scene()), &copy);
            Wait(0.9);
            EXPECT_FALSE(IsParked(copy)) << effect.Name();
            Wait(0.2);
            EXPECT_TRUE(IsParked(copy)) << effect.Name();
        }
    }
}

struct SwipeListener : Object, BREventListener<BRSwipeEvent> {
    void OnMMEvent(BRSwipeEvent event) override { heard.push_back(event.SwipeDirection); }
    std::vector<BRPossibleSwipeDirections> heard;
};

using SwipeTest = EngineTest;

TEST_F(SwipeTest, LongStrokesAreSwipesShortOnesPressesAndThoseBetweenNothing) {
    using enum BRPossibleSwipeDirections;
    SwipeListener listener;
    BREventManager::AddListener(listener);
    int presses = 0;
    auto& zone = Scene().AddChild("Zone").Stretch().Add<MMSwipeZone>();
    zone.ZonePressed.Connect(listener, [&] { ++presses; });
    Frames();
    // Strokes of about 100 give up, left, down and right; a slight slant does not matter. Those of
    // 30 and 50 give nothing, and the one of 5 is the press. The y axis points down.
    for (const char* end : {"200,100", "100,190", "200,300", "300,210", "230,200", "250,200", "205,200"}) {
        Drag({"200,200", end});
    }
    EXPECT_EQ(listener.heard, (std::vector{Up, Left, Down, Right}));
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace plume::Brenmar::Tools
