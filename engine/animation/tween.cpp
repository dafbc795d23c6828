/*
 * Keeps the running tweens in one shared list and moves them on with each call of
 * `tween::Advance`. The functions in `tween` add an entry that knows how to write the eased value;
 * the `Tween` handle then changes that entry's settings, which take effect at the next advance.
 * Killing only raises a flag, and finished entries leave the list after the pass. `Sequence`
 * builds its order out of `After` and `Delay`.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace plume {

/// The state behind a `Tween` handle.
class RunningTween : public Object {
public:
    /// Writes the value at eased progress `t`.
    using Apply = void (*)(RunningTween& tween, float t);
    /// Reads the value that the tween starts from.
    using Read = Vec2 (*)(const Node& node);
    /// Frame times add up with rounding errors, which must not cost a tween an extra frame.
    static constexpr double kTolerance = 1e-5;

    bool IsOver() const { return isKilled || isComplete || !target.IsAlive(); }

    void Advance() {
        // While held, no time is counted, so the delay starts once `earlier` completes. If that
        // one was killed or lost its target instead, this one dies too, and with it whatever waits
        // on it.
        if (isHeld) {
            if (earlier && !earlier->IsOver()) return;
            isKilled = !earlier || !earlier->isComplete;
            isHeld = false;
            if (isKilled) return;
        }
        elapsed += onRealTime ? Time().RealDelta() : Time().Delta();
        if (elapsed < delay) return;
        // Read once, after the delay, so changes made to the node in the meantime count. `Value`
        // sets no reader and keeps the `from` it was given.
        if (!std::exchange(hasBegun, true) && read != nullptr) from = read(*node);

        // A length of 0 counts as all passes played, which avoids dividing by 0 and ends a finite
        // tween on its first step.
        const double passesPlayed = seconds > 0 ? (elapsed - delay) / seconds : std::max(passes, 1);
        const bool ends = passes >= 0 && passesPlayed >= passes - kTolerance;
        // With 0.5 seconds a pass and 0.6 elapsed, 1.2 passes are played: pass 1 at 0.2, which a
        // yoyo turns into 0.8. The end is taken at exactly 1 of the last pass, so a yoyo of two
        // passes finishes where it began.
        const double pass = ends ? passes - 1 : std::floor(passesPlayed);
        const float t = ends ? 1 : static_cast<float>(passesPlayed - pass);
        apply(*this, plume::Eased(ease, yoyos && std::fmod(pass, 2) == 1 ? 1 - t : t));
        if (!ends || isKilled) return;
        // Set first, so that `then` already sees the tween as over.
        isComplete = true;
        if (thenOwner.IsAlive()) then();
    }

    Lifetime target;
    Node* node = nullptr;
    Read read = nullptr;
    Apply apply = nullptr;
    std::function<void(float)> onValue;
    Vec2 from;
    Vec2 to;
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    int passes = 1;
    Ease ease = Ease::Out;
    Lifetime thenOwner;
    Action then;
    Ref<RunningTween> earlier;
    bool yoyos = false;
    bool onRealTime = false;
    bool isHeld = false;
    bool hasBegun = false;
    bool isComplete = false;
    bool isKilled = false;
};

namespace {

struct Tweens {
    // Each is on the heap, so references to a tween hold when its callback starts another and the
    // vector grows.
    std::vector<std::unique_ptr<RunningTween>> all;
};

RunningTween& Start(const Object& target, float seconds, RunningTween::Apply apply) {
    // Added at the back and advanced in order, so the newest tween writes a shared value last.
    RunningTween& tween = *Shared<Tweens>().all.emplace_back(std::make_unique<RunningTween>());
    tween.target = target;
    tween.seconds = seconds;
    tween.apply = apply;
    return tween;
}

Tween OnNode(Node& node, Vec2 to, float seconds, RunningTween::Read read, RunningTween::Apply apply) {
    RunningTween& tween = Start(node, seconds, apply);
    tween.node = &node;
    tween.read = read;
    tween.to = to;
    return Tween(tween);
}

// The field is a template argument, so the lambdas capture nothing and fit the plain function
// pointers `Read` and `Apply`.
template <Vec2 Placement::*Field>
Tween OfPair(Node& node, Vec2 to, float seconds) {
    return OnNode(
        node, to, seconds, [](const Node& moved) { return moved.*Field; },
        [](RunningTween& tween, float t) { tween.node->*Field = Lerp(tween.from, tween.to, t); });
}

template <float Placement::*Field>
Tween OfNumber(Node& node, float to, float seconds) {
    return OnNode(
        node, {to, 0}, seconds, [](const Node& moved) { return Uniform(moved.*Field); },
        [](RunningTween& tween, float t) { tween.node->*Field = Lerp(tween.from.x, tween.to.x, t); });
}

/// `to` holds the amount and the number of swings.
void ApplyPunch(RunningTween& tween, float t) {
    // Each swing is half a sine wave, and `1 - t` fades it to nothing at the end. With amount 0.2
    // and 3 swings, t = 1/6 adds 0.2 * 1 * 5/6, about 0.17.
    const float wobble = std::sin(t * tween.to.y * std::numbers::pi_v<float>) * (1 - t);
    tween.node->scale = tween.from + Uniform(tween.to.x * wobble);
}

}  // namespace

Tween::Tween(RunningTween& running) : running_(running) {}

Tween& Tween::Eased(Ease ease) {
    running_->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // Adds up, so a pause from a `Sequence` keeps the step's own delay.
    running_->delay += seconds;
    return *this;
}

Tween& Tween::RealTime() {
    running_->onRealTime = true;
    return *this;
}

Tween& Tween::Loop(int times) {
    running_->passes = times;
    return *this;
}

Tween& Tween::Yoyo(int times) {
    running_->yoyos = true;
    return Loop(times);
}

Tween& Tween::Then(const Object& owner, Action action) {
    running_->thenOwner = owner;
    running_->then = std::move(action);
    return *this;
}

Tween& Tween::After(const Tween& earlier) {
    running_->earlier = earlier.running_;
    running_->isHeld = earlier.IsRunning();
    return *this;
}

bool Tween::IsRunning() const {
    return running_ && !running_->IsOver();
}

void Tween::Kill() {
    if (running_) running_->isKilled = true;
}

// The step waits for the one that was last until now and takes over the pause gathered since. Both
// are kept, so a later `Join` starts on the same terms: in
// `Append(a).Wait(0.2f).Append(b).Join(c)`, b and c both start 0.2 seconds after a ends.
Sequence& Sequence::Append(Tween step) {
    beforeLast_ = std::exchange(last_, step);
    lastPause_ = std::exchange(pause_, 0);
    return Join(step);
}

Sequence& Sequence::Join(Tween step) {
    steps_.push_back(step.After(beforeLast_).Delay(lastPause_));
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    pause_ += seconds;
    return *this;
}

Sequence& Sequence::Then(const Object& owner, Action action) {
    last_.Then(owner, std::move(action));
    return *this;
}

void Sequence::Kill() {
    for (Tween& step : steps_) step.Kill();
}

namespace tween {

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    RunningTween& tween =
        Start(owner, seconds, [](RunningTween& self, float t) { self.onValue(Lerp(self.from.x, self.to.x, t)); });
    tween.from.x = from;
    tween.to.x = to;
    tween.onValue = std::move(apply);
    return Tween(tween);
}

Tween Move(Node& node, Vec2 position, float seconds) {
    return OfPair<&Placement::position>(node, position, seconds);
}

Tween MoveOnCanvas(Node& node, Vec2 canvasPoint, float seconds) {
    return OnNode(
        node, canvasPoint, seconds, [](const Node& moved) { return moved.CanvasPosition(); },
        [](RunningTween& tween, float t) { tween.node->SetCanvasPosition(Lerp(tween.from, tween.to, t)); });
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return OfPair<&Placement::scale>(node, scale, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return OfNumber<&Placement::rotation>(node, degrees, seconds);
}

Tween Fade(Node& node, float alpha, float seconds) {
    return OfNumber<&Placement::alpha>(node, alpha, seconds);
}

Tween Resize(Node& node, Vec2 size, float seconds) {
    return OfPair<&Placement::size>(node, size, seconds);
}

Tween PunchScale(Node& node, float amount, float seconds, int swings) {
    for (const auto& other : Shared<Tweens>().all) {
        if (other->IsOver() || other->node != &node || other->apply != &ApplyPunch) continue;
        // Back to the scale from before the old punch; otherwise the new one would take a swollen
        // scale as its start and settle there.
        if (other->hasBegun) node.scale = other->from;
        other->isKilled = true;
    }
    const auto readScale = [](const Node& punched) { return punched.scale; };
    return OnNode(node, {amount, static_cast<float>(swings)}, seconds, readScale, &ApplyPunch).Eased(Ease::Linear);
}

void Kill(const Object& target) {
    for (const auto& tween : Shared<Tweens>().all) {
        if (tween->target.Is(target)) tween->isKilled = true;
    }
}

void Advance() {
    auto& all = Shared<Tweens>().all;
    // By index: a tween that ends may start others, which begin in the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        RunningTween& tween = *all[i];
        if (tween.IsOver()) continue;
        try {
            tween.Advance();
        } catch (...) {
            log::EscapedException("a tween");
            tween.isKilled = true;
        }
    }
    // Only after the loop, which counts by index and whose callbacks must not lose the tween they
    // run in.
    std::erase_if(all, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace tween
}  // namespace plume
