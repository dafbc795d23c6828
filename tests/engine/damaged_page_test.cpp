#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/screen/game_play_controller.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/preload.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/bytes.h"
#include "tests/support/game/board_test.h"
#include "tests/support/game/restaurant.h"
#include "widgets/kit.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

/// Items of the board, which it draws in its cells and in the orders above them: one of the page that is damaged, and
/// one of another page.
const std::string kSpriteOnPage = "icon_7_1_2";
const std::string kSpriteBeside = "icon_204_4_3";

/// The file of the page that holds a sprite, as the atlases' indexes say.
std::string PageFileOf(const std::string& sprite) {
    using nlohmann::json;
    for (const json& atlas : json::parse(assets::Read("assets/atlases.json").value())) {
        const json index = json::parse(assets::Read("assets/atlases/" + atlas.get<std::string>() + ".json").value());
        for (const json& entry : index.at("sprites")) {
            if (entry.at("name") == sprite) return index.at("pages").at(entry.at("page").get<size_t>());
        }
    }
    throw std::runtime_error("no atlas holds " + sprite);
}

uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1)));
    }
    return ~crc;
}

/// A copy of the game's files, each a link to the real one, so that one of them can be damaged without harm to the
/// files that other tests read. The game reads from it while it lives.
class FileCopy : public TemporaryFolder {
public:
    explicit FileCopy(std::string page) : page_(std::move(page)) {
        fs::create_directory_symlink(fs::canonical(assets::Path("resources")), Path() + "/resources");
        const fs::path baked = fs::canonical(assets::Path("assets"));
        for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
            const fs::path copy = Path() / ("assets" / entry.path().filename());
            fs::create_directories(copy.parent_path());
            if (entry.path().filename() != "atlases") {
                fs::create_symlink(entry.path(), copy);
                continue;
            }
            fs::create_directory(copy);
            for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
                fs::create_symlink(file.path(), copy / file.path().filename());
            }
        }
        original_ = files::Read((baked / "atlases" / page_).string()).value();
        assets::UseFolder(Path());
    }
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;
    ~FileCopy() { assets::UseFolder(""); }

    const std::string& Page() const { return page_; }
    const std::string& Original() const { return original_; }
    /// Puts these bytes in the page's place; nothing leaves it missing.
    void Plant(const std::optional<std::string>& bytes) const {
        const fs::path page = fs::path(Path()) / "assets/atlases" / page_;
        fs::remove(page);
        if (bytes) {
            ASSERT_TRUE(files::Write(page.string(), *bytes));
        }
    }

private:
    std::string page_;
    std::string original_;
};

struct Damage {
    const char* name;
    std::optional<std::string> (*bytes)(std::string original);
};

const Damage kDamages[] = {
    {"missing", [](std::string /*original*/) -> std::optional<std::string> { return std::nullopt; }},
    {"cut short",
     [](std::string original) -> std::optional<std::string> { return original.substr(0, original.size() / 3); }},
    {"scrambled in the middle",
     [](std::string original) -> std::optional<std::string> {
         for (size_t i = original.size() / 2; i < original.size() / 2 + 4096; ++i) original[i] ^= 0x5A;
         return original;
     }},
    {"claiming 30000 × 30000",
     [](std::string original) -> std::optional<std::string> {
         // A header that is sound in every other way, its checksum included.
         PutBigEndian(original, 16, 30000);
         PutBigEndian(original, 20, 30000);
         PutBigEndian(original, 29, Crc(std::string_view(original).substr(12, 17)));
         return original;
     }},
};

class DamagedPage : public BoardTest {
protected:
    DamagedPage() : launch_(options) {}
    ~DamagedPage() override { Kill(); }

    /// The board in the same moment of every run: items of the page and of its neighbour, in cells and in orders.
    void PlayTheBoard() {
        options = launch_;
        options.dataFolder = data_.emplace_back(std::make_unique<plume::TemporaryFolder>())->Path();
        PlayBoard(9, {{"4_1", "7_1_2"}, {"4_2", "7_1_2"}, {"4_3", "1_2_5"}, {"5_2", "204_4_3"}, {"5_3", "3_1_3"}});
        KeepOffersQuiet();
        PaintedSeconds(1);
    }

