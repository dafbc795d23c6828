/*
 * Drives the input with simulated fingers and checks which nodes hear of it, and in what order.
 * Cell and Piece write each event they receive to one shared list, which the tests compare as a
 * whole. Further tests cover pinching, which of two overlapping nodes gets a touch, and a list
 * that scrolls.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class Speaker : public Component {
protected:
    void Say(const std::string& event) const { Shared<Events>().push_back(node().name + " " + event); }
};

class Cell : public Speaker, public IHoverHandler, public IDropHandler {
    void OnPointerEnter(const Pointer& /*pointer*/) override { Say("enter"); }
    void OnPointerExit(const Pointer& /*pointer*/) override { Say("exit"); }
    void OnDrop(const Pointer& pointer) override { Say("drop " + pointer.dragged->name); }
};

class Piece : public Speaker, public IDragHandler, public IClickHandler {
    void OnBeginDrag(const Pointer& /*pointer*/) override {
        // The piece follows the finger, so it would otherwise catch the touch itself and hide the
        // cell below from hover and drop.
        node().letsTouchesThrough = true;
        Say("begin");
    }
    void OnDrag(const Pointer& pointer) override { node().SetCanvasPosition(pointer.position); }
    void OnEndDrag(const Pointer& /*pointer*/) override { Say("end"); }
    void OnPointerClick(const Pointer& /*pointer*/) override { Say("click"); }
};

class Touch : public EngineTest {
protected:
    template <class Kind>
    static Kind& AddBox(Node& parent, const std::string& name, float x) {
        Node& box = parent.AddChild(name).Sized(200, 200).At(x, 0);
        box.catchesTouch = true;
        return box.Add<Kind>();
    }

    // The cells are 200 wide and centred at -100 and 100, so they meet at 0. The piece is a child
    // of the left one and covers it.
    void AddTwoCellsAndAPiece() {
        AddBox<Piece>(AddBox<Cell>(Scene(), "left", -100).node(), "piece", 0);
        AddBox<Cell>(Scene(), "right", 100);
        Frames();
    }
};

TEST_F(Touch, ADragReportsExitEnterAndDropBeforeItsRelease) {
    AddTwoCellsAndAPiece();
    Drag({"piece", "right"});
    // The drop comes before the piece's end, and the cell's exit last; no click follows a drag.
    EXPECT_THAT(Shared<Events>(), ElementsAre("left enter", "piece begin", "left exit", "right enter",
                                              "right drop piece", "piece end", "right exit"));
}

TEST_F(Touch, ASecondFingerDrivesNothingAndLosingTheFocusEndsTheDragWithoutADrop) {
    AddTwoCellsAndAPiece();
    TheInput().Press(0, {-100, 0});
    TheInput().Move(0, {100, 0});
    TheInput().Press(1, {-100, 0});
    TheInput().Move(1, {-300, 0});
    EXPECT_EQ(Find("piece")->CanvasPosition(), (Vec2{100, 0}));
    // Drops the events of the drag so far, so that only those caused by losing the focus are
    // compared.
    Shared<Events>().clear();

    GetApp().SetFocused(false);
    // The finger is already forgotten, so its release adds no drop and no second end.
    TheInput().Release(0, {100, 0});
    EXPECT_THAT(Shared<Events>(), ElementsAre("piece end", "right exit"));
    EXPECT_TRUE(TheInput().Fingers().empty());
}

TEST_F(Touch, FingersThatOnlyPinchTouchNothing) {
    AddTwoCellsAndAPiece();
    TheInput().onFingerDown.Connect(Scene(), [](const Finger&) { Shared<Events>().emplace_back("down"); });
    TheInput().PressToPinch(0, {-100, 0});
    TheInput().PressToPinch(1, {-90, 0});
    TheInput().Move(1, {-80, 0});
    // The fingers were 10 apart and are now 20, and the ratio is the old distance over the new.
    EXPECT_EQ(Input::PinchRatio(TheInput().Fingers().at(0), TheInput().Fingers().at(1)), 0.5f);
    TheInput().Release(0, {-100, 0});
    TheInput().Release(1, {-80, 0});
    EXPECT_THAT(Shared<Events>(), ElementsAre());
}

TEST_F(Touch, WhatIsDrawnOnTopGetsTheTouch) {
    Node& below = AddBox<Piece>(Scene(), "below", 0).node();
    Node& window = Scene().AddChild("window").Sized(100, 100);
    Node& above = AddBox<Piece>(window, "above", 0).node();
    // 80 lies within the upper box, which reaches to 100, but outside its window, which ends at
    // 50. Once the window clips, the touch falls through to the box below.
    EXPECT_EQ(Input::NodeAt({80, 0}), &above);
    window.clipsChildren = true;
    EXPECT_EQ(Input::NodeAt({80, 0}), &below);
    // A higher sorting order outweighs the order in the tree, even at the centre where both boxes
    // lie.
    below.sortingOrder = 1;
    EXPECT_EQ(Input::NodeAt({0, 0}), &below);
}

TEST_F(Touch, AListScrollsWithInertiaInsteadOfClickingAndSpringsBackFromItsEnd) {
    auto& list = Scene().AddChild("list").Sized(600, 200).Add<ScrollView>(Axis::Horizontal);
    list.Content().Add<Stack>(Axis::Horizontal, StackOptions{.fitsContent = true});
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        AddBox<Button>(list.Content(), "entry" + std::to_string(i), 0).onClick.Connect(list, [&] { ++clicks; });
    }
    Frames();

    DragThrough({{200, 0}, {-100, 0}});
    Wait(3);
    // The finger moved only 300, so inertia must carry the list the rest of the way.
    EXPECT_GT(list.Offset(), 600);
    EXPECT_EQ(clicks, 0);
    DragThrough({{250, 0}, {-2000, 0}});
    Wait(2);
    // Ten entries of 200 make 2000, less the 600 in view: the furthest offset is 1400, to which
    // the list returns after being pulled beyond it.
    EXPECT_EQ(list.Offset(), 1400);

    // The entry has scrolled out of view and must be brought back before it can be tapped.
    list.Reveal(*list.Content().Find("entry1"));
    Wait(2);
    Tap("entry1");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace plume
