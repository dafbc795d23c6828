#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton.h"
#include "engine/core/scenes.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/preload.h"
#include "engine/platform/window.h"
#include "tests/support/app_test.h"
#include "widgets/kit.h"
#include "widgets/popup.h"

namespace plume {
namespace {

class Residency : public EngineTest {
protected:
    Renderer& GetRenderer() { return GetWindow().GetRenderer(); }
};

TEST_F(Residency, APageThatNothingDrawsIsLetGoAndComesBackTheSame) {
    Node& shown = ui::AddImage(Scene(), "button_green").Sized(320, 260).node();
    const Bitmap before = GetWindow().Screenshot();
    ASSERT_GT(GetRenderer().TextureBytes(), 0);

    shown.SetActive(false);
    DrawnFrames(60);
    EXPECT_GT(GetRenderer().TextureBytes(), 0) << "a moment out of sight keeps it";
    DrawnFrames(240);
    EXPECT_EQ(GetRenderer().TextureBytes(), 0) << "a few seconds let it go";

    shown.SetActive(true);
    EXPECT_EQ(GetWindow().Screenshot().bytes, before.bytes);
}

TEST_F(Residency, TheScenesPagesGoAsSoonAsAnotherSceneTakesItsPlace) {
    const Texture* left = FindSprite("cell_light")->texture;
    const Texture* shared = FindSprite("button_green")->texture;
    ASSERT_NE(left, shared);
    scenes::Register("Left", [](Node& scene) {
        ui::AddImage(scene, "cell_light").Sized(200, 200);
        ui::AddImage(scene, "button_green").Sized(320, 260);
    });
    scenes::Register("Taken", [](Node& scene) { ui::AddImage(scene, "button_green").Sized(320, 260); });
    scenes::Load("Left");
    DrawnFrames(2);
    ASSERT_GT(DrawnBytesOf(left), 0);
    const size_t sharedBytes = DrawnBytesOf(shared);

    scenes::Load("Taken");
    // Let go in the first frame of the new scene, and given back by the next.
    DrawnFrames(2);
    EXPECT_EQ(GetRenderer().TextureBytes(), sharedBytes) << "only the page that the new scene draws too is held";
}

TEST_F(Residency, OnlyAPageDrawnBelowHalfItsHeldSizeGetsMipmaps) {
    const Sprite& icon = *FindSprite("icon_201_7_1");
    const Texture* page = icon.texture;
    const auto image = ui::AddImage(Scene(), icon.name).Sized(icon.size.x, icon.size.y);
    GetWindow().Screenshot();
    DrawnFrames(2);
    const size_t plain = DrawnBytesOf(page);
    ASSERT_GT(plain, 0);

    image.Sized(icon.size.x / 3, icon.size.y / 3);
    const Bitmap sparkling = GetWindow().Screenshot();
    // Made in the background, and put on the card over a few frames.
    DrawnFrames(6);
    EXPECT_EQ(DrawnBytesOf(page), plain * 4 / 3) << "a third more for its mipmaps";
    // Sampled from them, the icon is smoothed, neither darkened nor lightened.
    const Bitmap smooth = GetWindow().Screenshot();
    EXPECT_NE(smooth.bytes, sparkling.bytes);
    const auto brightness = [](const Bitmap& shot) {
        double sum = 0;
        for (const uint8_t channel : shot.bytes) sum += channel;
        return sum / static_cast<double>(shot.bytes.size());
    };
    EXPECT_NEAR(brightness(smooth), brightness(sparkling), 0.5);
}

TEST_F(Residency, APageDrawnSmallWhileLastHeldComesBackInTheBackgroundWithItsMipmapsAndLooksTheSame) {
    const Sprite& icon = *FindSprite("icon_201_7_1");
    Node& shown = ui::AddImage(Scene(), icon.name).Sized(icon.size.x, icon.size.y).node();
    DrawnFrames(2);
    const size_t plain = DrawnBytesOf(icon.texture);
    shown.Sized(icon.size.x / 3, icon.size.y / 3);
    DrawnFrames(8);
    const size_t withMipmaps = DrawnBytesOf(icon.texture);
    ASSERT_EQ(withMipmaps, plain * 4 / 3);
    const Bitmap before = GetWindow().Screenshot();
    shown.SetActive(false);
    DrawnFrames(240);
    ASSERT_EQ(GetRenderer().TextureBytes(), 0);

    int frames = 0;
    for (; frames < 60 && !preload::Warm(shown); ++frames) DrawnFrames(1);
    EXPECT_GT(frames, 1) << "decoded in the background, and put on the card over frames";
    EXPECT_LT(frames, 60);
    DrawnFrames(4);
    shown.SetActive(true);
    EXPECT_EQ(GetWindow().Screenshot().bytes, before.bytes);
    EXPECT_EQ(DrawnBytesOf(icon.texture), withMipmaps) << "its mipmaps came with it";

    // It comes back as the visit before it left: the one that drew it small, then one that draws it only at its size.
    shown.Sized(icon.size.x, icon.size.y);
    for (const size_t held : {withMipmaps, plain}) {
        DrawnFrames(2);
        shown.SetActive(false);
        DrawnFrames(240);
        shown.SetActive(true);
        for (frames = 0; frames < 60 && !preload::Warm(shown); ++frames) DrawnFrames(1);
        DrawnFrames(4);
        EXPECT_EQ(DrawnBytesOf(icon.texture), held);
    }
}

TEST_F(Residency, APageShownLargerThanItIsHeldIsMadeFinerInTheBackgroundAndCoarserAgainOnceItIsNot) {
    // Held at half its size where the screen is half the canvas.
    const Sprite& medallion = *GetSprite("medallion_chef");
    const Texture* page = medallion.texture;
    Node& shown = ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x, medallion.size.y).node();
    GetWindow().Screenshot();
    DrawnFrames(2);
    const size_t half = DrawnBytesOf(page);
    ASSERT_GT(half, 0);

