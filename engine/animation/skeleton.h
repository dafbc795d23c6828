#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/graphics/graphic.h"

namespace plume {

struct AnimatorState;

/// Draws a rig with its origin at the node's pivot, and plays its animations one after another. An animation that has
/// ended holds its last pose. An unknown rig, skin or animation is reported and changes nothing else.
class Skeleton : public Graphic {
public:
    Skeleton() = default;
    /// With an animation, it starts out playing that one in a loop.
    explicit Skeleton(std::string_view rigName, std::string_view idleAnimation = {});

    float timeScale = 1;
    /// Plays on while the game's time scale is 0.
    bool onRealTime = false;
    /// How long one animation takes to melt into the next.
    float crossFadeSeconds = 0.12f;

    /// Starts over in the rest pose of another rig, with no skin; the empty name shows nothing.
    void SetRig(std::string_view rigName);
    std::string_view RigName() const { return rig_ != nullptr ? rig_->name : std::string_view(); }
    void SetSkin(std::string_view skinName);

    /// Replaces whatever is playing or queued.
    void Play(std::string_view animation, bool loops, float speed = 1);
    /// Plays `animation` after the one queued last: `delay` seconds after that one began or, without a delay, when it
    /// ends. A loop ends with the round it is in.
    void Queue(std::string_view animation, bool loops, float delay = 0);
    /// Empty while it rests.
    std::string_view CurrentAnimation() const;
    bool HasAnimation(std::string_view animation) const;
    /// In seconds.
    float LengthOf(std::string_view animation) const;

    /// A state through which an `Animator` plays one of the animations: `animator.AddState("Walk", AsState(...))`.
    AnimatorState AsState(std::string_view animation, bool loops);

    /// Around the figure as it stands now, in the node's coordinates.
    Rect Bounds();
    /// What it draws from, in its present skin.
    std::vector<const Sprite*> Sprites() const override;
    void Draw(Painter& painter) override;

private:
    struct Entry {
        const Rig::Animation* animation = nullptr;
        bool loops = false;
        float speed = 1;
        /// The time of the entry before it at which it starts.
        float startsAt = 0;
    };

    void OnUpdate() override;
    const Rig::Animation* Find(std::string_view animation) const;
    void Begin(const Entry& entry);
    void UpdatePose();
    const Sprite* SpriteIn(size_t slot) const { return skin_ != nullptr ? (*skin_)[slot] : rig_->slots[slot].sprite; }

    const Rig* rig_ = nullptr;
    const Rig::Skin* skin_ = nullptr;
    Entry current_;
    std::vector<Entry> queued_;
    float time_ = 0;
    float fadeLeft_ = 0;
    Rig::Pose pose_;
    Rig::Pose fadingPose_;
    std::vector<Affine> bones_;
};

}  // namespace plume
