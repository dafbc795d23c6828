/*
 * Plays a rig's animations and draws the figure. Play and the queue both switch through Begin,
 * which keeps the pose shown so far for a cross-fade; OnUpdate moves the clocks on, and Bounds and
 * Draw work out the pose from them when they need it. The current animation, the queue and the
 * skin all point into the rig, so SetRig has to drop them together.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/painter.h"

namespace plume {

Skeleton::Skeleton(std::string_view rigName, std::string_view idleAnimation) {
    SetRig(rigName);
    if (!idleAnimation.empty()) Play(idleAnimation, true);
}

void Skeleton::SetRig(std::string_view rigName) {
    rig_ = rigName.empty() ? nullptr : GetRig(rigName);
    skin_ = nullptr;
    current_ = {};
    queued_.clear();
    time_ = 0;
    // The saved pose has as many values as the old rig needed, so a fade must not go on with it.
    fadeLeft_ = 0;
}

void Skeleton::SetSkin(std::string_view skinName) {
    if (rig_ == nullptr) return;
    const auto found = rig_->skins.find(skinName);
    if (found == rig_->skins.end()) return log::Missing("skin", fmt::format("{} of {}", skinName, rig_->name));
    skin_ = &found->second;
}

void Skeleton::Play(std::string_view animation, bool loops, float speed) {
    const Rig::Animation* found = Find(animation);
    // An unknown name leaves the current animation and the queue as they are.
    if (found == nullptr) return;
    queued_.clear();
    Begin({found, loops, speed});
}

void Skeleton::Queue(std::string_view animation, bool loops, float delay) {
    const Rig::Animation* found = Find(animation);
    if (found == nullptr) return;
    const Entry& before = queued_.empty() ? current_ : queued_.back();
    const float played = queued_.empty() ? time_ : 0;
    float startsAt = delay;
    if (delay <= 0 && before.animation != nullptr) {
        const float length = before.animation->length;
        // Waits for the end of the round under way: with a length of 2 and 3.1 played, floor(1.55)
        // + 1 = 2 rounds, so the start is at 4.
        startsAt = before.loops && length > 0 ? length * (std::floor(played / length) + 1) : length;
    }
    // A start that already lies in the past is moved to now, or OnUpdate would count the time
    // since then as lateness.
    queued_.push_back({found, loops, 1, std::max(startsAt, played)});
}

std::string_view Skeleton::CurrentAnimation() const {
    return current_.animation != nullptr ? current_.animation->name : std::string_view();
}

bool Skeleton::HasAnimation(std::string_view animation) const {
    return rig_ != nullptr && rig_->animations.contains(animation);
}

float Skeleton::LengthOf(std::string_view animation) const {
    const Rig::Animation* found = Find(animation);
    return found != nullptr ? found->length : 0;
}

AnimatorState Skeleton::AsState(std::string_view animation, bool loops) {
    const auto pose = [this, name = std::string(animation)](float t) {
        // The animator keeps the time, so the entry itself stands still.
        if (CurrentAnimation() != name) Play(name, false, 0);
        // The entry must not loop: at t = 1 the time equals the length, which UpdatePose then
        // shows as the last pose, while a loop would wrap to the first.
        if (current_.animation != nullptr) time_ = t * current_.animation->length;
    };
    return {.length = LengthOf(animation), .pose = WhileAlive(pose), .loops = loops};
}

const Rig::Animation* Skeleton::Find(std::string_view animation) const {
    if (rig_ == nullptr) return nullptr;
    const auto found = rig_->animations.find(animation);
    if (found != rig_->animations.end()) return &found->second;
    log::Missing("animation", fmt::format("{} of {}", animation, rig_->name));
    return nullptr;
}

void Skeleton::Begin(const Entry& entry) {
    // There is nothing to fade from until an animation has been seen to move.
    if (current_.animation != nullptr && time_ > 0) {
        // Has to run before current_ changes. It blends in a fade that is still under way, so a
        // switch in the middle of one goes on from the pose that is seen.
        UpdatePose();
        fadingPose_ = pose_;
        fadeLeft_ = crossFadeSeconds;
    }
    current_ = entry;
    time_ = 0;
}

void Skeleton::OnUpdate() {
    if (current_.animation == nullptr && queued_.empty()) return;
    const float seconds = (onRealTime ? Time().RealDelta() : Time().Delta()) * timeScale;
    time_ += seconds * current_.speed;
    // Leaves out current_.speed, so an animation played by AsState at speed 0 still fades in.
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    if (queued_.empty() || time_ < queued_.front().startsAt) return;
    const float late = time_ - queued_.front().startsAt;
    // Begin reads the entry by reference, so it is erased only afterwards. The lateness carries
    // over: due at 2 and reached at 2.03, the new animation starts at 0.03.
    Begin(queued_.front());
    queued_.erase(queued_.begin());
    time_ = late;
}

// Needs a rig. Bounds and Draw check for one, and Begin calls this only with a current animation,
// which only a rig can provide.
void Skeleton::UpdatePose() {
    if (current_.animation == nullptr) {
        pose_ = rig_->rest;
    } else {
        const float length = current_.animation->length;
        const float seconds = current_.loops && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
        rig_->Sample(*current_.animation, seconds, pose_);
    }
    if (fadeLeft_ > 0 && crossFadeSeconds > 0) {
        const float share = Clamp01(fadeLeft_ / crossFadeSeconds);
        // The share is what is left of the old pose: 0.05 s remaining of a 0.2 s fade gives 0.25.
        for (size_t i = 0; i < pose_.size(); ++i) pose_[i] = Lerp(pose_[i], fadingPose_[i], share);
    }
    rig_->PlaceBones(pose_, bones_);
}

std::vector<const Sprite*> Skeleton::Sprites() const {
    std::vector<const Sprite*> sprites;
    if (rig_ == nullptr) return sprites;
    for (size_t slot = 0; slot < rig_->slots.size(); ++slot) {
        if (const Sprite* sprite = SpriteIn(slot)) sprites.push_back(sprite);
    }
    return sprites;
}

Rect Skeleton::Bounds() {
    if (rig_ == nullptr) return {};
    UpdatePose();
    std::optional<Rect> bounds;
    for (size_t i = 0; i < rig_->slots.size(); ++i) {
        const Sprite* sprite = SpriteIn(i);
        if (sprite == nullptr) continue;
        const Rig::Slot& slot = rig_->slots[i];
        const Vec2 corner = -(sprite->pivot * sprite->size);
        const Rect part = (bones_[slot.bone] * slot.onBone).Bounds({corner, corner + sprite->size});
        // The first part starts the box, so the figure's origin is not included unless a part
        // covers it. Alpha is not looked at, so a part that is hidden for now counts too.
        bounds = bounds.value_or(part).Including(part.min).Including(part.max);
    }
    return bounds.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) {
    if (rig_ == nullptr) return;
    UpdatePose();
    const Rect nearlyVisible = painter.NearlyVisible();
    for (size_t i = 0; i < rig_->slots.size(); ++i) {
        const Rig::Slot& slot = rig_->slots[i];
        const float alpha = pose_[rig_->AlphaIndex(i)];
        if (SpriteIn(i) == nullptr) continue;
        const Affine place = bones_[slot.bone] * slot.onBone;
        // A part hidden for now, such as a face while the figure turns its back, may show again in a moment.
        if (alpha <= 0) {
            if (nearlyVisible.Contains(place.origin)) painter.Expect(*SpriteIn(i));
            continue;
        }
        painter.Stamp(*SpriteIn(i), place, kWhite.WithAlpha(alpha));
    }
}

}  // namespace plume
