/*
 * Draws an animated doughnut pixel by pixel and packs it as a PNG or, with a hum, as an MP4; the
 * grey JPEG comes straight from its encoder. `Shade` colours one point, `Draw` fills a bitmap with
 * such points, and `WritePictures` does that for each frame. An `Encoder` joins one codec to one
 * stream: its codec fields must be set before `Open`, and both encoders must be open before the
 * file's header is written.
 */
#include "tests/support/sample_creatives.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "tests/support/temporary_folder.h"

namespace plume {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr int kSampleRate = 16000;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// `point` counts from the middle, in shorter sides; `phase` runs from 0 to 1 over one loop.
Color Shade(Vec2 point, float phase, float pixel) {
    // Twelve pairs of light and dark rays; one loop shifts them by exactly one pair, so the end
    // meets the start.
    const float rayAngle = std::atan2(point.y, point.x) * 12 - phase * kTurn;
    Color color = Lerp(Color::Hex(0x8FD8F5), Color::Hex(0x5DB7EA), Clamp01(0.5f + std::sin(rayAngle) * 6));
    const Vec2 offset = point + Vec2{0, 0.08f * std::sin(phase * kTurn)};
    const float radius = offset.Length();
    if (radius > 0.4f) return color;
    // A third of a turn per loop is enough to close it: the nine waves and the six pairs of
    // sprinkles look the same after 120 degrees.
    const float angle = std::atan2(offset.y, offset.x) + phase * kTurn / 3;
    // `depth` is the distance inside a shape's edge, negative outside. Over one pixel it blends
    // from none to full, which smooths the edge: on a 400-pixel side, a depth of 0.00125 blends
    // half.
    const auto paint = [&](unsigned rgb, float depth) { color = Lerp(color, Color::Hex(rgb), Clamp01(depth / pixel)); };
    paint(0xE3A45B, std::min(0.36f - radius, radius - 0.1f));
    paint(0xF77FB0, std::min(0.31f + 0.015f * std::sin(angle * 9) - radius, radius - 0.135f));
    // Twelve dots, at radius 0.26 and 0.18 in turn, where the sine is zero. The factor 0.037 is
    // about 0.22 / 6, which undoes the sixfold angle and keeps the dots round.
    paint(0xFFF7E6, 0.014f - Vec2{radius - 0.22f - 0.04f * std::cos(angle * 6), std::sin(angle * 6) * 0.037f}.Length());
    return color;
}

Bitmap Draw(int width, int height, float phase) {
    Bitmap picture(width, height);
    const float pixel = 1 / static_cast<float>(std::min(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both axes are divided by the shorter side, so nothing is stretched: at 640 by 100, x
            // starts at -3.2 and y at -0.5.
            const Vec2 point = Vec2{static_cast<float>(2 * x - width), static_cast<float>(2 * y - height)} * pixel / 2;
            const Color color = Shade(point, phase, pixel);
            uint8_t* channel = picture.At(x, y);
            for (const float value : {color.r, color.g, color.b, 1.0f}) *channel++ = static_cast<uint8_t>(value * 255);
        }
    }
    return picture;
}

/// One stream of a file that is being written.
class Encoder {
public:
    Encoder(AVFormatContext& file, AVCodecID id)
        : codec(avcodec_alloc_context3(avcodec_find_encoder(id))), file_(file) {}
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        av_packet_free(&packet_);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    void Open(int format) {
        // MP4 keeps the codec's setup in the file header. The flag must be set before the codec
        // opens, and the parameters copied after, when that setup exists.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        avcodec_open2(codec, codec->codec, nullptr);
        avcodec_parameters_from_context(stream_->codecpar, codec);
        frame->format = format;
        frame->width = codec->width;
        frame->height = codec->height;
        frame->nb_samples = codec->frame_size;
        frame->pts = 0;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        av_frame_get_buffer(frame, 0);
    }