    /// Frames as a phone draws them, each painted on the screen.
    void PaintedSeconds(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Frames(1);
            GetWindow().Draw();
        }
    }

    /// Switches scenes, and stays there long enough for what the other one drew alone to be let go.
    void GoTo(const std::string& scene) {
        SceneController::Instance().LoadScene(scene, true, true);
        WaitForScene();
        ASSERT_EQ(scenes::ActiveName(), scene);
        PaintedSeconds(scene == "Merge" ? 0.5 : 3.5);
    }

    /// What the card holds for the page of that sprite, when the last frame drew from it; nothing otherwise.
    std::optional<size_t> HeldFor(const std::string& sprite) {
        const size_t bytes = DrawnBytesOf(GetSprite(sprite)->texture);
        return bytes > 0 ? std::optional(bytes) : std::nullopt;
    }

    /// Whether making every image of the page clear leaves the screen as it is.
    bool DrawsNothingFromPage() {
        std::vector<std::pair<Image*, float>> hidden;
        for (const Seen& seen : See()) {
            Image* image = seen.node ? seen.node->Get<Image>() : nullptr;
            if (image == nullptr || image->GetSprite() == nullptr) continue;
            if (image->GetSprite()->texture != GetSprite(kSpriteOnPage)->texture) continue;
            hidden.emplace_back(image, image->tint.a);
        }
        EXPECT_FALSE(hidden.empty());
        const Bitmap shown = GetWindow().Screenshot();
        for (const auto& [image, opacity] : hidden) image->tint.a = 0;
        const Bitmap clear = GetWindow().Screenshot();
        for (const auto& [image, opacity] : hidden) image->tint.a = opacity;
        return shown.bytes == clear.bytes;
    }

    /// Where the last frame drew from the page, in screen pixels.
    std::vector<Rect> DrawnFromPage() {
        std::vector<Rect> areas;
        for (const Renderer::DrawCall& call : GetWindow().GetRenderer().DrawCalls()) {
            if (call.batch->texture != GetSprite(kSpriteOnPage)->texture) continue;
            for (const Rect& shape : call.batch->shapeBounds) areas.push_back(shape.Grown(1));
        }
        return areas;
    }

    FileCopy copy_{PageFileOf(kSpriteOnPage)};

private:
    AppOptions launch_;
    std::vector<std::unique_ptr<plume::TemporaryFolder>> data_;
};

TEST_F(DamagedPage, DrawsAsNothingOnceReportedWhileTheRestOfTheScreenStays) {
    PlayTheBoard();
    const Bitmap whole = GetWindow().Screenshot();
    const std::vector<Rect> page = DrawnFromPage();
    ASSERT_FALSE(page.empty()) << "the board draws from " << copy_.Page();
    ASSERT_NE(GetSprite(kSpriteBeside)->texture, GetSprite(kSpriteOnPage)->texture);
    ASSERT_TRUE(HeldFor(kSpriteBeside)) << "and from another page";
    Kill();

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        copy_.Plant(damage.bytes(copy_.Original()));
        PlayTheBoard();
        const Bitmap shot = GetWindow().Screenshot();
        ASSERT_EQ(shot.bytes.size(), whole.bytes.size());
        int lost = 0;
        int outside = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (std::equal(shot.At(x, y), shot.At(x, y) + 3, whole.At(x, y))) continue;
                const Vec2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const bool isOnPage = std::ranges::any_of(page, [&](const Rect& area) { return area.Contains(pixel); });
                ++(isOnPage ? lost : outside);
            }
        }
        EXPECT_GT(lost, 0) << "the page's items are not drawn";
        EXPECT_EQ(outside, 0) << "pixels that do not come from the page changed";
        EXPECT_LE(HeldFor(kSpriteOnPage).value_or(0), 16U) << "the card holds next to nothing for it";
        EXPECT_TRUE(DrawsNothingFromPage());

        // It plays on, and the page is reported once, though it is let go and read again on each visit.
        PaintedSeconds(2);
        Drag({"4_1", "4_2"});
        PaintedSeconds(1);
        EXPECT_EQ(IdAt("4_2"), "7_1_3");
        GoTo("Decoration");
        EXPECT_FALSE(HeldFor(kSpriteOnPage)) << "the restaurant does not draw the board's items";
        GoTo("Merge");
        const std::vector<std::string> defects = TakeDefects();
        ASSERT_EQ(defects.size(), 1U) << testing::PrintToString(defects);
        EXPECT_EQ(defects.front(), "missing atlas page \"" + copy_.Page() + "\"");

        // Mended while the restaurant is shown, the page is whole again on the board's next visit.
        GoTo("Decoration");
        copy_.Plant(copy_.Original());
        GoTo("Merge");
        EXPECT_GT(HeldFor(kSpriteOnPage).value_or(0), size_t{1} << 20);
        EXPECT_TRUE(TakeDefects().empty());
        Kill();
    }
}

