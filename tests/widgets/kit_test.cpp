/*
 * Builds widgets with the kit's functions, drives them by touches, typed text and waiting, and
 * checks what a player would notice: clicks, sounds, shown text and which popup is on top. A test
 * makes its own widgets under Scene() and counts events in local variables that its handlers
 * capture. The last test checks no values but lays many widgets out together and takes a picture
 * of them.
 */
#include "widgets/kit.h"

#include "engine/core/clock.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

using Kit = EngineTest;
using KitShots = EngineTest;

// The first tap runs the handler, which counts a claim and closes the popup. The second lands on
// the same point while the popup is still closing, and must reach neither the button nor the area
// behind. The time scale of 0 shows that opening and closing do not depend on game time.
TEST_F(Kit, APopupThatHasBegunToCloseTakesNoMoreTouches) {
    int claims = 0;
    int touchesBehind = 0;
    ui::AddTapArea(Scene(), "Behind").OnClick(Scene(), [&] { ++touchesBehind; });
    const Ref<ui::Popup> popup = ui::AddPopup(Scene(), "Gift", {.title = "Gift"});
    ui::AddButton(*popup->body, "Claim", {.text = "Claim"}).OnClick(*popup, [&] {
        ++claims;
        popup->Close();
    });
    Time().SetTimeScale(0);
    Wait(0.5);

    const Vec2 claim = PointOf("Claim");
    TapAt(claim);
    TapAt(claim);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(touchesBehind, 0);
    Wait(0.5);
    // The reference turns empty once the popup is gone, so this also proves that closing came to
    // its end.
    EXPECT_FALSE(popup);
}

TEST_F(Kit, APopupOpensAboveThoseAlreadyOpenAndAHiddenOneComesBack) {
    ui::Popup& kept = ui::AddPopup(Scene(), "Kept", {.closeButton = "CloseKept"});
    // This switches off the node itself, while the second half of the test goes through Hide().
    // Show() has to bring the popup back on top after either.
    kept.node().SetActive(false);
    ui::AddPopup(Scene(), "High", {.closeButton = "CloseHigh", .order = 212});
    Wait(0.5);
    kept.Show();
    Wait(0.5);
    EXPECT_TRUE(CanTap("CloseKept"));

    kept.Hide();
    Wait(0.3);
    EXPECT_TRUE(CanTap("CloseHigh"));
    kept.Show();
    Wait(1);
    EXPECT_TRUE(CanTap("CloseKept"));
}

