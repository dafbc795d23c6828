/*
 * Decodes short sample videos planted in the data folder, first frame by frame with the decoder
 * and then through the player as the clock advances. The last test hands the decoder inputs that
 * it must refuse while it is being constructed. Videos are written to disk first and opened by the
 * path that comes back.
 */
#include <algorithm>

#include "engine/platform/files.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "tests/support/app_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/sample_creatives.h"

namespace plume {
namespace {

class VideoTest : public EngineTest {
protected:
    static std::string Plant(const std::string& name, const std::string& content) {
        files::Write(files::InData(name), content);
        return files::InData(name);
    }
};

TEST_F(VideoTest, EveryFrameComesWithItsTimeItsColoursAndTheSound) {
    // The picture is fitted into the box with its shape kept: 64 by 128 into 100 by 64 is halved
    // to suit the height, hence the width of 32 below.
    VideoDecoder decoder(Plant("a.mp4", SampleVideo(64, 128, 1)), {100, 64});
    std::vector<VideoFrame> frames;
    std::vector<int16_t> sound;
    while (auto frame = decoder.Next()) {
        // Copied before the frame is moved from, as its samples may be gone afterwards.
        sound.insert(sound.end(), frame->samples.begin(), frame->samples.end());
        frames.push_back(std::move(*frame));
    }
    ASSERT_GE(frames.size(), 23);
    // Frame 12 at half a second makes 24 frames a second.
    EXPECT_NEAR(frames[12].time, 0.5, 0.001);
    EXPECT_EQ(frames[0].picture.width, 32);
    EXPECT_GT(frames[0].picture.At(1, 1)[2], frames[0].picture.At(1, 1)[0] + 50) << "the sky is blue";
    EXPECT_NEAR(static_cast<double>(sound.size()) / VideoFrame::kChannels / VideoFrame::kSampleRate, 1, 0.15);
    EXPECT_GT(std::ranges::max(sound), 500);
}

TEST_F(VideoTest, ThePlayerFollowsTheClockToTheEnd) {
    Scene().Add<Image>();
    auto& player = Scene().Add<VideoPlayer>();
    int endings = 0;
    player.onEnded.Connect(player, [&] { ++endings; });
    player.Play(Plant("a.mp4", SampleVideo(36, 32, 1)));
    Wait(0.5);
    Bitmap unused;
    EXPECT_GT(player.CurrentFrame()->Pixels(unused).At(35, 0)[2], 200) << "the last column is drawn too";
    EXPECT_NEAR(player.CurrentFrame()->Revision(), 12, 1);
    EXPECT_EQ(endings, 0);
    Wait(0.6);
    EXPECT_EQ(endings, 1);
}

TEST_F(VideoTest, AFileCannotMakeItReadAnythingElse) {
    const LoopbackServer server;
    Plant("other.mp4", SampleVideo(32, 32, 1));
    // A playlist, a script that names a neighbour, an address and a video cut to 500 bytes. The
    // neighbour is a whole video, so a missing file cannot be what makes the script fail.
    for (const std::string& path :
         {Plant("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.Address() + "/a.ts\n"),
          Plant("list.mp4", "ffconcat version 1.0\nfile other.mp4\n"), server.Address() + "/a.mp4",
          Plant("cut.mp4", SampleVideo(32, 32, 1).substr(0, 500))}) {
        EXPECT_THROW(VideoDecoder(path, {32, 32}), std::runtime_error) << path;
    }
    EXPECT_EQ(server.Count(), 0);
}

}  // namespace
}  // namespace plume
