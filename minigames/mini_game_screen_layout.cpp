/*
 * Builds the frame that both mini-games lay over their scene, and hands the result panels and the
 * next button to the screen. The selection must be set beforehand, as the title and the won
 * panel's picture are read from it once, here. The panels start out of sight, and SetupWinLose
 * later reveals the one that applies.
 */
#include "foundation/ui/rewards/reward_panel_layout.h"
#include "foundation/ui/screen/safe_area.h"
#include "minigames/mini_game_screen.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// Over the instruction, so that the finished puzzle stays in view.
Node& AddResultPanel(Node& parent, std::string name, std::string_view icon, const char* key, Color color) {
    // Scale 0 keeps the panel out of sight until Bounce grows it to 1. It shares the instruction's
    // place, 290 below the top.
    Node& panel =
        ui::AddImage(parent, "panel").Named(std::move(name)).Sized(900, 230).Anchor(anchor::kTop).At(0, -290).Scaled(0);
    ui::AddIconLabel(panel, icon, Localized(key), ui::kHeading.Size(76).Colored(color), {780, 150}).At(0, 6);
    return panel;
}

}  // namespace

void AddMiniGameFrame(MiniGameScreen& screen, const Text& instruction) {
    const MiniGameController& selection = MiniGameController::Instance();
    Node& hud = screen.node().AddChild("Hud").Stretch();
    hud.Add<SafeArea>();
    hud.sortingOrder = ui::order::kHud;

    Node& ribbon = ui::AddImage(hud, "ribbon").Sized(560, 150).Anchor(anchor::kTop).At(0, -112);
    ui::AddLabel(ribbon, Localized("mini_level", selection.currentLevel), ui::kOutlined.Size(60), {360, 90}).At(0, 13);
    ui::AddTileButton(hud, "OnClick_GoHome", {.hue = ui::Hue::Blue, .icon = "ui_home", .size = {140, 140}})
        .Anchor(anchor::kTopLeft)
        .At(100, -104)
        .OnClick(screen, &MiniGameScreen::OnClick_GoHome);
    Node& note = ui::AddImage(hud, "card").Sized(860, 130).Anchor(anchor::kTop).At(0, -290);
    ui::AddLabel(note, instruction, ui::kBody.Size(42)).Stretch({36, 14, 36, 22});

    screen.goLose = AddResultPanel(hud, "Lost", "ui_refresh", "mini_lose", ui::kRed);
    // The icon is the level's card picture, which is empty when the level has none.
    screen.goWin =
        AddResultPanel(hud, "Won", selection.PictureOf(selection.currentTypeOfMiniGame, selection.currentLevel),
                       "mini_win", ui::kGreen);
    // This panel is switched off as well as scaled to 0, so SetupWinLose has to activate it for
    // the bounce to be seen; the lost panel stays active.
    AddConfetti(screen.goWin->SetActive(false));
    screen.goNextLevel = ui::AddButton(hud, "OnClick_NextLevel", {.text = Localized("mini_next"), .size = {460, 150}})
                             .Anchor(anchor::kBottom)
                             .At(0, 140)
                             .Hidden()
                             .OnClick(screen, &MiniGameScreen::OnClick_NextLevel);
}

}  // namespace plume
