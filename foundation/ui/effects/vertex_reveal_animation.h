#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace plume {

class Label;

/// Fades the text of the label on its node in, character by character.
class VertexRevealAnimation : public Component {
public:
    Signal<> OnCompleteAnimationFadeIn;
    /// A step takes 0.25 s less a hundredth of this.
    float FadeSpeed = 1;
    /// About how many characters are fading in at once.
    int RolloverCharacterSpread = 10;
    /// Multiplies a character's colour at each step of its fade.
    Color ColorTintFadeIn;

    void StartAnimateVertexFadeInColors();
    /// Shows the whole text at once and tells the listeners, also when it was complete already.
    void StopAnimateVertexFadeInColors();

private:
    Label& TextComponent() const;
    Routine Reveal();
};

}  // namespace plume
