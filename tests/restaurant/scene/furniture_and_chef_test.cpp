/*
 * Plays the restaurant scene: buying and applying furniture skins, moving the view, and the chef's
 * walks, moods and gift. InRestaurant finds pieces, camera and chef by a fresh lookup at each
 * call, so its helpers still hold after a scene is loaded again. Touches are given in canvas
 * coordinates, so a world point goes through OnScreen first, and the result is stale once the view
 * moves. Since looks, glides and animations take time, tests use Wait for a settled result and
 * WaitUntil for a state that may soon pass.
 */
#include <gmock/gmock.h>

#include "bridges/ads_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/effects/skeleton_character_animator.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/character/character_gift.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/look.h"
#include "restaurant/world/world_layout.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

using testing::ElementsAre;

constexpr int kCounter = 112;

class InRestaurant : public RestaurantTest {
protected:
    static DecorationItem& Piece(int id) {
        return *scenes::Active().Find("Furniture" + std::to_string(id))->Get<DecorationItem>();
    }
    // One entry per skin, by index: 1 for the skin in use, 0 for one at hand but not in use, -1
    // for one still to be bought. It is a reference into the live state, so an edit can write
    // through it.
    static std::vector<int>& Skins(int id) { return Decorations().GetDecorationState(id)->skins; }
    static int Price(int id, int skin) { return Decorations().GetDecorationData(id).skinPrices.at(skin); }
    static Camera& View() { return *FindByType<Camera>(); }
    static Vec2 OnScreen(Vec2 worldPoint) { return View().node().ToCanvas()(worldPoint); }
    static CharacterAI& Chef() { return *FindByType<CharacterAI>(); }
    static std::string_view ChefDoes() { return Chef().characterAnimator->skeletonAnimator->CurrentState(); }

    void Hold(Vec2 worldPoint, double seconds) {
        const Vec2 point = OnScreen(worldPoint);
        TheInput().Press(0, point);
        Wait(seconds);
        TheInput().Release(0, point);
        Frames();
    }
};

TEST_F(InRestaurant, SkinsArePreviewedBoughtAndPutBackOnClosing) {
    PlayRestaurant(3);
    Data().SetGold(Price(kCounter, 3) + 1);
    Piece(kCounter).OnClickRenovateBtn();
    Wait(1.5);
    EXPECT_TRUE(Sees("OnClickApplyBtn"));
    EXPECT_FALSE(Sees("OnClickTaskBubble"));
    Tap("OnClickLevelBtn");
    EXPECT_FALSE(Sees("PanelLevelController"));

    Tap("Skin2");
    Wait(0.6);
    EXPECT_EQ(Piece(kCounter).skin, 2);
    EXPECT_FALSE(Sees("OnClickApplyBtn"));
    EXPECT_EQ(Events("decor_unlock").size(), 1U);

    // The second buy button is skin 3's, which the gold covers with one coin to spare. The first
    // is skin 2's and must change nothing, neither the gold nor the mission's count.
    Tap("OnBtnBuySkinClick#2");
    Tap("OnBtnBuySkinClick");
    EXPECT_EQ(Data().Gold(), 1) << "the second is beyond the player's means";
    EXPECT_TRUE(Sees("OnClickApplyBtn"));
    EXPECT_EQ(DailyMissions().GetDailyMissionsSave(mission::kBuySkin)->Value, "1");

    Tap("OnClickCloseBtn");
    Wait(1);
    EXPECT_EQ(Piece(kCounter).skin, 1);
    EXPECT_THAT(Skins(kCounter), ElementsAre(0, 1, -1, 0));
    EXPECT_EQ(Piece(kCounter).node().GetAllInChildren<Look>().size(), 1U);
    EXPECT_TRUE(Sees("OnClickStartBtn"));
}

TEST_F(InRestaurant, TheGatesStoryKeepsALevelUpsPromptsForTheNextClose) {
    constexpr int kGate = 109;
    PlayRestaurant(3);
    // Searched with Search::All because the panel has not been opened yet. The same object serves
    // both pieces, so the flag can be followed across two closes.
    DecorationSkinPanel& chooser = *Ref(FindByType<DecorationSkinPanel>(Search::All));
    Piece(kGate).OnClickRenovateBtn();
    Wait(1);
    // Set by hand in place of a level-up. The gate's close has to leave it standing, and the
    // counter's close then uses it up.
    chooser.callBackWhenClose = true;
    Tap("OnClickCloseBtn");
    Wait(1);
    EXPECT_TRUE(chooser.callBackWhenClose);
    Piece(kCounter).OnClickRenovateBtn();
    Wait(1);
    Tap("OnClickCloseBtn");
    Wait(1);
    EXPECT_FALSE(chooser.callBackWhenClose);
}