    // An animation that overshoots for a moment is not worth a page four times the size.
    shown.Sized(medallion.size.x * 1.5f, medallion.size.y * 1.5f);
    DrawnFrames(10);
    shown.Sized(medallion.size.x, medallion.size.y);
    DrawnFrames(40);
    ASSERT_EQ(DrawnBytesOf(page), half);

    shown.Sized(medallion.size.x * 1.5f, medallion.size.y * 1.5f);
    const Bitmap coarse = GetWindow().Screenshot();
    int frames = 1;
    bool isAlwaysDrawn = true;
    for (; frames < 90 && DrawnBytesOf(page) != half * 4; ++frames) {
        DrawnFrames(1);
        isAlwaysDrawn = isAlwaysDrawn && DrawnBytesOf(page) > 0 && preload::Warm(shown);
    }
    EXPECT_GE(frames, 30) << "only once it has been shown larger for half a second";
    EXPECT_LT(frames, 90) << "made whole";
    EXPECT_TRUE(isAlwaysDrawn) << "drawn as it was held, and counted as on the card, until the finer page was there";
    EXPECT_NE(GetWindow().Screenshot().bytes, coarse.bytes) << "and drawn from it";

    shown.Sized(medallion.size.x, medallion.size.y);
    DrawnFrames(200);
    EXPECT_EQ(DrawnBytesOf(page), half) << "back at the screen's own detail, once nothing has shown it larger";
}

TEST_F(Residency, OnlyWhatShowsItsPictureInProportionAsksForAFinerPage) {
    // Each drawn at twice its height, on a page held at half its size.
    struct Case {
        const char* sprite;
        float widthTimes;
        bool isMadeFiner;
    };
    const Case cases[] = {
        {"button_green", 5, false},  // a sliced panel: its corners keep their size, the rest stretches
        {"button_round", 6, false},  // a picture stretched to fill, more one way than the other
        {"pill_counter", 4, true},   // a capsule: its round ends grow with its thickness
        {"button_round", 2, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.sprite << " " << each.widthTimes);
        const Sprite& sprite = *GetSprite(each.sprite);
        Node& shown =
            ui::AddImage(Scene(), sprite.name).Sized(sprite.size.x * each.widthTimes, sprite.size.y * 2).node();
        shown.Get<Image>()->fit = Image::Fit::Stretch;
        GetWindow().Screenshot();
        DrawnFrames(2);
        Bitmap scratch;
        const Bitmap& whole = sprite.texture->Pixels(scratch);
        const size_t half = size_t{4} * static_cast<size_t>(whole.width / 2) * static_cast<size_t>(whole.height / 2);
        ASSERT_EQ(DrawnBytesOf(sprite.texture), half);
        DrawnFrames(60);
        EXPECT_EQ(DrawnBytesOf(sprite.texture), each.isMadeFiner ? half * 4 : half);
        shown.Destroy();
        DrawnFrames(240);
    }
}

/// The frame in which a page is first drawn small, about when it has been shown larger long enough to be made finer.
class SmallWhileLarger : public Residency, public testing::WithParamInterface<int> {};

TEST_P(SmallWhileLarger, APageDrawnSmallAsItIsShownLargerIsMadeFinerWithoutHoldingUpOtherPages) {
    const Sprite& medallion = *GetSprite("medallion_chef");
    Node& large = ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x, medallion.size.y).node();
    GetWindow().Screenshot();
    DrawnFrames(2);
    const size_t half = DrawnBytesOf(medallion.texture);
    large.Sized(medallion.size.x * 1.5f, medallion.size.y * 1.5f);
    DrawnFrames(GetParam());
    ui::AddImage(Scene(), medallion.name).Sized(medallion.size.x / 3, medallion.size.y / 3);
    int waited = 0;
    for (; waited < 60 && DrawnBytesOf(medallion.texture) != half * 4 * 4 / 3; ++waited) DrawnFrames(1);
    EXPECT_LT(waited, 60) << "made whole, with its mipmaps";
    const Texture* other = FindSprite("icon_201_7_1")->texture;
    for (waited = 0; waited < 30 && !GetRenderer().Warm(*other); ++waited) DrawnFrames(1);
    EXPECT_LT(waited, 30) << "another page is decoded meanwhile";
}

