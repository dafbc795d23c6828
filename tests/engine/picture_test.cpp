#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/video/video_decoder.h"
#include "tests/support/bytes.h"
#include "tests/support/sample_creatives.h"
#include "tests/support/temporary_folder.h"

namespace plume {
namespace {

/// Where the width of the first frame header lies: after the start marker, the segments before it are skipped.
size_t JpegFrameAt(const std::string& file) {
    size_t at = 2;
    while (static_cast<uint8_t>(file[at + 1]) < 0xC0 || static_cast<uint8_t>(file[at + 1]) > 0xC2) {
        at += 2 + ((static_cast<uint8_t>(file[at + 2]) << 8) | static_cast<uint8_t>(file[at + 3]));
    }
    return at;
}

/// A real file of that kind whose header then claims another size.
std::string Claiming(std::string file, uint32_t width, uint32_t height) {
    if (file.starts_with("\x89PNG")) {
        PutBigEndian(file, 16, width, 4);
        PutBigEndian(file, 20, height, 4);
    } else if (file.starts_with("RIFF")) {
        PutLittleEndian(file, 24, width - 1, 3);
        PutLittleEndian(file, 27, height - 1, 3);
    } else {
        const size_t frame = JpegFrameAt(file);
        PutBigEndian(file, frame + 5, height, 2);
        PutBigEndian(file, frame + 7, width, 2);
    }
    return file;
}

/// An extended WebP header with nonsense after it.
std::string WebpHeader() {
    using namespace std::string_literals;
    std::string file = "RIFF\0\0\0\0WEBPVP8X\x0A\0\0\0"s + std::string(10, '\0') + std::string(32, 'U');
    file[4] = static_cast<char>(file.size() - 8);
    return file;
}

/// How much the process's resident memory rose above where it was when this was made.
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = Peak();
    }
    double RiseMegabytes() const { return (Peak() - start_) / 1024; }

private:
    static double Peak() {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes;
        }
        return 0;
    }
    double start_ = 0;
};

TEST(Pictures, AHeaderThatClaimsTooMuchIsRefusedBeforeDecoding) {
    const std::string png = SamplePicture(24, 16);
    const std::string jpeg = SampleJpeg(24, 16);
    ASSERT_TRUE(Bitmap::Decode(png));
    ASSERT_TRUE(Bitmap::Decode(jpeg));
    EXPECT_EQ(Bitmap::SizeInHeader(jpeg), std::make_pair(24, 16));
    EXPECT_EQ(Bitmap::SizeInHeader(Claiming(WebpHeader(), 300, 20)), std::make_pair(300, 20));

    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"a PNG of 12000 × 12000", Claiming(png, 12000, 12000)},
        {"a PNG of 65535 × 65535", Claiming(png, 65535, 65535)},
        {"a PNG one pixel wider than the largest side", Claiming(png, kLargestPictureSide + 1, 2)},
        {"a PNG of no width", Claiming(png, 0, 16)},
        {"a JPEG of 12000 × 12000", Claiming(jpeg, 12000, 12000)},
        {"a WebP of 30000 × 30000", Claiming(WebpHeader(), 30000, 30000)},
        {"a picture of another kind", "BM" + std::string(60, '\x7F')},
    };
    for (const Case& each : cases) {
        const PeakMemory memory;
        EXPECT_FALSE(Bitmap::Decode(each.file)) << each.what;
        EXPECT_LT(memory.RiseMegabytes(), 16) << each.what;
    }
    // A real picture over the largest side is refused too, and one at it is read.
    EXPECT_FALSE(Bitmap::Decode(Bitmap(kLargestPictureSide + 1, 1).EncodePng()));
    EXPECT_TRUE(Bitmap::Decode(Bitmap(kLargestPictureSide, 1).EncodePng()));
}

TEST(Pictures, AVideoLargerThanTheLargestSideIsRefused) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/wide.mp4";
    ASSERT_TRUE(files::Write(path, SampleVideo(kLargestPictureSide + 8, 16, 1)));
    EXPECT_THROW(VideoDecoder(path, {64, 64}), std::runtime_error);
}