TEST_F(InRestaurant, TheDecorationScreenOffersRenovatedPiecesAndIsReturnedTo) {
    // Skins 1 and 3 are at hand and 2 is not, hence the "2/3" below: the shabby skin 0 is not
    // counted. The gold equals the price of skin 2 exactly, which is enough for the badge.
    PlayRestaurant(3, [](GameData&) { Skins(kCounter) = {0, 0, -1, 1}; });
    Data().SetGold(Price(kCounter, 2));
    Wait(0.5);
    Tap("OnClickDecorationBtn");
    Wait(1);
    EXPECT_EQ(Piece(kCounter).skinCount->GetText(), "2/3");
    EXPECT_TRUE(Piece(kCounter).affordableBadge->IsActiveInScene());
    EXPECT_FALSE(Piece(113).decorationBubble->IsActive());

    TapAt(Piece(kCounter).decorationBubble->CanvasPosition());
    Wait(1);
    Tap("Skin1");
    Wait(1);
    Tap("OnClickApplyBtn");
    const auto lookState = [] { return Piece(kCounter).activeSkin->node().Get<Animator>()->CurrentState(); };
    EXPECT_TRUE(WaitUntil([&] { return lookState() == "Appear"; }, 1));
    EXPECT_THAT(Skins(kCounter), ElementsAre(0, 1, -1, 0));
    Tap("OnClickMenuBtn");
    EXPECT_FALSE(Sees("OnClickRenovateBtn"));
}

TEST_F(InRestaurant, AtTheLastLevelTheTaskBubbleSaysTheGameIsFinished) {
    constexpr int kLastPiece = 222;
    struct Case {
        int level;
        DecorationItem::TaskIcon state;
        std::string_view icon;
        std::string_view orders;
    };
    // Level 42 still has six orders to serve, while 43 has none, so the count changes from "0 / 6"
    // to "0 / 0" along with the icon.
    for (const Case& step : {Case{42, DecorationItem::TaskIcon::Open, "ui_hammer", "0 / 6"},
                             Case{43, DecorationItem::TaskIcon::Finished, "ui_trophy", "0 / 0"}}) {
        if (IsRunning()) Quit();
        PlayRestaurant(step.level);
        Wait(3);
        const DecorationItem& piece = Piece(kLastPiece);
        EXPECT_TRUE(piece.taskBubble->IsActiveInScene()) << step.level;
        EXPECT_EQ(piece.taskIconState, step.state) << step.level;
        EXPECT_EQ(piece.taskIcon->SpriteName(), step.icon);
        EXPECT_EQ(piece.taskBubble->Get<Animator>()->CurrentState(), "Idle") << "no tick, no hop";
        EXPECT_EQ(TextOf("OnClickTaskBtn"), step.orders);
    }
}

TEST_F(InRestaurant, ALongHoldOnAnyLookOpensItsSkins) {
    PlayRestaurant(2);
    Wait(1);
    const Vec2 counterTop = Piece(kCounter).node().position + Vec2{0, 60};
    Hold(counterTop, 1.2);
    // Long enough by itself, as 1.6 s suffices further down, so what refuses it is the hold just
    // before. The minimum lies between 1.2 and 1.6 s.
    Hold(counterTop, 2);
    EXPECT_FALSE(Sees("Skin1") || Sees("FingerHold")) << "too short; too soon after the last";

    Wait(0.6);
    Hold(counterTop, 1.6);
    EXPECT_TRUE(SeesText("Serving Counter"));
    Tap("OnClickCloseBtn");
    Wait(1);

    ASSERT_EQ(Piece(113).skin, 0);
    Hold(Piece(113).node().position + Vec2{0, 60}, 2);
    EXPECT_TRUE(Sees("Skin1")) << "the shabby look opens its chooser too";
    EXPECT_EQ(Piece(113).skin, 0);
}

