/*
 * Checks animator hooks that act on states, and two text effects that change a label over time.
 * The text tests sample between steps or count steps up to the end.
 */
#include "foundation/ui/effects/animator_hooks.h"
#include "foundation/ui/effects/text_animation.h"
#include "foundation/ui/effects/vertex_reveal_animation.h"
#include "tests/support/app_test.h"
#include "widgets/basics.h"

namespace plume {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnAnimatorSwitchesItselfOffOnlyWhenEveryLayerIsDone) {
    auto& animator = Scene().Add<Animator>();
    // This layer is done from the start, but the animator must stay on until layer 1 has passed
    // through "Appear" to "Shown", which carries the same tag.
    animator.AddState("Rest", {.tag = "Disable", .hooks = {std::make_shared<AutoDisableAnimator>()}});
    animator.AddState("Wait", {.layer = 1, .hooks = {std::make_shared<RandomDelayAnimatorState>()}});
    animator.AddState("Appear", {.length = 1, .next = "Shown", .layer = 1});
    animator.AddState("Shown", {.tag = "Disable", .layer = 1});
    animator.Play("Rest");
    animator.Play("Wait");
    Wait(0.25);
    EXPECT_EQ(animator.CurrentState(1), "Appear");
    EXPECT_TRUE(animator.IsEnabled());
    Wait(1.1);
    EXPECT_FALSE(animator.IsEnabled());
}

TEST_F(EffectsTest, DotsComeAndGoUntilHidden) {
    const ui::Built<Label> label = ui::AddLabel(Scene(), "");
    auto& dots = label.node().Add<TextAnimation>();
    dots.Time = 0.5;
    dots.SetText("Wait");
    std::string seen;
    // A quarter second puts each sample midway between two steps of 0.5.
    Wait(0.25);
    for (int step = 0; step < 9; ++step, Wait(0.5)) seen += label->GetText().substr(4) + "|";
    EXPECT_EQ(seen, "   |.  |.. |...|.. |.  |   |   |.  |");
    dots.OnHide();
    Wait(1);
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(EffectsTest, ATextWithSpacesIsRevealedToItsEndOrAtOnceWhenStopped) {
    const ui::Built<Label> label = ui::AddLabel(Scene(), "a b\nc ");
    auto& reveal = label.node().Add<VertexRevealAnimation>();
    int completions = 0;
    reveal.OnCompleteAnimationFadeIn.Connect(reveal, [&] { ++completions; });
    reveal.StartAnimateVertexFadeInColors();
    EXPECT_FLOAT_EQ(label->characterTints[0].a, 25.0f / 255);
    EXPECT_EQ(label->characterTints[2].a, 0);
    // The "c" is reached at the fifth step and needs eleven.
    Wait(13.5 * 0.25);
    EXPECT_EQ(completions, 0);
    Wait(0.25);
    EXPECT_EQ(completions, 1);

    reveal.StartAnimateVertexFadeInColors();
    // Stopping shows the whole text and counts as one completion; the wait proves that no second
    // one follows.
    reveal.StopAnimateVertexFadeInColors();
    Wait(5);
    EXPECT_EQ(label->characterTints[2].a, 1);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace plume
