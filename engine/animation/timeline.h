#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/node.h"

namespace plume {

/// Clips laid out along one stretch of game time, which can be played, held and taken up again.
class Timeline : public Component {
public:
    bool loops = true;

    /// `pose` sets whatever the clip moves, for the share `t` of its length. It is called while the clip lasts, and
    /// always ends with 1.
    Timeline& AddClip(float start, float length, std::function<void(float t)> pose);
    /// To the end of the last clip, in seconds.
    float Length() const { return length_; }
    float Position() const { return position_; }
    bool IsPlaying() const { return isPlaying_; }

    /// From the beginning.
    void Play();
    void Pause() { isPlaying_ = false; }
    void Resume() { isPlaying_ = true; }
    /// Plays on for `seconds` and pauses exactly there, wherever the frames fall.
    void PauseAfter(float seconds) { untilPause_ = seconds; }

private:
    struct Clip {
        float start;
        float length;
        std::function<void(float)> pose;
        bool hasEnded = false;
    };

    void OnUpdate() override;
    void Rewind();
    void MoveTo(float seconds);

    std::vector<Clip> clips_;
    float length_ = 0;
    float position_ = 0;
    std::optional<float> untilPause_;
    bool isPlaying_ = false;
};

}  // namespace plume
