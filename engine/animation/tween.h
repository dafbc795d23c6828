#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/node.h"

namespace plume {

class RunningTween;

/// A handle to a change over time, set up in a chain: `tween::Scale(icon, 1, 0.3f).Eased(Ease::OutBack).Delay(1)`.
/// A tween ends with its target. It eases out unless told otherwise, and reads the value it starts from when its delay
/// is over. Of two tweens on the same value, the later one wins.
class Tween {
public:
    Tween() = default;
    explicit Tween(RunningTween& running);

    Tween& Eased(Ease ease);
    Tween& Delay(float seconds);
    /// Runs even while the time scale is 0.
    Tween& RealTime();
    /// Plays `times` times in all; without a number, for ever.
    Tween& Loop(int times = kForEver);
    /// The same, with every second pass running backwards.
    Tween& Yoyo(int times = kForEver);
    /// Calls `action` when the tween has run to its end, unless `owner` is gone by then.
    Tween& Then(const Object& owner, Action action);
    /// Holds this tween back until `earlier` has run to its end; if that one is killed, so is this one.
    Tween& After(const Tween& earlier);

    bool IsRunning() const;
    /// Stops it where it is, without its `Then`.
    void Kill();

private:
    static constexpr int kForEver = -1;
    Ref<RunningTween> running_;
};

/// Tweens that play one after another: `Sequence().Append(grow).Wait(0.2f).Append(shrink).Then(*this, done)`.
class Sequence {
public:
    Sequence& Append(Tween step);
    /// Plays `step` together with the one appended last.
    Sequence& Join(Tween step);
    /// A pause before the next appended step.
    Sequence& Wait(float seconds);
    /// Calls `action` when the step appended last has ended.
    Sequence& Then(const Object& owner, Action action);
    void Kill();

private:
    std::vector<Tween> steps_;
    Tween last_;
    Tween beforeLast_;
    float pause_ = 0;
    float lastPause_ = 0;
};

namespace tween {

/// Hands `apply` each value on the way, for as long as `owner` lives.
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

Tween Move(Node& node, Vec2 position, float seconds);
Tween MoveOnCanvas(Node& node, Vec2 canvasPoint, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
inline Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Uniform(scale), seconds);
}
Tween Rotate(Node& node, float degrees, float seconds);
Tween Fade(Node& node, float alpha, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
/// Swells the node by up to `amount` and lets it wobble back. A new punch replaces one that is under way.
Tween PunchScale(Node& node, float amount, float seconds, int swings = 3);

/// Kills every tween of a node, or of another owner.
void Kill(const Object& target);
/// Moves every tween on by this frame's time. The app calls it.
void Advance();

}  // namespace tween
}  // namespace plume
