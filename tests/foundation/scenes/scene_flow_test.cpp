#include <algorithm>
#include <set>

#include "engine/core/clock.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/behaviours/delay_send_message.h"
#include "foundation/ui/loading/loading_scene_controller.h"
#include "tests/support/game/game_test.h"
#include "widgets/buttons.h"

namespace plume {
namespace {

using Names = std::vector<std::string>;

// The window covers March 2026, not December. The tests that plant it expect the seasonal cover
// and bar, so the dates must be changed with care.
constexpr const char* kChristmasNow = R"({"Open": true, "timeStart": "2026/03/01", "timeEnd": "2026/04/01"})";

/// Notes the scene that each `OnLoadingCompleted` finds.
struct Arrivals : Object, IMessageHandle {
    void Handle(const Message& /*message*/) override {
        // Checked at every arrival in every test: the flag has to be down before the message goes
        // out, so that a listener can start the next switch from its handler.
        EXPECT_FALSE(SceneController::Instance().isLoading);
        // Duplicates are kept and order counts, so a scene announced twice, or a cancelled one
        // announced at all, fails the comparisons of the list.
        heard.push_back(scenes::ActiveName());
    }
    Names heard;
};

/// The real boot, between playable scenes that hold nothing but a button.
class SceneFlowTest : public GameTest {
protected:
    // The scenes are registered after `Launch`. A test may register a name again after this call,
    // as the one about decoded pages does with "Decoration", and gets its own version.
    void Boot() {
        Launch();
        for (const char* name : {"Decoration", "Merge", "DrawScene"}) {
            // The button is the probe for touches: `CanTap("Button")` tells whether a scene can be
            // reached or something above it takes the input.
            scenes::Register(name, [](Node& scene) { ui::AddButton(scene, "Button", {}); });
        }
        // Fails while the scene is being built, after the name has been found, which is a
        // different failure from an unknown name.
        scenes::Register("Broken", [](Node& /*scene*/) { throw std::runtime_error("no floor"); });
        Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, arrivals);
    }
    // Clears the list so that a test sees just the switches it asks for itself. With a save past
    // level three the first scene may also be "Merge".
    void BootToRestaurant() {
        Boot();
        WaitForScene();
        arrivals.heard.clear();
    }
    static SceneController& Flow() { return SceneController::Instance(); }
    // The persistent scene is left out because it stays open through every switch. A comparison
    // with a single name therefore also proves that no old scene and no overlay is left.
    static Names OpenScenes() {
        Names names;
        for (const Node* scene : scenes::Root().Children()) {
            if (scene != &scenes::Persistent()) names.push_back(scene->name);
        }
        return names;
    }

    /// What the card holds that the last frame did not draw: what is kept there for a while, or warmed for what is
    /// about to be seen.
    size_t UndrawnBytes() {
        // Starts from the total and takes away each drawn texture: with 10 MB on the card and
        // pages of 6 and 1 MB drawn, 3 MB remain. The result is unsigned, so this relies on drawn
        // textures being part of the total and listed once.
        size_t bytes = GetWindow().GetRenderer().TextureBytes();
        for (const Renderer::TextureUse& use : GetWindow().GetRenderer().DrawnTextures()) bytes -= use.bytes;
        return bytes;
    }
    /// What the card holds for the pages that the last frame drew the overlay's pictures from.
    size_t OverlayBytesDrawn(const Node& overlay) {
        // Many sprites share a page, so a set keeps each page from counting twice. Matching goes
        // by page and not by picture: zero means that the last frame used none of the overlay's
        // pages, but a page shared with the scene below would count as well.
        std::set<const Texture*> pages;
        for (const Graphic* graphic : overlay.GetAllInChildren<Graphic>(Search::All)) {
            for (const Sprite* sprite : graphic->Sprites()) pages.insert(sprite->texture);
        }
        size_t bytes = 0;
        for (const Renderer::TextureUse& use : GetWindow().GetRenderer().DrawnTextures()) {
            if (pages.contains(use.texture)) bytes += use.bytes;
        }
        return bytes;
    }
    /// From the restaurant to the board as a window draws it, and a few seconds there for the overlay's pages to be let
    /// go.
    void SwitchAndLetTheOverlaysPagesGo() {
        BootToRestaurant();
        Flow().LoadScene("Merge", true, true);
        // The frame limit ends the loop if a switch never finishes, so that the test fails on its
        // later checks instead of hanging.
        for (int frame = 0; frame < 300 && Flow().isLoading; ++frame) DrawnFrames(1);
        // At sixty frames a second this is four seconds.
        DrawnFrames(240);
    }