TEST_F(InRestaurant, TheViewFollowsTheFingerGlidesOnAndStaysInBounds) {
    PlayRestaurant(2);
    Wait(1.5);
    const Vec2 grabbed = View().ToWorld({200, -300});
    DragThrough({{200, -300}, {0, -300}});
    const float released = View().centre.x;
    EXPECT_NEAR(OnScreen(grabbed).x, 0, 80);
    Wait(1);
    EXPECT_GT(View().centre.x, released + 100);

    for (int fling = 0; fling < 4; ++fling) DragThrough({{300, 400}, {-300, -400}});
    Wait(2);
    EXPECT_LT(Distance(View().centre, View().bounds->max), 1);

    const float size = View().size;
    TheInput().Press(0, {-100, 0});
    TheInput().Press(1, {100, 0});
    // The fingers part from 200 to 580 units. Followed freely, that would shrink the view to 200 /
    // 580, about 0.34 of its size, so the 0.6 expected below is a limit and not the end of the
    // gesture.
    for (float spread = 110; spread < 300; spread += 10) {
        TheInput().Move(0, {-spread, 0});
        TheInput().Move(1, {spread, 0});
        Frames();
    }
    TheInput().Cancel();
    Wait(2);
    EXPECT_NEAR(View().size, 0.6f * size, 0.01f);
    EXPECT_LT(Distance(View().centre, View().bounds->max), 40);
}

TEST_F(InRestaurant, TheChefWavesOnceWalksRoundTheCounterToATapAndKeepsWandering) {
    PlayRestaurant(1);
    EXPECT_EQ(ChefDoes(), "Hello");
    const Vec2 inFront{-200, 660};
    TapAt(OnScreen(inFront));
    const auto nearestGround = [] { return TheWorld().ground->NearestWalkable(Chef().node().position); };
    EXPECT_TRUE(WaitUntil([&] {
        // Checked at each poll, so a walk straight through the counter fails on the way even if
        // the chef arrives.
        EXPECT_LT(Distance(nearestGround(), Chef().node().position), 16);
        return Distance(Chef().node().position, inFront) < 1;
    }));

    // A tap where nobody can stand must not leave the chef there for good.
    TapAt(OnScreen(Piece(103).node().position));
    Wait(8);
    for (int stroll = 0; stroll < 2; ++stroll) {
        EXPECT_TRUE(
            WaitUntil([from = Chef().node().position] { return Distance(Chef().node().position, from) > 60; }, 40));
    }

    SceneController::Instance().LoadScene("Decoration", true, true);
    WaitForScene();
    Frames(3);
    EXPECT_NE(ChefDoes(), "Hello");
}

TEST_F(InRestaurant, TheChefsGiftPaysAMomentAfterTheVideoAndTellsOfItAtTheNextClose) {
    PlayRestaurant(6);
    const Ref<CharacterGift> gift = FindByType<CharacterGift>();
    // The network pays as the video closes, so the close always comes before the prize.
    const auto watch = [this] {
        // An ASSERT leaves just this lambda, so after a failed wait the test itself goes on.
        ASSERT_TRUE(WaitUntil([this] { return CanTap("OnClickFreeGift"); }, 12));
        Tap("OnClickFreeGift");
        ASSERT_TRUE(WaitUntil([this] { return CanTap("FinishAd"); }, 60));
        Tap("FinishAd");
    };

    watch();
    EXPECT_EQ(Data().CountItemInQueue(), 0) << "not yet";
    EXPECT_FALSE(gift->hasClaimReward);
    Wait(0.2);
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_TRUE(gift->hasClaimReward) << "waits for the next close";
    ASSERT_TRUE(WaitUntil([this] { return CanTap("OnClickClose"); }));
    Tap("OnClickClose");

    // Lifts the wait between two videos, so that the second can be watched soon. Its close tells
    // of the first prize; its own prize then sets the flag again.
    Ads().ResetAdsCoolDown(gift->adsName);
    watch();
    EXPECT_FALSE(gift->hasClaimReward) << "told of";
    Wait(0.2);
    EXPECT_EQ(Ads().GetAdsDataByName(gift->adsName).adsCount, 2);
    EXPECT_TRUE(gift->hasClaimReward);
}

