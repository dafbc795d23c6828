/*
 * Plays a video with two threads that meet at a short queue. The thread of Playback decodes frames
 * into it and sends the sound straight to the audio device, while OnUpdate moves a clock on and
 * shows the latest frame due. `mutex_` guards the queue and `isDecoded_`, and `changed_` wakes
 * whichever side waits for the other. Play starts a new Playback; destroying it stops the thread
 * and joins it.
 */
#include "engine/video/video_player.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/video/video_decoder.h"

namespace plume {
namespace {

constexpr size_t kFramesAhead = 4;
/// After a stall the video goes on where it was, in step with its sound, instead of racing to catch up.
constexpr float kLongestStep = 0.25f;

/// A video's own way to the loudspeaker; silent when the app has no sound.
class Speaker {
public:
    // When there is no audio or the device does not open, `device_` is 0 and the other methods do
    // nothing. SDL opens devices paused, so playing has to be switched on.
    Speaker() {
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
        const SDL_AudioSpec format{.freq = VideoFrame::kSampleRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = VideoFrame::kChannels,
                                   .samples = 1024};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        SetPaused(false);
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
    }

    void Queue(const std::vector<int16_t>& samples) const {
        if (device_ != 0)
            SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    }
    void SetPaused(bool paused) const {
        if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }

private:
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

/// One run through a file: a thread that keeps a few frames ready, and the clock that they are shown by.
class VideoPlayer::Playback {
public:
    // The lambda copies the path, as the caller's string may be gone while the thread still runs.
    Playback(const std::string& path, Vec2 largestSize, bool loops)
        : thread_([=, this](const std::stop_token& stop) { Decode(stop, path, largestSize, loops); }) {}

    /// Moves the clock on, and returns the latest frame that has come due.
    std::optional<Bitmap> Advance(float seconds) {
        std::optional<Bitmap> due;
        std::unique_lock lock(mutex_);
        // The clock stands still until the first frame has been taken, so the time spent opening
        // the file skips nothing.
        if (hasBegun_) time_ += std::min(seconds, kLongestStep);
        while (true) {
            // Virtual time would run away from the decoder.
            if (Time().IsVirtual()) changed_.wait(lock, [this] { return isDecoded_ || !frames_.empty(); });
            // Frames that are overdue give way to later ones: at 0.10, of frames due at 0.03, 0.07
            // and 0.13, the first two are taken off and the second is returned.
            if (frames_.empty() || frames_.front().time > time_) return due;
            due = std::move(frames_.front().picture);
            frames_.pop_front();
            hasBegun_ = true;
            changed_.notify_all();
        }
    }

    // The end of decoding is not enough, as the last frames may still wait for their time.
    bool IsOver() {
        const std::scoped_lock lock(mutex_);
        return isDecoded_ && frames_.empty();
    }

    // Declared above `thread_`, so it is open before the thread queues sound and closes after the
    // thread has been joined.
    const Speaker speaker;

private:
    void Decode(const std::stop_token& stop, const std::string& path, Vec2 largestSize, bool loops) {
        try {
            double start = 0;
            for (bool again = true; again;) {
                VideoDecoder decoder(path, largestSize);
                const double end = DecodePass(stop, decoder, start);
                // A pass without frames ends where it started; repeating it would go round
                // forever.
                again = loops && end > start && !stop.stop_requested();
                start = end;
            }
        } catch (const std::exception& error) {
            log::Error("Cannot play {}: {}", path, error.what());
        }
        // Reached after an error too, so that a file that cannot be played also counts as over.
        const std::scoped_lock lock(mutex_);
        isDecoded_ = true;
        changed_.notify_all();
    }

    /// Returns the time at which the pass ends.
    double DecodePass(const std::stop_token& stop, VideoDecoder& decoder, double start) {
        double end = start;
        while (std::optional<VideoFrame> frame = decoder.Next()) {
            // Keeps the times rising when stamps jump back: if the last frame ends at 1.00 and
            // frames last 0.04, one stamped 0.50 becomes due at 0.98.
            frame->time = std::max(start + frame->time, end - decoder.FrameSeconds() / 2);
            end = frame->time + decoder.FrameSeconds();
            speaker.Queue(frame->samples);
            std::unique_lock lock(mutex_);
            // A full queue holds the decoder back, and with it the sound. The stop token ends the
            // wait when Playback is destroyed; otherwise joining would hang.
            changed_.wait(lock, stop, [this] { return frames_.size() < kFramesAhead; });
            if (stop.stop_requested()) break;
            frames_.push_back(std::move(*frame));
            changed_.notify_all();
        }
        return end;
    }

    double time_ = 0;
    bool hasBegun_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<VideoFrame> frames_;
    bool isDecoded_ = false;

    // Must stay the last member: it starts once all that it uses exists, and is joined before any
    // of that goes.
    std::jthread thread_;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& path) {
    Stop();
    // Both settings are copied here, so changing them later takes effect at the next Play.
    playback_ = std::make_unique<Playback>(path, largestSize, loops);
}

void VideoPlayer::Stop() {
    playback_.reset();
    picture_.reset();
    if (auto* image = node().Get<Image>()) image->SetSprite("");
}

void VideoPlayer::OnUpdate() {
    if (!playback_) return;
    if (std::optional<Bitmap> frame = playback_->Advance(Time().RealDelta())) Show(std::move(*frame));
    if (!playback_->IsOver()) return;
    // Cleared before the signal, so a listener finds IsPlaying false and can call Play without its
    // new playback being dropped here.
    playback_.reset();
    onEnded.Emit();
}

void VideoPlayer::OnApplicationPause(bool paused) {
    if (playback_) playback_->speaker.SetPaused(paused);
}

void VideoPlayer::Show(Bitmap frame) {
    // The image already holds this Picture, so replacing its contents is enough.
    if (picture_) return picture_->Replace(std::move(frame));
    picture_ = std::make_shared<Picture>(std::move(frame));
    if (auto* image = node().Get<Image>()) image->SetPicture(picture_);
}

}  // namespace plume