TEST_F(DamagedPage, AnAtlasIndexCutShortIsReportedAndTheBoardPlaysOnWithoutItsSprites) {
    const std::string atlas = copy_.Page().substr(0, copy_.Page().rfind('_'));
    const fs::path index = fs::path(copy_.Path()) / "assets/atlases" / (atlas + ".json");
    const std::string whole = files::Read(index.string()).value();
    fs::remove(index);
    ASSERT_TRUE(files::Write(index.string(), whole.substr(0, whole.size() / 2)));

    PlayTheBoard();
    PaintedSeconds(1);
    EXPECT_EQ(scenes::ActiveName(), "Merge");
    EXPECT_EQ(FindSprite(kSpriteOnPage), nullptr);
    EXPECT_NE(FindSprite("button_green"), nullptr) << "the other atlases are read as ever";
    const std::vector<std::string> defects = TakeDefects();
    EXPECT_TRUE(std::ranges::any_of(defects, [&](const std::string& defect) {
        return defect.starts_with("the atlas \"" + atlas + "\" cannot be read");
    })) << testing::PrintToString(defects);
    Drag({"4_1", "4_2"});
    PaintedSeconds(1);
    EXPECT_EQ(IdAt("4_2"), "7_1_3");
}

class DamagedWhileHeld : public EngineTest {};
using DamagedBeforeRead = DamagedWhileHeld;

TEST_F(DamagedBeforeRead, APageDrawnSmallIsNotWaitedForNorReadAgainWhileItIsDrawn) {
    const Sprite& medallion = *GetSprite("medallion_chef");
    const FileCopy copy(PageFileOf(medallion.name));
    const auto drawSmall = [&] {
        ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x / 3, medallion.size.y / 3);
    };
    // Read in the background below the overlay, or at once in a frame that shows it.
    for (const bool isReadAtOnce : {false, true}) {
        SCOPED_TRACE(isReadAtOnce ? "read at once" : "read in the background");
        copy.Plant(copy.Original().substr(0, copy.Original().size() / 3));
        if (isReadAtOnce) {
            drawSmall();
            DrawnFrames(1);
        }
        // Drawn at a third of its size below the overlay, it would want mipmaps, and those would read the file
        // again: the overlay lifts as soon as the page is there to draw as nothing.
        Node& overlay = Scene().AddChild("Overlay");
        preload::CoverWith(overlay);
        drawSmall();
        int frames = 0;
        for (DrawnFrames(1); frames < 60 && DrawnBytesOf(medallion.texture) == 0; ++frames) DrawnFrames(1);
        EXPECT_LT(frames, 60);
        EXPECT_TRUE(preload::IsCoveredSceneDrawn()) << "lifted on the frame that first draws it";
        preload::Uncover();
        overlay.Destroy();
        DrawnFrames(30);
        EXPECT_LE(DrawnBytesOf(medallion.texture), 16U) << "it is drawn as nothing";

        // Mended while it is still drawn, it stays as it was read until it is let go and drawn again.
        copy.Plant(copy.Original());
        DrawnFrames(120);
        EXPECT_LE(DrawnBytesOf(medallion.texture), 16U) << "its file is not read again in every frame";
        Scene().DestroyChildren();
        DrawnFrames(240);
    }
    const std::vector<std::string> defects = TakeDefects();
    ASSERT_EQ(defects.size(), 1U) << testing::PrintToString(defects);
    EXPECT_EQ(defects.front(), "missing atlas page \"" + copy.Page() + "\"");
}

TEST_F(DamagedWhileHeld, APageHeldFinerWhenItsFileGoesStaysSoAndIsNotWaitedForAgain) {
    const Sprite& medallion = *GetSprite("medallion_chef");
    const FileCopy copy(PageFileOf(medallion.name));
    Node& shown = ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x, medallion.size.y).node();
    GetWindow().Screenshot();
    DrawnFrames(2);
    const size_t half = DrawnBytesOf(medallion.texture);
    shown.Sized(medallion.size.x * 1.5f, medallion.size.y * 1.5f);
    DrawnFrames(90);
    ASSERT_EQ(DrawnBytesOf(medallion.texture), half * 4) << "made finer while it is shown larger";

    // Shown at its size again, it would be made coarser, but its file is gone.
    copy.Plant(std::nullopt);
    shown.Sized(medallion.size.x, medallion.size.y);
    DrawnFrames(200);
    EXPECT_EQ(DrawnBytesOf(medallion.texture), half * 4) << "it is drawn as it is held";

    // Drawn small below the overlay, it is not waited for: the mipmaps that cannot be made never come.
    preload::CoverWith(Scene().AddChild("Overlay"));
    ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x / 3, medallion.size.y / 3);
    DrawnFrames(1);
    int frames = 0;
    for (; frames < 60 && !preload::IsCoveredSceneDrawn(); ++frames) DrawnFrames(1);
    EXPECT_LT(frames, 60);
    preload::Uncover();
}

}  // namespace
}  // namespace plume