    Arrivals arrivals;
};

// The waits add up from the launch: at 3.4 seconds the boot scene is alone, at 3.8 the bar is at
// 0.35 or more, and at 4.8 the new scene's button still cannot be reached.
TEST_F(SceneFlowTest, TheFirstLaunchGoesFromTheMarkThroughAFillingBarToTheRestaurant) {
    PlantSave([](GameData& data) { ReachLevel(data, 5); });
    Boot();
    Wait(3.4);
    EXPECT_EQ(OpenScenes(), Names{"Boot"});
    Wait(0.4);
    EXPECT_GE(Flow().progressBar->fillAmount, 0.35f) << "the first quarter is skipped";
    Wait(1);
    EXPECT_FALSE(CanTap("Button"));
    WaitForScene();
    EXPECT_EQ(Flow().progressBar->fillAmount, 1);
    EXPECT_EQ(OpenScenes(), Names{"Decoration"});
    EXPECT_EQ(arrivals.heard, Names{"Decoration"});
    EXPECT_TRUE(CanTap("Button"));
}

TEST_F(SceneFlowTest, TheFirstScenesPagesAreDecodedInTheBackgroundWhileTheBarFillsAndItLiftsOnAWholeScene) {
    PlantSave([](GameData& data) { ReachLevel(data, 5); });
    Boot();
    // A picture from a page that the boot screen does not draw.
    const char* const icon = "icon_201_7_1";
    // Takes the place of the stub that `Boot` registered, so the first scene needs a page that
    // nothing on the boot screen has brought in.
    scenes::Register("Decoration", [icon](Node& scene) { ui::AddImage(scene, icon).Sized(200, 200); });
    const Texture* page = FindSprite(icon)->texture;
    const auto isDrawn = [this, page] {
        return std::ranges::any_of(GetWindow().GetRenderer().DrawnTextures(),
                                   [page](const Renderer::TextureUse& use) { return use.texture == page; });
    };
    int framesOpenButNotDrawn = 0;
    // The order of the tests matters: `Flow()` is not asked until the controller exists. The last
    // test covers the moments when the controller exists but has not started loading, which would
    // otherwise end the loop too early.
    const auto isOpening = [] {
        return !SceneController::TryInstance() || Flow().isLoading || !scenes::Find("Decoration");
    };
    for (int frame = 0; frame < 1200 && isOpening(); ++frame) {
        DrawnFrames(1);
        // Counts the frames in which the scene is open but its picture is missing. Had the page
        // been read at once for the first frame that needed it, this would stay at zero.
        if (scenes::Find("Decoration") && !isDrawn()) ++framesOpenButNotDrawn;
    }
    ASSERT_EQ(OpenScenes(), Names{"Decoration"});
    EXPECT_GT(framesOpenButNotDrawn, 0) << "left out while it came in the background, rather than read in a frame";
    // `isDrawn` looks at the last frame, so one more is drawn after loading has ended.
    DrawnFrames(1);
    EXPECT_TRUE(isDrawn()) << "the bar lifted on the scene with its picture";
}

TEST_F(SceneFlowTest, LaterLaunchesSometimesOpenTheBoardOnceThePlayerIsPastLevelThree) {
    // Levels 3 and 4 lie on both sides of the limit. One launch proves little because the choice
    // varies, so twelve are made: at level 3 none may open the board, at level 4 at least one
    // must, and both levels must also show the restaurant.
    for (const int level : {3, 4}) {
        PlantSave([level](GameData& data) { ReachLevel(data, level); });
        std::set<std::string> opened;
        for (int launch = 0; launch < 12; ++launch) {
            BootToRestaurant();
            opened.insert(scenes::ActiveName());
            Quit();
        }
        EXPECT_EQ(opened.contains("Merge"), level > 3);
        EXPECT_TRUE(opened.contains("Decoration"));
    }
}

TEST_F(SceneFlowTest, ASwitchSwallowsTouchesAndFurtherRequestsAndRunsInAPausedGame) {
    BootToRestaurant();
    // With game time stopped, a switch driven by scaled time would never finish.
    Time().SetTimeScale(0);
    Flow().LoadScene("Merge", true, true);
    // Asked for while the first switch runs, so it must be dropped and not queued.
    Flow().LoadSceneMergeToDeco("DrawScene");
    // Stops at the first moment when the overlay is gone or a button can be tapped. "Merge" must
    // be the sole open scene by then, which shows that no touch could have reached the old one.
    EXPECT_TRUE(WaitUntil([&] { return !scenes::Find("Loading") || CanTap("Button"); }, 1.2));
    EXPECT_EQ(OpenScenes(), Names{"Merge"});
    // Leaves time for a wrongly queued second request to show itself as another arrival.
    Wait(2);
    EXPECT_EQ(arrivals.heard, Names{"Merge"});
}

TEST_F(SceneFlowTest, AForcedSwitchTakesOverAtAnyMomentAndLeavesNothingBehind) {
    BootToRestaurant();
    // Each pair gives the second argument of the first switch and the moment of the interruption.
    // From the second round on, the player starts from "DrawScene", where the round before ended.
    for (const auto& [fromStore, seconds] : {std::pair{true, 0.1}, {true, 0.42}, {true, 0.9}, {false, 0.5}}) {
        Flow().LoadScene("Merge", fromStore, true);
        Wait(seconds);
        Flow().ForceLoadScene("DrawScene", true, true);
        Wait(4);
        EXPECT_EQ(OpenScenes(), Names{"DrawScene"}) << seconds;
        // Empties the list for the next round. "Merge" must not be in it, even when the
        // interruption came late.
        EXPECT_EQ(std::exchange(arrivals.heard, {}), Names{"DrawScene"}) << seconds;
        EXPECT_TRUE(CanTap("Button")) << seconds;
    }
}

TEST_F(SceneFlowTest, OnceItsPagesWereLetGoTheOverlayWaitsUnseenForThemToBeDecodedInTheBackground) {
    for (const bool isChristmas : {false, true}) {
        SCOPED_TRACE(isChristmas ? "at Christmas, with snow" : "on an ordinary day");
        // Planted before the game boots, since both rounds start with a fresh launch.
        if (isChristmas) PlantRemoteValue("Christmas_data", kChristmasNow);
        SwitchAndLetTheOverlaysPagesGo();
        int taps = 0;
        Find("Button")->Get<Button>()->onClick.Connect(scenes::Active(), [&] {
            ++taps;
            Flow().LoadScene("Decoration", true, true);
        });
        const Vec2 button = PointOf("Button");
        const auto press = [&] { TheInput().Press(0, button); };
        const auto release = [&] { TheInput().Release(0, button); };
        press();
        DrawnFrames(1);
        release();
        // The click counts on release, so the tap is known here without another frame.
        ASSERT_EQ(taps, 1);

        const Ref<Node> overlay = scenes::Find("Loading");
        ASSERT_TRUE(overlay);
        int unseenFrames = 0;
        bool hasAppeared = false;
        for (int frame = 0; frame < 300 && !hasAppeared; ++frame) {
            // Must be read before the next frame is drawn. If the overlay first appears using 8
            // MB, at least 8 MB had to lie undrawn on the card beforehand; pages read during that
            // frame would be missing from this sum.
            const size_t kept = UndrawnBytes();
            // A second tap, while it waits.
            if (frame % 2 == 0) press();
            if (frame % 2 == 1) release();
            DrawnFrames(1);
            const size_t drawn = OverlayBytesDrawn(*overlay);
            if (drawn == 0) {
                ++unseenFrames;
                EXPECT_FALSE(CanTap("Button")) << "it takes the touches while it waits";
                continue;
            }
            hasAppeared = true;
            EXPECT_GE(kept, drawn) << "its pages were on the card before it was drawn";
        }
        // The loop may end on an even frame with the finger still down, which would disturb the
        // later checks.
        release();
        EXPECT_EQ(overlay->Find("loading_cover_christmas")->IsActive(), isChristmas);
        for (int frame = 0; frame < 300 && Flow().isLoading; ++frame) DrawnFrames(1);
        EXPECT_TRUE(hasAppeared);
        EXPECT_GT(unseenFrames, 0);
        // Below thirty frames, so the wait stays under half a second.
        EXPECT_LT(unseenFrames, 30);
        EXPECT_EQ(taps, 1) << "a tap while it waits starts nothing";
        // "Merge" comes from the switch in the helper, which cleared the list just before it, and
        // "Decoration" from the one tap.
        EXPECT_EQ(arrivals.heard, (Names{"Merge", "Decoration"}));
        EXPECT_EQ(OpenScenes(), Names{"Decoration"});
        EXPECT_TRUE(CanTap("Button"));
        Quit();
    }
}

TEST_F(SceneFlowTest, ASwitchThatCannotBeMadeLeavesThePlayerWhereTheyWere) {
    BootToRestaurant();
    // The cases are a known scene with both flags off, an unknown name, and a scene that throws,
    // once with each value of `fromStore`.
    for (const auto& [name, fromStore, toStore] : {std::tuple{"Merge", false, false},
                                                   {"Nowhere", true, true},
                                                   {"Broken", true, true},
                                                   {"Broken", false, true}}) {
        // Counted afresh each round because "Broken" comes twice and its earlier lines are still
        // in the log.
        const size_t linesBefore = Logged(name).size();
        Flow().LoadScene(name, fromStore, toStore);
        Wait(3);
        EXPECT_GT(Logged(name).size(), linesBefore);
        EXPECT_FALSE(Flow().isLoading) << name;
        EXPECT_EQ(OpenScenes(), Names{"Decoration"}) << name;
        EXPECT_TRUE(CanTap("Button")) << name;
    }
    // Four requests leave two defects, matching the two builds that throw; the other refusals are
    // just logged.
    EXPECT_EQ(TakeDefects().size(), 2);
}

TEST_F(SceneFlowTest, ResetLoadsTheDataAnewAndGoesOnToTheRestaurant) {
    BootToRestaurant();
    // Moves the orders out of the live data, so they can be back at the end only if the data was
    // loaded again.
    const Names orders = std::exchange(Data().GetGameData().CurrentTasks, {});
    Flow().LoadScene("Reset", true, false);
    Wait(5);
    EXPECT_EQ(arrivals.heard, (Names{"Reset", "Decoration"}));
    EXPECT_EQ(OpenScenes(), Names{"Decoration"});
    EXPECT_EQ(Data().GetGameData().CurrentTasks, orders);
}

TEST_F(SceneFlowTest, TheOverlaysOwnSequenceAndADelayedMessageEachAnnounceOnce) {
    BootToRestaurant();
    scenes::Load("Loading", scenes::Mode::Additive)->Get<LoadingSceneController>()->FadeInOut();
    auto& delayed = scenes::Active().Add<DelaySendMessage>();
    delayed.delay = 1;
    delayed.messageType = LarkMessageType::OnLoadingCompleted;
    // One announcement has to be in after 2.7 seconds and the second by 5.7, so neither source may
    // repeat itself.
    Wait(2.7);
    EXPECT_EQ(arrivals.heard.size(), 1);
    Wait(3);
    EXPECT_EQ(arrivals.heard.size(), 2);
}

class SceneFlowShots : public SceneFlowTest {
protected:
    void ShootSplashAndOverlay(const std::string& suffix, std::string_view bar, const std::string& cover) {
        // Both callers have already waited 1.5 seconds, so the picture is taken at 4.8 seconds,
        // while the bar is still up.
        Wait(3.3);
        Shoot("splash" + suffix);
        EXPECT_EQ(Flow().progressBar->SpriteName(), bar);
        WaitForScene();
        Flow().LoadScene("Merge", true, true);
        // Two moments of the same switch: 0.2 seconds in, while the overlay is still coming, and
        // 0.6 seconds in.
        Wait(0.2);
        Shoot("loading_drawing" + suffix);
        Wait(0.4);
        Shoot("loading" + suffix);
        EXPECT_TRUE(scenes::Root().Find(cover)->IsActive());
    }
};

TEST_F(SceneFlowShots, Everyday) {
    Boot();
    Wait(1.5);
    Shoot("boot");
    ShootSplashAndOverlay("", "bar_fill_green", "loading_cover");
}

TEST_F(SceneFlowShots, AfterItsPagesWereLetGo) {
    SwitchAndLetTheOverlaysPagesGo();
    Flow().LoadScene("Decoration", true, true);
    const Ref<Node> overlay = scenes::Find("Loading");
    // Zero bytes means that the overlay is still waiting unseen. The limit matches the thirty
    // frames that the test of this wait allows.
    for (int frame = 0; frame < 30 && OverlayBytesDrawn(*overlay) == 0; ++frame) DrawnFrames(1);
    // A fifth of a second after it appears, as "loading_drawing" is after its switch begins.
    DrawnFrames(12);
    Shoot("loading_drawing_after_its_pages_went");
}

TEST_F(SceneFlowShots, Christmas) {
    PlantRemoteValue("Christmas_data", kChristmasNow);
    Boot();
    Wait(1.5);
    ShootSplashAndOverlay("_christmas", "bar_fill_christmas", "loading_cover_christmas");
}

}  // namespace
}  // namespace plume
