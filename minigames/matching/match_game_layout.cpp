/*
 * Builds the node trees of the matching game: a picture with its highlight, sprite and line, and
 * the scene that holds them. BuildScene hands the screen to the MatchGameController, whose
 * template later calls Build for its pictures.
 */
#include "engine/animation/tween.h"
#include "engine/world/collider.h"
#include "minigames/matching/match_game_controller.h"
#include "widgets/kit.h"

namespace plume {

Node& ObjectMatchingGame::Build(Node& parent) {
    Node& root = parent.AddChild("ObjectMatchingGame").Sized(250, 250);
    root.Add<Collider>();
    auto& picture = root.Add<ObjectMatchingGame>();
    Node& card = ui::AddImage(root, "card").Sized(216, 224).Scaled(0);
    // The delay grows with the child count, so the pictures pop up one after another: a count of 3
    // waits 0.12 s. Only the card is scaled, not the root with its collider and line.
    tween::Scale(card, 1, 0.35f).Eased(Ease::OutBack).Delay(0.04f * static_cast<float>(parent.ChildCount())).RealTime();
    picture.sprRdrBG = ui::AddImage(card, "inset_selected").Stretch({6, 4, 6, 10});
    picture.sprRdr = ui::AddImage(card, "").Sized(176).At(0, 4);
    Node& line = root.AddChild("Line");
    line.sortingOrder = 1;
    picture.lineRenderer = line.Add<Line>(20, Color::Hex(0xFF9F2E));
    return root;
}

void EmojiGameController::BuildScene(Node& scene) {
    ui::AddImage(scene, "mini_meadow").Stretch()->fit = Image::Fit::Cover;
    auto& screen = scene.Add<EmojiGameController>();
    scene.AddChild("Pictures").Add<MatchGameController>().emojiGameController = screen;
    AddMiniGameFrame(screen, Localized("mini_match_instruction"));
}

}  // namespace plume
