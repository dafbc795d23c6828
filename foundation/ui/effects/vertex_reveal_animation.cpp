/*
 * Fades a label's text in character by character. `Reveal` raises one opacity per character in
 * rounds and copies the tints to the label after each. Finishing and stopping early both emit
 * `OnCompleteAnimationFadeIn`, while a restart drops the running reveal without emitting it.
 */
#include "foundation/ui/effects/vertex_reveal_animation.h"

#include <algorithm>
#include <vector>

#include "engine/text/label.h"

namespace plume {
namespace {

constexpr int kOpaque = 255;

/// How opaque each character starts out. One that is not drawn has nothing to reveal.
std::vector<int> StartingAlphas(const TextLayout& layout) {
    std::vector<int> alphas;
    // Spaces and control characters count as done from the start; otherwise they would hold up the
    // end.
    for (const TextLayout::Character& each : layout.Characters()) alphas.push_back(each.code <= ' ' ? kOpaque : 0);
    return alphas;
}

}  // namespace

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
    StopAllRoutines();
    StartRoutine(Reveal());
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
    StopAllRoutines();
    for (Color& tint : TextComponent().characterTints) tint.a = 1;
    OnCompleteAnimationFadeIn.Emit();
}

Label& VertexRevealAnimation::TextComponent() const {
    return *Ref<Label>(node().Get<Label>());
}

Routine VertexRevealAnimation::Reveal() {
    const Ref<Label> label = TextComponent();
    // The layout is read once, so the reveal goes by the characters present when it starts.
    std::vector<int> alphas = StartingAlphas(label->Layout());
    std::vector<Color> tints(alphas.size(), kWhite.WithAlpha(0));
    // A spread of 10 gives steps of 25, so a character takes 11 rounds to reach 255. The lower
    // bound of 1 keeps a spread above 255 from giving a step of 0, with which the loop would never
    // end.
    const int step = RolloverCharacterSpread > 0 ? std::max(kOpaque / RolloverCharacterSpread, 1) : 1;

    for (size_t reached = 1;; ++reached) {
        // One more character joins each round, so the third begins in round 3 and, at a step of
        // 25, is done in round 13.
        for (size_t i = 0; i < std::min(reached, alphas.size()); ++i) {
            if (alphas[i] == kOpaque) continue;
            alphas[i] = std::min(alphas[i] + step, kOpaque);
            tints[i] = tints[i].WithAlpha(static_cast<float>(alphas[i]) / kOpaque) * ColorTintFadeIn;
        }
        label->characterTints = tints;
        // An empty text satisfies this in the first round and completes at once.
        if (std::ranges::count(alphas, kOpaque) == std::ssize(alphas)) break;
        // A `FadeSpeed` of 10 waits 0.15 seconds between rounds; at 25 the wait comes down to
        // about zero.
        co_await Seconds(0.25 - 0.01 * FadeSpeed);
    }
    label->characterTints.clear();
    OnCompleteAnimationFadeIn.Emit();
}

}  // namespace plume