INSTANTIATE_TEST_SUITE_P(Frames, SmallWhileLarger, testing::Range(26, 33));

TEST_F(Residency, GreyCopiesHaveMipmapsBeforeAnythingDrawsThemSmall) {
    const Sprite& icon = *FindSprite("icon_201_7_1");
    ui::AddImage(Scene(), icon.name).Sized(icon.size.x, icon.size.y).node().grey = true;
    GetWindow().Screenshot();
    DrawnFrames(2);
    const std::vector<Renderer::TextureUse> drawn = GetRenderer().DrawnTextures();
    ASSERT_EQ(drawn.size(), 1U) << "a grey icon draws from the page of grey copies alone";
    ASSERT_NE(drawn.front().texture, icon.texture);
    // A panel that opens with its greyed icons drawn small must not wait for them on its first frame.
    EXPECT_EQ(drawn.front().bytes, size_t{2048} * 256 * 4 * 4 / 3) << "the page at its first height, with its copies";

    // Enough more for the page to grow, which must not cost the frame that it grows in its mipmaps.
    const Texture* page = drawn.front().texture;
    for (int chain = 1; chain <= 9; ++chain) {
        for (int level = 1; level <= 10; ++level) {
            const std::string name = "icon_" + std::to_string(chain) + "_1_" + std::to_string(level);
            if (FindSprite(name) != nullptr) ui::AddImage(Scene(), name).Sized(40, 40).node().grey = true;
        }
    }
    GetWindow().Screenshot();
    Bitmap scratch;
    const Bitmap& grown = page->Pixels(scratch);
    ASSERT_GT(grown.height, 256);
    EXPECT_EQ(DrawnBytesOf(page), grown.bytes.size() * 4 / 3);
    DrawnFrames(4);
    EXPECT_EQ(GetRenderer().TextureBytes(), DrawnBytesOf(page))
        << "the icons' pages, only read for the copies, are let go";
}