/// Pictures whose headers lie in random ways, and whose bytes are damaged besides. `./dev soak` runs it with one
/// seed after another.
TEST(PicturesShaken, LyingHeadersCostNothingAndEndNothing) {
    const char* seed = std::getenv("PLUME_SEED");
    std::mt19937 dice(seed != nullptr ? static_cast<unsigned>(std::atol(seed)) : 1);
    const auto below = [&](uint32_t end) { return static_cast<uint32_t>(dice() % end); };
    const std::string originals[] = {SamplePicture(40, 30), SampleJpeg(40, 30), WebpHeader()};
    for (int round = 0; round < 60; ++round) {
        const std::string& original = originals[below(3)];
        // One side over the largest, the other anything a header can hold.
        uint32_t sides[] = {kLargestPictureSide + 1 + below(65535 - kLargestPictureSide), 1 + below(65535)};
        if (below(2) == 0) std::swap(sides[0], sides[1]);
        std::string file = Claiming(original, sides[0], sides[1]);
        // Past every size field, so that the lie stands.
        for (uint32_t flip = below(4); flip-- > 0;)
            file[30 + below(file.size() - 30)] ^= static_cast<char>(1 + below(255));
        const PeakMemory memory;
        EXPECT_FALSE(Bitmap::Decode(file)) << sides[0] << " × " << sides[1] << ", round " << round;
        EXPECT_LT(memory.RiseMegabytes(), 16) << sides[0] << " × " << sides[1] << ", round " << round;

        // Damage without a lie about the size is read or refused, and nothing larger than the header said comes out.
        std::string damaged = original;
        for (uint32_t flip = 1 + below(8); flip-- > 0;) {
            damaged[20 + below(damaged.size() - 20)] ^= static_cast<char>(1 + below(255));
        }
        if (const std::optional<Bitmap> read = Bitmap::Decode(damaged)) {
            EXPECT_LE(std::max(read->width, read->height), kLargestPictureSide);
        }
    }
    if (HasFailure()) std::printf("Repeat it with PLUME_SEED=%s\n", seed != nullptr ? seed : "1");
}

TEST(PatchPages, GrowAsTheyFillKeepingWhatTheyHandedOutAndShrinkWhenCleared) {
    // Four patches to a shelf of 13 rows: the page takes two shelves at 32 rows, four at 64, and no fifth.
    PatchPage page(64, 16, 64, false);
    const auto height = [&page] {
        Bitmap scratch;
        return page.Pixels(scratch).height;
    };
    std::vector<Rect> places;
    std::vector<int> heights;
    for (uint8_t shade = 1; shade < 30; ++shade) {
        Bitmap patch(10, 10);
        std::ranges::fill(patch.bytes, shade);
        const std::optional<Rect> place = page.Add(patch);
        if (!place) break;
        EXPECT_FALSE(page.IsFull());
        places.push_back(*place);
        heights.push_back(height());
        Bitmap scratch;
        const Bitmap& pixels = page.Pixels(scratch);
        for (size_t earlier = 0; earlier < places.size(); ++earlier) {
            const Rect& at = places[earlier];
            for (const Vec2 corner : {at.min, at.max - Vec2{1, 1}}) {
                ASSERT_EQ(pixels.At(static_cast<int>(corner.x), static_cast<int>(corner.y))[0], earlier + 1)
                    << "patch " << earlier << " after " << places.size();
            }
        }
    }
    EXPECT_EQ(places.size(), 16);
    EXPECT_TRUE(page.IsFull());
    EXPECT_EQ(heights, (std::vector<int>{16, 16, 16, 16, 32, 32, 32, 32, 64, 64, 64, 64, 64, 64, 64, 64}));
    EXPECT_EQ(places[4].min, (Vec2{3, 16}));

    Bitmap tall(10, 70);
    page.Clear();
    EXPECT_FALSE(page.IsFull());
    EXPECT_EQ(height(), 16);
    Bitmap scratch;
    EXPECT_TRUE(std::ranges::all_of(page.Pixels(scratch).bytes, [](uint8_t byte) { return byte == 0; }));
    EXPECT_EQ(page.Add(tall), std::nullopt) << "a patch taller than the largest page";
    EXPECT_TRUE(page.IsFull());
    EXPECT_EQ(height(), 16);
}

}  // namespace
TEST(PatchPages, TellWhichRowsChangedSinceAnyRevisionUntilTheyAreCleared) {
    PatchPage page(64, 64, 64, false);
    const int untouched = page.Revision();
    EXPECT_EQ(page.RowsChangedSince(untouched), RowSpan{});
    const Rect first = *page.Add(Bitmap(10, 10));
    const int afterFirst = page.Revision();
    const Rect second = *page.Add(Bitmap(10, 4));
    const Rect third = *page.Add(Bitmap(50, 12));  // a shelf of its own
    const auto rows = [](const Rect& from, const Rect& to) {
        return RowSpan{static_cast<int>(from.min.y), static_cast<int>(to.max.y)};
    };
    EXPECT_EQ(page.RowsChangedSince(untouched), rows(first, third));
    EXPECT_EQ(page.RowsChangedSince(afterFirst), rows(second, third));
    EXPECT_EQ(page.RowsChangedSince(page.Revision()), RowSpan{});

    const int beforeClearing = page.Revision();
    page.Clear();
    EXPECT_EQ(page.RowsChangedSince(beforeClearing), std::nullopt) << "every row may have changed";
    EXPECT_EQ(page.RowsChangedSince(page.Revision()), RowSpan{});
}

}  // namespace plume