TEST_F(InRestaurant, TheChefIsDrawnBehindWhatStandsInFrontOfHer) {
    PlayRestaurant(2);
    Wait(1);
    const auto& plans = TheWorld().restaurants.front().furniture;
    const FurniturePlan& counter = *std::ranges::find(plans, kCounter, &FurniturePlan::id);
    const WorldPart& part =
        *std::ranges::find(counter.looks.at(Piece(kCounter).skin), WorldPart::kStandingLayer, &WorldPart::layer);
    const Node& standing = *scenes::Active().Find(part.sprite);
    // Gives the index of the first match in the drawing order. What comes earlier is painted over
    // by what comes later, so the lower index is the one behind.
    const auto placeInDrawing = [](const std::function<bool(const Node&)>& isIt) {
        const std::vector<Placed>& order = DrawOrder();
        return std::ranges::find_if(order, [&](const Placed& placed) { return isIt(*placed.node); }) - order.begin();
    };
    for (const float away : {60.0f, -60.0f}) {
        // Moved with no frame in between, so the chef cannot walk off before the order is read. A
        // larger y is farther away: 60 above the part's place she must come before it in the
        // order, 60 below it after.
        Chef().node().position = part.place + Vec2{0, away};
        const auto chef = placeInDrawing([](const Node& node) { return node.IsInside(Chef().node()); });
        const auto piece = placeInDrawing([&standing](const Node& node) { return &node == &standing; });
        // The macro gets two arguments, `chef < piece` and `away > 0`; the angle brackets are
        // comparisons.
        EXPECT_EQ(chef<piece, away> 0) << (away > 0 ? "behind" : "in front");
    }
}

TEST_F(InRestaurant, TheChefFacesTheWayOfTheWalk) {
    PlayRestaurant(1);
    struct Case {
        Vec2 velocity;
        bool isFlipped;
        float angle;
    };
    SkeletonCharacterAnimator& figure = *Chef().characterAnimator;
    // The expected angles follow atan2(-y, x) / pi: {-1, -1} gives atan2(1, -1) / pi = 0.75.
    // Standing still gives 0.1 instead. `flip` is carried from case to case, so their order
    // matters: {-1, 0} keeps what it finds and is expected flipped after {0, -1} but not after {1,
    // 1}.
    bool flip = false;
    for (const Case& step :
         {Case{{-1, -1}, true, 0.75f}, Case{{0, -1}, true, 0.5f}, Case{{-1, 0}, true, 1}, Case{{1, 1}, false, -0.25f},
          Case{{-1, 0}, false, 1}, Case{{-0.008f, -1}, false, 0.5025f}, Case{{0, 0}, false, 0.1f}}) {
        CharacterAI::ShowMovement(figure, step.velocity, flip);
        EXPECT_EQ(figure.isFlip, step.isFlipped) << step.angle;
        EXPECT_NEAR(figure.skeletonAnimator->GetFloat("Angle"), step.angle, 0.001);
    }
}

TEST_F(InRestaurant, AFocusAndATapInTheMiddleOfACheerStillTakeEffect) {
    PlayRestaurant(3);
    Wait(1);
    Chef().OnDecorationCompleted(Piece(117).node(), 1, false);
    Wait(0.5);
    const Vec2 cheeringAt = Chef().node().position;
    // Focus has to move the chef at once: no frame runs between it and the check of the distance.
    Chef().Focus(*Piece(kCounter).taskBubble);
    EXPECT_GT(Distance(Chef().node().position, cheeringAt), 10) << "put beside the counter";
    Wait(0.2);
    EXPECT_FALSE(Chef().isMovementLocked);

    TapAt(OnScreen({-200, 660}));
    Wait(0.6);
    EXPECT_TRUE(Chef().characterAnimator->skeletonAnimator->HasTrigger(CharacterAI::ACT)) << "due once she is idle";
}

TEST_F(InRestaurant, AfterATasksRenovationTheChefHammersCheersAndLeadsToTheNext) {
    PlayRestaurant(3);
    Decorations().SetDecorationSkin(117, 1, true);
    for (const char* act : {"Renovate", "Cheer"}) EXPECT_TRUE(WaitUntil([act] { return ChefDoes() == act; }, 2)) << act;
    EXPECT_EQ(Piece(117).skin, 1);
    // By the end of this wait the focus has to sit on the task bubble of 113, the next piece,
    // within 2 units on the canvas.
    Wait(4);
    EXPECT_LT(
        Distance(Piece(113).taskBubble->CanvasPosition(), FindByType<CameraFurnitureFocus>()->node().CanvasPosition()),
        2);
}

}  // namespace
}  // namespace plume
