// Only the team sees these, so their texts are not translated.
#include <cmath>

#include "engine/core/screen.h"
#include "engine/platform/device.h"
#include "foundation/tools/developer/cheat_controller.h"
#include "foundation/tools/developer/probes.h"
#include "foundation/tools/developer/table_validators.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/settings/setting_panel_controller.h"

namespace plume {
namespace {

constexpr Vec2 kButton{236, 110};

// Returns the built button so that the caller can chain its position and click handler.
ui::Built<ui::GlossyButton> AddTool(Node& parent, std::string name, const Text& text, ui::Hue hue = ui::Hue::Purple) {
    auto button = ui::AddButton(parent, std::move(name), {.hue = hue, .text = text, .size = kButton});
    button->label->style.size = 34;
    return button;
}

/// Lets components that do their work when they start do it once.
template <class... Tools>
void RunOnce() {
    // The tools share one short-lived node in the active scene. It has to last until their
    // `OnStart` has run, so it is destroyed after a tenth of a real second and not right after
    // they are added.
    Node& bench = scenes::Active().AddChild("DeveloperTools");
    (bench.Add<Tools>(), ...);
    bench.DestroyAfter(RealSeconds(0.1));
}

void SwitchFrameRate() {
    // One button both shows and hides the display. Destroying the node also takes the two labels
    // with it, since they are its children, and the next click builds everything afresh.
    if (const FPSDisplay* display = FPSDisplay::TryInstance()) return display->node().Destroy();
    FPSDisplay::Show();
}

}  // namespace

void SettingPanelController::AddDeveloperSection() {
    using Settings = SettingPanelController;
    cheatPanel = ui::AddImage(*settingPanel, "inset").Named("CheatPanel").Sized(prompt::kWidth, 410);
    addCoinGemInputField = ui::AddTextField(*cheatPanel, "InputField", "Amount or order id", {488, 104}).At(-126, 128);
    // This button and the next one sit on the same spot. `SetupCheatBtn` activates exactly one of
    // them, so each text tells the present state and a click switches to the other.
    showCheatBtn = AddTool(*cheatPanel, "OnClickShowCheat", "Cheats: off", ui::Hue::Grey)
                       .At(252, 126)
                       .OnClick(*this, &Settings::OnClickShowCheat);
    hideCheatBtn = AddTool(*cheatPanel, "OnClickHideCheat", "Cheats: on", ui::Hue::Green)
                       .At(252, 126)
                       .OnClick(*this, &Settings::OnClickHideCheat);

    // Six buttons in three columns make two rows: 3 * 236 + 2 * 16 = 740 wide and 2 * 110 + 16 =
    // 236 high. A seventh would open a third row and needs more room in the panel.
    Node& tools = ui::AddGrid(*cheatPanel, {.columns = 3, .cell = kButton, .gap = {16, 16}}).At(0, -64);
    AddTool(tools, "OnClickAddCoinBtn", "Add coins").OnClick(*this, &Settings::OnClickAddCoinBtn);
    AddTool(tools, "OnClickAddGemBtn", "Add gems").OnClick(*this, &Settings::OnClickAddGemBtn);
    AddTool(tools, "OnClickCompleteTask", "Skip to order").OnClick(*this, &Settings::OnClickCompleteTask);
    // Both validators must be on the bench together: the item check looks up the order check when
    // it has finished, and the order check reads the item rows that the first one loaded.
    AddTool(tools, "CheckTables", "Check tables").OnClick(*this, &RunOnce<CheckValidTask, CheckValidItemdatabase>);
    AddTool(tools, "SwitchFrameRate", "Frame rate").OnClick(*this, &SwitchFrameRate);
    AddTool(tools, "WriteTestFile", "Test file").OnClick(*this, &RunOnce<TestFile>);
}

Node& CheatController::Build(Node& parent) {
    Node& bar = ui::AddImage(parent, "card").Named("CheatController").Sized(1040, 160).Anchor(anchor::kTop).At(0, -240);
    // One below the popups, so that they sort over the bar.
    bar.sortingOrder = ui::order::kPopup - 1;
    bar.catchesTouch = true;
    auto& cheats = bar.Add<CheatController>();
    Node& row = ui::AddRow(bar, {.gap = 14}).Stretch();
    cheats.inputField = ui::AddTextField(row, "InputField", "Item id", {350, 104});
    AddTool(row, "OnBtnAddClick", "Add").OnClick(cheats, &CheatController::OnBtnAddClick);
    AddTool(row, "OnBtnAddAllClick", "Add orders").OnClick(cheats, &CheatController::OnBtnAddAllClick);
    ui::AddSpriteButton(row, "OnClickClose", "button_close").OnClick(cheats, &CheatController::OnClickClose);
    return bar;
}

// Sizes are worked out once, here, from the screen as it is now; a later change of resolution does
// not alter a display that is already up.
FPSDisplay& FPSDisplay::Show() {
    constexpr float kLinePixels = 50;
    Node& overlay = scenes::Persistent().AddChild("FPSDisplay").Stretch();
    overlay.sortingOrder = ui::order::kOutside + 1;
    const float pixel = 1 / screen::PixelsPerCanvasPixel();
    // Two hundredths of the screen height, cut to whole screen pixels and then turned into canvas
    // pixels. With a height of 1920 and 1.5 screen pixels to a canvas pixel, 38.4 becomes 38, and
    // 38 / 1.5 gives about 25.3.
    const float fontSize = std::floor(2 * screen::Size().y / 100) * pixel;
    const auto addLine = [&](Color color, float down) {
        const TextStyle style = ui::kOutlined.Size(fontSize).Colored(color).Aligned(Align::Left).OneLine();
        return ui::AddLabel(overlay, "", style).StretchAcross(anchor::kTop, 1.4f * fontSize).At(0, -down);
    };
    auto& display = overlay.Add<FPSDisplay>();
    // The version and both labels must be set before the component starts: `OnStart` writes the
    // version into its label, and `OnUpdate` writes to the other one.
    display.Version = device::AppVersion();
    display.frameLabel = addLine(kWhite, 0);
    display.versionLabel = addLine(ui::kRed, kLinePixels * pixel);
    return display;
}

}  // namespace plume