    /// Null ends the stream.
    void Write(const AVFrame* next) {
        avcodec_send_frame(codec, next);
        while (avcodec_receive_packet(codec, packet_) == 0) {
            // Writing the header may change the stream's time base, so the timestamps are
            // converted here and not in advance.
            av_packet_rescale_ts(packet_, codec->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            av_interleaved_write_frame(&file_, packet_);
        }
        // The encoder may still hold the frame's buffer; in that case this copies it, so that
        // drawing the next picture does not alter the last.
        av_frame_make_writable(frame);
    }

    AVCodecContext* codec;
    AVFrame* frame = av_frame_alloc();

private:
    AVFormatContext& file_;
    // Uses `file_`, so it must stay declared after it. The file owns the stream, which is why the
    // destructor leaves it alone.
    AVStream* stream_ = avformat_new_stream(&file_, nullptr);
    AVPacket* packet_ = av_packet_alloc();
};

void WritePictures(Encoder& video, int seconds) {
    const int width = video.codec->width;
    const int height = video.codec->height;
    SwsContext* converter = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The counter is the frame's own timestamp, so the two cannot drift apart. One second writes 0
    // to 23.
    for (int64_t& number = video.frame->pts; number < int64_t{seconds} * kFramesPerSecond; ++number) {
        const Bitmap picture = Draw(width, height, static_cast<float>(number) / kFramesPerSecond);
        const uint8_t* planes[4] = {picture.bytes.data()};
        const int strides[4] = {width * 4};
        sws_scale(converter, planes, strides, 0, height, video.frame->data, video.frame->linesize);
        video.Write(video.frame);
    }
    video.Write(nullptr);
    sws_freeContext(converter);
}

void WriteHum(Encoder& sound, int seconds) {
    // Counts samples and advances by whole frames, so the sound may run a little past the
    // pictures: at 1024 samples a frame, one second takes 16 frames, or 16384 samples.
    for (int64_t& first = sound.frame->pts; first < int64_t{seconds} * kSampleRate; first += sound.frame->nb_samples) {
        auto* samples = reinterpret_cast<float*>(sound.frame->data[0]);
        for (int i = 0; i < sound.frame->nb_samples; ++i) {
            const float time = static_cast<float>(first + i) / kSampleRate;
            samples[i] = 0.05f * std::sin(time * 220 * kTurn) * std::sin(time * kTurn / 2);
        }
        sound.Write(sound.frame);
    }
    sound.Write(nullptr);
}

}  // namespace

std::string SamplePicture(int width, int height) {
    return Draw(width, height, 0).EncodePng();
}

std::string SampleJpeg(int width, int height) {
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MJPEG));
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    codec->time_base = {1, 25};
    std::string file;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    if (avcodec_open2(codec, codec->codec, nullptr) == 0) {
        frame->width = width;
        frame->height = height;
        frame->format = codec->pix_fmt;
        av_frame_get_buffer(frame, 0);
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? height : (height + 1) / 2;
            // Brightness 160 with both colour planes at the neutral 128 makes grey. `linesize` may
            // exceed the width, so the padding is filled too; a height of 101 has 51 colour rows.
            std::fill_n(frame->data[plane], static_cast<size_t>(frame->linesize[plane]) * rows, plane == 0 ? 160 : 128);
        }
        if (avcodec_send_frame(codec, frame) == 0 && avcodec_receive_packet(codec, packet) == 0) {
            file.assign(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size));
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    return file;
}

std::string SampleVideo(int width, int height, int seconds) {
    av_log_set_level(AV_LOG_QUIET);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/sample.mp4";
    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str());

    Encoder video(*file, AV_CODEC_ID_MPEG4);
    video.codec->width = width;
    video.codec->height = height;
    video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    video.codec->time_base = {1, kFramesPerSecond};
    video.codec->qmax = 3;
    video.Open(AV_PIX_FMT_YUV420P);
    Encoder sound(*file, AV_CODEC_ID_AAC);
    sound.codec->sample_rate = kSampleRate;
    sound.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&sound.codec->ch_layout, 1);
    sound.Open(AV_SAMPLE_FMT_FLTP);

    if (avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(file, nullptr) >= 0) {
        WritePictures(video, seconds);
        WriteHum(sound, seconds);
        av_write_trailer(file);
    }
    // Closing flushes what is still buffered, so it has to come before the read. The folder is
    // removed only when this function returns.
    avio_closep(&file->pb);
    avformat_free_context(file);
    return files::Read(path).value();
}

}  // namespace plume
