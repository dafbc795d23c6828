/*
 * Decodes a video file with FFmpeg into RGBA pictures, handing out with a picture the sound read
 * since the one before. Next first asks the picture codec for a frame and reads packets until it
 * gets one or nothing is left. Sound packets met on the way are decoded at once, resampled and
 * gathered in `samples`. Both codecs write into the same `frame`, so TakePicture has to run before
 * another packet is read.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plume {
namespace {

/// Self-contained formats only: a playlist could name any file or address.
constexpr const char* kContainers = "mov,mp4,matroska,webm,avi,ogg";
constexpr int64_t kMostPixels = int64_t{kLargestPictureSide} * kLargestPictureSide;
constexpr double kUsualFrameSeconds = 1.0 / 30;
/// Ten seconds. More sound than this without a picture is dropped.
constexpr size_t kMostSamples = size_t{10} * VideoFrame::kSampleRate * VideoFrame::kChannels;
constexpr int kScalerAlignment = 64;

struct Release {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

// Runs before the streams are probed and again afterwards, since probing can fill in or change the
// sizes.
void RefuseLargePictures(const AVFormatContext& file) {
    for (unsigned i = 0; i < file.nb_streams; ++i) {
        const AVCodecParameters& stream = *file.streams[i]->codecpar;
        if (stream.codec_type == AVMEDIA_TYPE_VIDEO && std::max(stream.width, stream.height) > kLargestPictureSide) {
            throw std::runtime_error("its picture is larger than any that the game draws");
        }
    }
}

Owned<AVFormatContext> OpenFile(const std::string& path) {
    // A static initialiser runs once, and the log level holds for the whole process.
    [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a path with a colon in it from being read as another protocol. On failure
    // `opened` stays null, which is what the check below relies on.
    avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    Owned<AVFormatContext> file(opened);
    if (!file) throw std::runtime_error("it is no video file");
    // Reading the streams decodes a first frame of each: a header that lies about its size must not get that far.
    RefuseLargePictures(*file);
    std::vector<AVDictionary*> streamOptions(file->nb_streams, nullptr);
    // Probing opens decoders of its own, so the pixel limit is handed to them here as well as to
    // the codecs in Track.
    for (AVDictionary*& each : streamOptions) av_dict_set_int(&each, "max_pixels", kMostPixels, 0);
    const int found = avformat_find_stream_info(opened, streamOptions.data());
    for (AVDictionary*& each : streamOptions) av_dict_free(&each);
    if (found < 0) throw std::runtime_error("it is no video file");
    RefuseLargePictures(*file);
    return file;
}

/// The picture or the sound of a file; without a codec when it has none that can be decoded.
struct Track {
    // A failure leaves `codec` null instead of throwing, so that a video without usable sound
    // still plays; VideoDecoder itself insists on a picture codec.
    Track(AVFormatContext& file, AVMediaType type) {
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(&file, type, -1, -1, &decoder, 0);
        if (index < 0) return;
        stream = file.streams[index];
        codec.reset(avcodec_alloc_context3(decoder));
        // Must be set before the codec is opened and decodes anything, as the size in the stream's
        // data can differ from the one in the header.
        codec->max_pixels = kMostPixels;
        if (avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
            avcodec_open2(codec.get(), decoder, nullptr) < 0) {
            codec.reset();
        }
    }

    bool Accepts(const AVPacket& packet) const { return codec && packet.stream_index == stream->index; }

    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
};

}  // namespace

struct VideoDecoder::State {
    State(const std::string& path, Vec2 largest) : largestSize(largest), file(OpenFile(path)) {}

    /// Feeds the codecs the next packet; false when there is nothing more to get out of them.
    bool ReadPacket() {
        // At the end of the file a null packet tells the picture codec to give out the frames it
        // holds back. The first one is accepted, so Next goes on receiving; the second is refused,
        // which ends the video. A read error takes the same way.
        if (av_read_frame(file.get(), packet.get()) < 0) return avcodec_send_packet(video.codec.get(), nullptr) == 0;
        if (video.Accepts(*packet)) avcodec_send_packet(video.codec.get(), packet.get());
        // The sound codec is emptied after each packet, so it has room for the next. Overwriting
        // `frame` does no harm here, because Next has found no picture waiting.
        if (sound.Accepts(*packet) && avcodec_send_packet(sound.codec.get(), packet.get()) == 0) {
            while (avcodec_receive_frame(sound.codec.get(), frame.get()) == 0) TakeSound();
        }
        av_packet_unref(packet.get());
        return true;
    }

    void TakeSound() {
        // Some files give just a number of channels; the resampler needs to know which is which,
        // so the usual layout for that number is assumed.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        const Owned<AVFrame> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, VideoFrame::kChannels);
        converted->sample_rate = VideoFrame::kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        // The first conversion sets up the resampler from the two frames and allocates the buffer
        // of `converted`. The limit is 10 * 44100 * 2 = 882000 values and is tested before adding,
        // so the last frame may go over it.
        if (samples.size() > kMostSamples || swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0)
            return;
        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + ptrdiff_t{converted->nb_samples} * VideoFrame::kChannels);
    }

    std::optional<VideoFrame> TakePicture(double frameSeconds) {
        // The size can change in the middle of a stream, so it is checked for each frame, and zero
        // is kept out of the divisions below. An empty result reads as the end of the video to the
        // caller.
        if (std::max(frame->width, frame->height) > kLargestPictureSide || frame->width <= 0 || frame->height <= 0) {
            return std::nullopt;
        }
        const Vec2 size{static_cast<float>(frame->width), static_cast<float>(frame->height)};
        // The 1.0 keeps small videos from being enlarged. With a limit of 1920 by 1920, a picture
        // of 3840 by 2160 is halved to 1920 by 1080.
        const Vec2 fitted = size * std::min({1.0f, largestSize.x / size.x, largestSize.y / size.y});
        Bitmap picture(std::max(1, static_cast<int>(fitted.x)), std::max(1, static_cast<int>(fitted.y)));
        // The call takes over the old scaler and returns it if the sizes and formats still match,
        // or frees it and makes another. Hence `release`: a pointer still owned here would be
        // freed twice.
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), picture.width, picture.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return std::nullopt;
        // The scaler works in whole vectors: into tight rows it leaves the last pixels out, or writes past them.
        const int stride = FFALIGN(picture.width * 4, kScalerAlignment) + kScalerAlignment;
        paddedRows.resize(static_cast<size_t>(stride) * picture.height);
        const std::array<uint8_t*, 4> planes{paddedRows.data()};
        const std::array<int, 4> strides{stride};
        sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data());
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(&paddedRows[static_cast<size_t>(y) * stride], picture.width * 4, picture.At(0, y));
        }

        // A frame without a timestamp is taken to follow the last one by the usual interval.
        // Otherwise the stamp is turned into seconds: 45000 in units of 1/90000 is 0.5.
        const double stamp = frame->best_effort_timestamp == AV_NOPTS_VALUE
                                 ? lastStamp + frameSeconds
                                 : static_cast<double>(frame->best_effort_timestamp) * av_q2d(video.stream->time_base);
        // Files need not start at zero: with stamps of 1.40 and 1.44 the frames are due at 0 and
        // 0.04.
        if (!firstStamp) firstStamp = stamp;
        lastStamp = stamp;
        return VideoFrame{stamp - *firstStamp, std::move(picture), std::exchange(samples, {})};
    }

    Vec2 largestSize;
    Owned<AVFormatContext> file;
    // The tracks are initialised from `file`, so it must stay declared above them; in destruction
    // the codecs then go before the file.
    Track video{*file, AVMEDIA_TYPE_VIDEO};
    Track sound{*file, AVMEDIA_TYPE_AUDIO};
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<SwsContext> scaler;
    std::vector<uint8_t> paddedRows;
    Owned<SwrContext> resampler{swr_alloc()};
    std::vector<int16_t> samples;
    std::optional<double> firstStamp;
    double lastStamp = 0;
};

VideoDecoder::VideoDecoder(const std::string& path, Vec2 largestSize)
    : state_(std::make_unique<State>(path, largestSize)) {
    if (!state_->video.codec) throw std::runtime_error("it has no picture that can be decoded");
}

// Defined here because the unique_ptr needs the complete State to delete it.
VideoDecoder::~VideoDecoder() = default;

// Receiving comes before reading, since one packet may yield several frames and a codec that still
// holds some may refuse more input.
std::optional<VideoFrame> VideoDecoder::Next() {
    while (avcodec_receive_frame(state_->video.codec.get(), state_->frame.get()) != 0) {
        if (!state_->ReadPacket()) return std::nullopt;
    }
    return state_->TakePicture(FrameSeconds());
}

double VideoDecoder::FrameSeconds() const {
    const AVRational rate = state_->video.stream->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : kUsualFrameSeconds;
}

}  // namespace plume