TEST_F(Residency, UnderTheLoadingOverlayAGreyIconWaitsForItsPageInTheBackground) {
    const Texture* page = FindSprite("icon_201_7_1")->texture;
    DrawnFrames(1);
    preload::CoverWith(Scene().AddChild("Overlay"));
    ui::AddImage(Scene(), "icon_201_7_1").Sized(200, 200).node().grey = true;
    DrawnFrames(1);
    EXPECT_FALSE(preload::IsCoveredSceneDrawn()) << "its page is not read in the frame";
    EXPECT_FALSE(GetRenderer().Warm(*page)) << "nor put on the card";
    int frames = 1;
    for (; frames < 60 && !preload::IsCoveredSceneDrawn(); ++frames) DrawnFrames(1);
    EXPECT_LT(frames, 60) << "decoded in the background, and then greyed";
    preload::Uncover();
    DrawnFrames(1);
    const std::vector<Renderer::TextureUse> drawn = GetRenderer().DrawnTextures();
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_NE(drawn.front().texture, page) << "drawn from its grey copy";
}

TEST_F(Residency, WhatMayComeIntoViewInAMomentIsKeptReadyThoughNotDrawn) {
    // A figure that turns its back hides its face; an icon just beyond the edge of the screen may scroll into it.
    auto& chef = Scene().AddChild("Chef").At(0, -200).Add<Skeleton>("chef", "walk_back");
    const Sprite& icon = *FindSprite("icon_201_7_1");
    ui::AddImage(Scene(), icon.name).Sized(200, 200).At(540 + 100 + 150, 0);
    const Texture* face = FindSprite("face_calm")->texture;
    ASSERT_NE(face, FindSprite("chef_body")->texture);
    DrawnFrames(300);
    for (const Texture* page : {face, icon.texture}) {
        EXPECT_EQ(DrawnBytesOf(page), 0) << "not drawn";
        EXPECT_TRUE(GetRenderer().Warm(*page)) << "but on the card, long after unseen pages are let go";
    }

    ui::AddImage(Scene(), "mini_cow").Sized(200, 200).At(540 + 100 + 400, 0);
    DrawnFrames(10);
    EXPECT_FALSE(GetRenderer().Warm(*FindSprite("mini_cow")->texture)) << "what lies farther is not";

    chef.node().At(5000, -200);
    DrawnFrames(300);
    EXPECT_FALSE(GetRenderer().Warm(*face)) << "nor the hidden face of a figure far off";
}

TEST_F(Residency, AGreyIconIsGreyedOnlyOnceItComesNearTheScreen) {
    DrawnFrames(1);
    Node& icon = ui::AddImage(Scene(), "icon_201_7_1").Sized(200, 200).At(5000, 0).node();
    icon.grey = true;
    DrawnFrames(1);
    EXPECT_EQ(GetRenderer().TextureBytes(), 0) << "nothing is read for what lies far off";

    icon.At(540 + 100 + 150, 0);
    DrawnFrames(30);
    ASSERT_EQ(GetRenderer().DrawnTextures().size(), 0U);
    EXPECT_EQ(GetRenderer().TextureBytes(), 0) << "its page, read for the copy, is not kept for it";

    icon.At(0, 0);
    DrawnFrames(1);
    EXPECT_EQ(GetRenderer().TextureBytes(), size_t{2048} * 256 * 4)
        << "it comes into view greyed, from a copy made before: its page is not read in that frame";
}

TEST_F(Residency, APopUpWaitsUnseenForItsPagesToBeDecodedInTheBackground) {
    const Texture* page = FindSprite("icon_201_7_1")->texture;
    DrawnFrames(1);
    ui::Popup& popup = ui::AddPopup(Scene(), "Gift", {.title = "Gift"});
    ui::AddImage(*popup.body, "icon_201_7_1").Sized(200, 200);
    std::vector<float> shown;
    bool wasDrawnBeforeItCame = false;
    for (int frame = 0; frame < 12; ++frame) {
        DrawnFrames(1);
        shown.push_back(popup.frame->alpha);
        if (popup.frame->alpha > 0 && DrawnBytesOf(page) == 0) wasDrawnBeforeItCame = true;
    }
    EXPECT_EQ(shown.front(), 0) << "unseen while its page is decoded";
    EXPECT_GT(shown.back(), 0) << "then it springs up";
    EXPECT_FALSE(wasDrawnBeforeItCame) << "no frame shows it without its picture";
}

