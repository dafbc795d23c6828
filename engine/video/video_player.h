#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/graphics/image.h"

namespace plume {

/// Plays a video file, with its sound, into the `Image` on its node. It runs on real time and decodes on a thread of
/// its own. A file that cannot be played is logged and shows nothing.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    bool loops = false;
    /// In pixels; a larger video is reduced to fit.
    Vec2 largestSize{1920, 1920};
    /// The video is over, or could not be played. The last frame stays.
    Signal<> onEnded;

    void Play(const std::string& path);
    /// Also clears the picture.
    void Stop();
    bool IsPlaying() const { return playback_ != nullptr; }
    /// The frame on show; null before the first.
    const Picture* CurrentFrame() const { return picture_.get(); }

private:
    class Playback;

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void Show(Bitmap frame);

    std::unique_ptr<Playback> playback_;
    std::shared_ptr<Picture> picture_;
};

}  // namespace plume
