/*
 * Draws small scenes and checks the result: colours in screenshots, draw calls, wrapped lines, and
 * the texture pages in memory and on the card. What the renderer reports describes what was drawn
 * last, so each test takes a screenshot or calls Draw before it asks. The tests of growing pages
 * first record a state, then add letters or icons, and compare again.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/graphics/atlas.h"
#include "engine/platform/window.h"
#include "engine/text/glyphs.h"
#include "tests/support/app_test.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Drawing : public EngineTest {
protected:
    // Takes a fresh screenshot on every call, so it also draws the scene as it now stands. The
    // canvas point is turned into screen pixels and cut to whole ones; opacity is left out of the
    // result.
    std::array<int, 3> ColourAt(Vec2 canvasPoint) {
        const Bitmap shot = GetWindow().Screenshot();
        const Vec2 pixel = screen::ToPixels(canvasPoint);
        const uint8_t* colour = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return {colour[0], colour[1], colour[2]};
    }

    // Splits the laid-out characters wherever the pen's height changes. The starting baseline
    // matches no real one, so the first character opens a line before anything is appended to it.
    // Characters beyond ASCII each become one '#', which lets a test count them.
    static std::vector<std::string> LinesOf(Label& label) {
        std::vector<std::string> lines;
        float baseline = 1e9;
        for (const TextLayout::Character& character : label.Layout().Characters()) {
            if (std::exchange(baseline, character.pen.y) != character.pen.y) lines.emplace_back();
            lines.back() += character.code < 128 ? static_cast<char>(character.code) : '#';
        }
        return lines;
    }
};

TEST_F(Drawing, PixelsFollowOrderClipOpacityFillAndGrey) {
    using testing::AllOf;
    using testing::Ge;
    using testing::Le;
    // Black behind everything makes whatever is clipped or not filled read as 0, 0, 0.
    ui::AddFill(Scene(), kBlack);
    Node& window = Scene().AddChild("Window").Sized(200, 200).At(0, 600);
    window.clipsChildren = true;
    window.alpha = 0.5f;
    // Reaches 300 to each side, but the window shows only 100 of it: the point 150 to the right
    // stays black, while the centre is red at half opacity, about 127 of 255.
    ui::AddFill(window, {1, 0, 0}).Sized(600);
    const auto sweep = ui::AddImage(Scene(), "disc").Sized(400).Tinted({0, 0, 1});
    sweep->fill = Image::Fill::Radial;
    // A quarter of the disc: of two points equally far from its centre, both well within its
    // radius of 200, only the one at 80, 80 is covered.
    sweep->fillAmount = 0.25f;
    ui::AddImage(Scene(), "button_green").At(0, -600).node().grey = true;

    EXPECT_THAT(ColourAt({0, 600}), ElementsAre(AllOf(Ge(126), Le(129)), 0, 0));
    EXPECT_THAT(ColourAt({150, 600}), ElementsAre(0, 0, 0));
    EXPECT_THAT(ColourAt({80, 80}), ElementsAre(0, 0, 255));
    EXPECT_THAT(ColourAt({-80, 80}), ElementsAre(0, 0, 0));
    const auto [red, green, blue] = ColourAt({0, -600});
    // Equal channels show that the green is gone, and the lower bound that the button was drawn at
    // all.
    EXPECT_TRUE(red > 80 && red == green && green == blue);
}

TEST_F(Drawing, APageIsHeldAtTheDetailThatTheScreenShows) {
    ui::AddImage(Scene(), "button_green").Sized(320, 260);
    const auto [red, green, blue] = ColourAt({0, 0});
    EXPECT_GT(green, red + 40);
    EXPECT_GT(green, blue + 40);

    // At 540 × 960 the interface's page has two texture pixels for each pixel of the screen, and its finest level
    // would never be seen: the card holds no more than a page of half its size, with that page's mipmaps.
    const Texture* page = FindSprite("button_green")->texture;
    Bitmap scratch;
    const size_t fullSize = page->Pixels(scratch).bytes.size();
    const std::vector<Renderer::TextureUse> drawn = GetWindow().GetRenderer().DrawnTextures();
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].texture, page);
    // Half the width and height is a quarter of the bytes, and a chain of mipmaps adds a third: a
    // page of 12 MB may take 3 MB and then 4 MB in all.
    EXPECT_LE(drawn[0].bytes, fullSize / 4 * 4 / 3);
}

TEST_F(Drawing, ShapesShareADrawCallUnlessSomethingLiesBetweenThem) {
    for (int i = 0; i < 4; ++i) {
        ui::AddLabel(ui::AddImage(Scene(), "card").At(static_cast<float>(200 * i - 300), 0), "Hi");
    }
    GetWindow().Draw();
    // One call for the four cards and one for their labels, although cards and labels were added
    // in turn.
    EXPECT_EQ(GetWindow().GetRenderer().DrawCalls().size(), 2);
    // This card covers the first label, so joining the other cards' call would put it beneath that
    // text; it needs a third call.
    ui::AddImage(Scene(), "card").At(-300, 0);
    GetWindow().Draw();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCalls().size(), 3);
}

TEST_F(Drawing, TextWrapsAndShrinksToStayInItsBox) {
    Label& words = *ui::AddLabel(Scene(), "two <color=#FF0000>ripe</color> melons", ui::kBody, {200, 200});
    // The tags leave no characters behind, and the space at the break stays on the first line.
    // Character 4 is therefore the "r" of "ripe", the first one in red.
    EXPECT_THAT(LinesOf(words), ElementsAre("two ripe ", "melons"));
    EXPECT_EQ(words.Layout().FontSize(), 40);
    EXPECT_EQ(words.Layout().Characters()[4].color, (Color{1, 0, 0}));

    Label& unspaced = *ui::AddLabel(Scene(), "料理を作って、届けよう", ui::kBody, {245, 200});
    // The comma is the seventh of eleven characters. Six fit on a line, but breaking there would
    // put the comma first on the next, so the character before it moves down too, leaving five and
    // six.
    EXPECT_THAT(LinesOf(unspaced), ElementsAre("#####", "######")) << "a comma never starts a line";

    Label& longWord = *ui::AddLabel(Scene(), "Geschenkgutschein", ui::kBody, {250, 200});
    EXPECT_THAT(LinesOf(longWord), ElementsAre("Geschenkgutschein"));
    // A single word has no place to break, so it must shrink to the box's width; half a unit is
    // allowed for rounding.
    EXPECT_LE(longWord.Layout().Extent().x, 250.5f);
}

TEST_F(Drawing, TextAndGreyCopiesLookTheSameAfterTheirPagesHaveGrown) {
    ui::AddLabel(Scene(), "Fresh melons", ui::kBody, {500, 100}).At(0, 300);
    ui::AddImage(Scene(), "button_green").At(0, -300).node().grey = true;
    GetWindow().Screenshot();
    const Bitmap before = GetWindow().Screenshot();
    const Texture* letters = glyphs::Solid().texture;
    const Texture* greys = nullptr;
    for (const Renderer::TextureUse& use : GetWindow().GetRenderer().DrawnTextures()) {
        // Of the pages drawn, the one that is not the letters' and has a revision other than 0 is
        // taken to hold the grey copies.
        if (use.texture != letters && use.texture->Revision() != 0) greys = use.texture;
    }
    ASSERT_NE(greys, nullptr);
    const auto height = [](const Texture* page) {
        Bitmap scratch;
        return page->Pixels(scratch).height;
    };
    const int letterRows = height(letters);
    const int greyRows = height(greys);

    // 58 characters at a large size, enough to make the letters' page grow.
    for (char32_t character = U'A'; character <= U'z'; ++character) {
        glyphs::Rendered(FontWeight::Black, character, 150, 0.05f);
    }
    Node& icons = Scene().AddChild("Icons");
    for (int chain = 1; chain <= 9 && icons.ChildCount() < 40; ++chain) {
        for (int level = 1; level <= 10; ++level) {
            const std::string name = "icon_" + std::to_string(chain) + "_1_" + std::to_string(level);
            // The name is looked up first because adding an image of an unknown sprite reports a
            // defect. The count is checked only between chains, so there may be more than 40
            // icons.
            if (FindSprite(name) != nullptr) ui::AddImage(icons, name).Sized(50, 50).node().grey = true;
        }
    }
    ASSERT_GE(icons.ChildCount(), 40);
    GetWindow().Screenshot();
    // With the icons hidden, the screen shows the same label and button as before, and can be
    // compared byte for byte.
    icons.SetActive(false);
    GetWindow().Screenshot();

    const Bitmap after = GetWindow().Screenshot();
    // Without growth in both pages, equal screenshots would prove nothing.
    EXPECT_GT(height(letters), letterRows);
    EXPECT_GT(height(greys), greyRows);
    EXPECT_TRUE(after.bytes == before.bytes) << "what lay on them before is drawn where it was";
}

TEST_F(Drawing, LettersAddedToAPageThatIsOnTheCardReachItWithoutDisturbingTheOthers) {
    ui::AddLabel(Scene(), "Fresh melons", ui::kBody, {500, 100});
    GetWindow().Screenshot();
    Renderer& renderer = GetWindow().GetRenderer();
    // Reads the sprite back from the card and compares it row by row with the same area of the
    // page in memory. An empty read has no rows that could differ, so the width is checked as
    // well.
    const auto onCard = [&renderer](const Sprite& sprite) {
        const Bitmap read = renderer.ReadSprite(sprite);
        Bitmap scratch;
        const Bitmap& page = sprite.texture->Pixels(scratch);
        const int left = static_cast<int>(sprite.pixels.min.x);
        const int top = static_cast<int>(sprite.pixels.min.y);
        for (int y = 0; y < read.height; ++y) {
            if (!std::equal(read.At(0, y), read.At(0, y) + read.width * 4, page.At(left, top + y))) return false;
        }
        return read.width > 0;
    };
    const Sprite earlier = glyphs::Rendered(FontWeight::Black, U'F', 40, 0)->sprite;
    const int heightBefore = [&] {
        Bitmap scratch;
        return earlier.texture->Pixels(scratch).height;
    }();
    ASSERT_TRUE(onCard(earlier));

    // Letters of several sizes, so that they take more than one shelf of the page.
    std::vector<Sprite> added;
    for (const float pixels : {30.0f, 60.0f, 90.0f}) {
        for (const char32_t character : std::u32string_view(U"Qxjz")) {
            added.push_back(glyphs::Rendered(FontWeight::Black, character, pixels, 0)->sprite);
        }
    }
    Bitmap scratch;
    ASSERT_EQ(earlier.texture->Pixels(scratch).height, heightBefore) << "the page has not grown, and stays on the card";
    for (const Sprite& sprite : added)
        EXPECT_TRUE(onCard(sprite)) << sprite.pixels.min.x << ", " << sprite.pixels.min.y;
    EXPECT_TRUE(onCard(earlier));
}

TEST_F(Drawing, AMissingSpriteOrTextIsReportedOnce) {
    // The second round asks for the same names and must add nothing to the two defects.
    for (int i = 0; i < 2; ++i) {
        ui::AddImage(Scene(), "no_such_sprite");
        EXPECT_EQ(Translate("no_such_key"), "no_such_key");
    }
    EXPECT_THAT(TakeDefects(), ElementsAre(HasSubstr("no_such_sprite"), HasSubstr("no_such_key")));
}

}  // namespace
}  // namespace plume