TEST_F(Residency, ParticlesCountAmongThePicturesThatAScreenWaitsFor) {
    Node& snow = Scene().AddChild("Snow");
    snow.Add<ParticleEffect>(ParticleOptions{.sprite = "icon_201_7_1"});
    EXPECT_EQ(preload::PagesOf(snow), std::vector{FindSprite("icon_201_7_1")->texture});
}

TEST_F(Residency, APictureAskedForAndGoneBeforeTheNextFrameIsPassedOver) {
    DrawnFrames(1);
    Node& holder = Scene().AddChild("Holder");
    auto& image = holder.Add<Image>();
    image.SetPicture(std::make_shared<Picture>(Bitmap(64, 64)));
    EXPECT_FALSE(preload::Warm(holder)) << "a picture not yet on the card is asked for";
    image.SetPicture(nullptr);
    DrawnFrames(2);
    EXPECT_EQ(GetRenderer().TextureBytes(), 0);
}

TEST_F(Residency, WhatScreensDrawApartLiesOnPagesApart) {
    // Each pair is drawn by different screens, or by one screen at different times.
    const std::vector<std::pair<std::string, std::string>> apart{
        {"button_blue", "ribbon"},         // the bars, and a pop-up's title
        {"customer_1_head", "chef_head"},  // above the board, and in the restaurant
        {"icon_Coin", "icon_1_1_1"},       // small in every bar, and in a cell of the board
        {"1_112_0", "1_112_1"},            // a shabby look, and a skin
        {"1_112_1", "2_201_1"},            // the two restaurants
        {"level_112", "level_101"},        // the level panel at two levels
    };
    for (const auto& [one, other] : apart) {
        EXPECT_NE(GetSprite(one)->texture, GetSprite(other)->texture) << one << " and " << other;
    }

    const Sprite& picture = *GetSprite("level_112");
    Bitmap scratch;
    const Bitmap& page = picture.texture->Pixels(scratch);
    EXPECT_LE(page.width, picture.pixels.Size().x + 16) << "a picture drawn alone is a texture as large as itself";
    EXPECT_LE(page.height, picture.pixels.Size().y + 16);
}

TEST_F(Residency, SpritesTwiceAsFineAsTheirNeighboursLieOnPagesOfTheirOwn) {
    // Apart, the finer page is held at half its size where the screen is half the canvas, and the coarser one whole.
    const std::vector<std::pair<std::string, std::string>> apart{
        {"medallion_chef", "curtain"},  // the loading overlay's medallion, and its coarse curtains
        {"mini_cow", "mini_meadow"},    // a card's picture, and the meadow behind the cards
    };
    // Together, where the screen shows the finer one larger than its size: the restaurant's camera comes near the
    // furniture, an item's cover is lifted with it, and a time skip blows its clock up.
    const std::vector<std::pair<std::string, std::string>> together{
        {"1_113_0", "1_102_0_b"},  // a table, and the shade on the wall
        {"status_bubble", "board_wood"},
        {"clock_face", "board_wood"},
    };
    for (const auto& [fine, coarse] : apart) {
        EXPECT_NE(GetSprite(fine)->texture, GetSprite(coarse)->texture) << fine << " and " << coarse;
    }
    for (const auto& [fine, coarse] : together) {
        EXPECT_EQ(GetSprite(fine)->texture, GetSprite(coarse)->texture) << fine << " and " << coarse;
    }

    const Sprite& medallion = *GetSprite("medallion_chef");
    const Sprite& curtain = *GetSprite("curtain");
    for (const Sprite* sprite : {&medallion, &curtain})
        ui::AddImage(Scene(), sprite->name).Sized(sprite->size.x, sprite->size.y);
    GetWindow().Screenshot();
    DrawnFrames(2);
    const auto bytesWhole = [](const Sprite& sprite) {
        Bitmap scratch;
        const Bitmap& page = sprite.texture->Pixels(scratch);
        return size_t{4} * static_cast<size_t>(page.width) * static_cast<size_t>(page.height);
    };
    EXPECT_EQ(DrawnBytesOf(medallion.texture), bytesWhole(medallion) / 4);
    EXPECT_EQ(DrawnBytesOf(curtain.texture), bytesWhole(curtain));
}

}  // namespace
}  // namespace plume
