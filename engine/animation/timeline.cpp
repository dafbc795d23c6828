/*
 * Moves a position along by frame time and hands each clip its share of progress. A clip that has
 * had its final 1 is left alone until the next rewind.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace plume {

Timeline& Timeline::AddClip(float start, float length, std::function<void(float)> pose) {
    clips_.push_back({start, length, std::move(pose)});
    length_ = std::max(length_, start + length);
    return *this;
}

void Timeline::Play() {
    isPlaying_ = true;
    Rewind();
    MoveTo(0);
}

void Timeline::OnUpdate() {
    if (!isPlaying_) return;
    const float step = std::min(Time().Delta(), untilPause_.value_or(Time().Delta()));
    if (untilPause_) {
        *untilPause_ -= step;
        if (*untilPause_ <= 0) {
            untilPause_.reset();
            Pause();
        }
    }
    const float reached = position_ + step;
    MoveTo(std::min(reached, length_));
    if (reached < length_) return;
    if (!loops || length_ <= 0) return Pause();
    // The clips have just been taken to their end, so the excess can open a new round: at length
    // 2, reaching 2.5 goes on from 0.5.
    Rewind();
    MoveTo(std::fmod(reached, length_));
}

void Timeline::Rewind() {
    for (Clip& clip : clips_) clip.hasEnded = false;
}

void Timeline::MoveTo(float seconds) {
    position_ = seconds;
    for (Clip& clip : clips_) {
        if (clip.hasEnded || seconds < clip.start) continue;
        // Settled before the division, so a clip of length 0 goes straight to 1.
        clip.hasEnded = seconds >= clip.start + clip.length;
        clip.pose(clip.hasEnded ? 1 : (seconds - clip.start) / clip.length);
    }
}

}  // namespace plume