// The tap is aimed at x = 58 rather than at the button's own position. It must count once and ask
// for one sound, and the scale must be back at 1 afterwards.
TEST_F(Kit, ASmallButtonGivesUnderTheFingerAndIsEasyToHit) {
    int clicks = 0;
    std::vector<std::string> sounds;
    ui::OnSoundRequested().Connect(Scene(), [&](std::string_view clip) { sounds.emplace_back(clip); });
    Node& plus = ui::AddSpriteButton(Scene(), "Plus", "button_plus").OnClick(Scene(), [&] { ++clicks; });
    Frames();

    TapAt({58, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx_click"});
    EXPECT_EQ(plus.scale, Uniform(1));
}

TEST_F(Kit, FieldsTakeWhatThePlayerEnters) {
    const auto field = ui::AddTextField(Scene(), "Code", "Your code").At(0, 300);
    const auto slider = ui::AddSlider(Scene(), "Amount", 600);
    const auto toggle = ui::AddToggle(Scene(), "Music").At(0, -300);
    field->maxCharacters = 4;
    slider->max = 10;
    slider->wholeNumbers = true;
    Frames();

    Tap("Code");
    // These are four characters but seven bytes in UTF-8, so the limit of 4 has to count
    // characters. The "c" that follows is a fifth and is dropped.
    Type("añ日b");
    Type("c");
    EXPECT_EQ(field->GetText(), "añ日b");
    // The slider is 600 wide and runs from 0 to 10, so x = 125 is (125 + 300) / 600 of the way,
    // about 7.08, which becomes 7. The finger ends 200 above the slider and must still move it.
    DragThrough({{0, 0}, {125, 200}});
    EXPECT_EQ(slider->Value(), 7);
    // The touch on the slider has taken the focus from the text field, so there is nothing to type
    // into.
    EXPECT_THROW(Type("x"), std::runtime_error);
    Tap("Music");
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(Kit, ACountdownReportsItsEndOnce) {
    int ends = 0;
    const auto label = ui::AddLabel(Scene(), "");
    // After one second 1.5 are left and the label reads 1, so fractions are cut off. At four
    // seconds the value is about -1.5, yet the label stays at zero and the end is not reported
    // again.
    ui::MakeCountdown(*label, [] { return 2.5 - Time().RealTime(); }).onElapsed.Connect(Scene(), [&] { ++ends; });
    Wait(1);
    EXPECT_EQ(label->GetText(), "00:00:01");
    Wait(3);
    EXPECT_EQ(label->GetText(), "00:00:00");
    EXPECT_EQ(ends, 1);
}

TEST_F(KitShots, EveryWidget) {
    ui::AddFill(Scene(), Color::Hex(0x8FCB6B));
    Node& body = *ui::AddPopup(Scene(), "Kit", {.title = "Out of energy?", .size = {960, 1640}}).body;
    Node& column = ui::AddColumn(body, {.gap = 22}).Stretch();
    ui::AddTabs(column, {{"Gems", "Gems", "icon_Gem"}, {"Coins", "Coins", "icon_Coin"}, {"Items", "Items"}}, 840);
    ui::AddLabel(column,
                 "One energy comes back every <color=#3F9420>2 minutes</color>. Tiếng Việt Ẫ, Русский, 日本語、한국어",
                 ui::kBody, {800, 110});
    Node& buttons = ui::AddRow(column, {.gap = 30}).Sized(840, 130);
    ui::AddButton(buttons, "Watch", {.hue = ui::Hue::Blue, .text = "Watch", .icon = "ui_video"});
    ui::AddButton(buttons, "Buy", {.text = 5, .icon = "icon_Gem"});
    Node& tiles = ui::AddRow(column, {.gap = 30}).Sized(840, 150);
    ui::AddBadge(ui::AddRoundButton(tiles, "Gift", "ui_gift", "11:42:07"), 3);
    ui::AddTileButton(tiles, "Book",
                      {.hue = ui::Hue::Cream, .text = "Decorate", .icon = "ui_brush", .size = {150, 150}});
    ui::AddButton(tiles, "Off", {.text = "Sold", .size = {220, 110}})->SetAvailable(false);
    ui::AddToggle(tiles, "Toggle")->SetOn(true);
    Node& counters = ui::AddRow(column, {.gap = 40}).Sized(840, 100);
    ui::AddCounter(counters, "icon_Coin")->label->SetText(1280);
    ui::AddChip(counters, "01:24");
    ui::AddChip(counters, "+24", {130, 48}, "icon_Coin");
    ui::AddProgressBar(column, {700, 52})->SetProgress(2, 5);
    ui::AddSlider(column, "Slider", 640)->SetValue(0.7f);
    ui::AddTextField(column, "Field", "Gift code");
    Node& well = ui::AddImage(column, "inset").Sized(820, 300);
    Node& list = ui::AddScrollList(well, Axis::Horizontal, 20, 20)->Content();
    for (int level = 1; level <= 5; ++level) {
        Node& card = ui::AddImage(list, "card").Sized(230, 260);
        ui::AddShine(card, 220);
        // Only the second card's picture is grey, so both looks stand side by side.
        ui::AddImage(card, fmt::format("icon_2_1_{}", level)).At(0, 30).node().grey = level == 2;
        ui::AddLabel(card, "+20", ui::kAmount, {200, 70}).At(0, -70);
    }
    Wait(0.5);
    Shoot("kit");
}

}  // namespace
}  // namespace plume
