#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace plume {

struct VideoFrame {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// When it is due, in seconds from the first frame.
    double time = 0;
    Bitmap picture;
    /// The sound that was read on the way to it.
    std::vector<int16_t> samples;
};

/// Reads a video file frame by frame. Videos are downloads, so it reads that one file and nothing that the file may
/// refer to. It needs nothing of the app, and so works on any one thread.
class VideoDecoder {
public:
    /// Frames are reduced to fit into `largestSize`. Throws when the file is no video.
    VideoDecoder(const std::string& path, Vec2 largestSize);
    ~VideoDecoder();

    /// Nothing at the end of the video, or where it breaks off.
    std::optional<VideoFrame> Next();
    double FrameSeconds() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plume
