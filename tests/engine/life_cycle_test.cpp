#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/single_instance.h"
#include "engine/core/state_machine.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// What happened since the last look.
Events Heard() {
    return std::exchange(Shared<Events>(), {});
}

void Note(std::string event) {
    Shared<Events>().push_back(std::move(event));
}

class Witness : public Component {
public:
    std::string label;

private:
    void OnCreate() override { Note(label + " created"); }
    void OnEnable() override { Note(label + " enabled"); }
    void OnStart() override { Note(label + " started"); }
    void OnDisable() override { Note(label + " disabled"); }
    void OnDestroy() override { Note(label + " destroyed"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

class Only : public SingleInstance<Only> {};

Routine NoteAfter(Wait wait, std::string event) {
    co_await wait;
    Note(event);
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("spilt soup");
}

Routine AwaitThenNote(Routine inner, std::string event) {
    co_await inner;
    Note(event);
}

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ATemplateWakesWholeAndGoesAtTheEndOfTheFrame) {
    const Template pair("Pair", [](Node& parent) -> Node& {
        Node& top = parent.AddChild("Top");
        top.Add<Witness>().label = "a";
        top.AddChild("Inner").Add<Witness>().label = "b";
        top.AddChild("Asleep").SetActive(false).Add<Witness>().label = "c";
        return top;
    });
    const Ref<Node> top = pair.Instantiate();
    EXPECT_THAT(Heard(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a started", "b started"));

    top->Find("Inner")->SetActive(false).SetActive(true).Destroy();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("b disabled", "b enabled", "b disabled", "b destroyed"));
    Away(60);
    EXPECT_THAT(Heard(), ElementsAre("unfocused", "paused", "resumed", "focused"));

    top->Destroy();
    EXPECT_TRUE(top);
    Frames();
    EXPECT_FALSE(top);
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "a destroyed"));
    EXPECT_THROW(top->Destroy(), std::logic_error);
}

TEST_F(LifeCycle, RoutinesTweensCallsAndListenersEndWithTheirOwner) {
    Signal<> bell;
    Node& bystander = Scene().AddChild("Bystander");
    auto& owner = Scene().AddChild("Owner").Add<Component>();
    owner.StartRoutine(NoteAfter(Seconds(1), "routine"));
    owner.After(Seconds(1), [] { Note("call"); });
    tween::Value(owner, 0, 1, 1, [](float /*value*/) { Note("value"); }).Delay(0.5f);
    tween::Move(bystander, {10, 0}, 1).Then(owner, [] { Note("then"); });
    bell.Connect(owner, [] { Note("bell"); });
    auto callback = owner.WhileAlive([] { Note("callback"); });

    owner.node().Destroy();
    Wait(2);
    bell.Emit();
    callback();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(bystander.position.x, 10);
}

TEST_F(LifeCycle, SwitchingANodeOffStopsItsRoutinesButNotItsDelayedCalls) {
    auto& owner = Scene().AddChild("Owner").Add<Component>();
    owner.StartRoutine(NoteAfter(Seconds(1), "routine"));
    owner.After(Seconds(1), [] { Note("call"); });
    owner.node().SetActive(false).SetActive(true);
    Wait(2);
    EXPECT_THAT(Heard(), ElementsAre("call"));
}

TEST_F(LifeCycle, AtTimeScaleZeroOnlyRealTimeMoves) {
    auto& owner = Scene().AddChild("Owner").Add<Component>();
    Time().SetTimeScale(0);
    owner.StartRoutine(AwaitThenNote(NoteAfter(Seconds(0.5), "game"), "outer"));
    owner.StartRoutine(NoteAfter(RealSeconds(0.5), "real"));
    tween::Fade(owner.node(), 0, 0.2f);
    tween::Scale(owner.node(), 2, 0.2f).RealTime();
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("real"));
    EXPECT_EQ(owner.node().alpha, 1);
    EXPECT_EQ(owner.node().scale.x, 2);

    Time().SetTimeScale(1);
    Frames(29);
    EXPECT_THAT(Heard(), IsEmpty());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("game", "outer"));
}

TEST_F(LifeCycle, AnEscapedExceptionEndsOnlyItsOwnRoutineOrListener) {
    auto& owner = Scene().AddChild("Owner").Add<Component>();
    owner.StartRoutine(AwaitThenNote(Fail(), "after the failure"));
    owner.StartRoutine(NoteAfter(NextFrame(), "other routine"));
    Signal<> bell;
    bell.Connect(owner, [] { throw std::runtime_error("cracked bell"); });
    bell.Connect(owner, [] { Note("other listener"); });
    Frames();
    bell.Emit();
    EXPECT_THAT(Heard(), ElementsAre("other routine", "other listener"));
    EXPECT_THAT(TakeDefects(), ElementsAre(HasSubstr("spilt soup"), HasSubstr("cracked bell")));
}

TEST_F(LifeCycle, TweensFollowOneAnotherAndAPunchLeavesTheScaleAsItWas) {
    Node& node = Scene().AddChild("Mover");
    Sequence()
        .Append(tween::Move(node, {100, 0}, 0.5f))
        .Wait(0.5f)
        .Append(tween::Move(node, {100, 100}, 1).Eased(Ease::Linear))
        .Then(node, [] { Note("done"); });
    tween::PunchScale(node, 0.5f, 1);
    Wait(0.1);
    tween::PunchScale(node, 0.5f, 1);
    Wait(1.4);
    EXPECT_EQ(node.position.x, 100);
    EXPECT_NEAR(node.position.y, 50, 2);
    Wait(0.6);
    EXPECT_THAT(Heard(), ElementsAre("done"));
    EXPECT_EQ(node.scale, Uniform(1));
}

TEST_F(LifeCycle, AStateIsEnabledOnEveryEntryAndTheLastOneStays) {
    auto& machine = Scene().AddChild("Machine").Add<StateMachine>();
    machine.AddState("First").Add<Witness>().label = "first";
    machine.AddState("Last").Add<Witness>().label = "last";
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("first created", "first enabled", "first started"));
    machine.Next();
    machine.Next();
    machine.ChangeState("First");
    Frames();
    EXPECT_THAT(Heard(),
                ElementsAre("first disabled", "last created", "last enabled", "last disabled", "first enabled"));
}

TEST_F(LifeCycle, ASecondSingleInstanceGoesAndNothingSurvivesARestart) {
    const Ref<Only> first = scenes::Persistent().AddChild("First").Add<Only>();
    const Ref<Only> second = Scene().AddChild("Second").Add<Only>();
    scenes::Load("Empty");
    Frames();
    EXPECT_EQ(first, Only::TryInstance());
    EXPECT_FALSE(second);

    Note("left over");
    Time().SetTimeScale(0);
    Restart();
    EXPECT_FALSE(first);
    EXPECT_EQ(Only::TryInstance(), nullptr);
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace plume
