#pragma once

#include "engine/core/random.h"
#include "minigames/drawing/path_reader.h"
#include "minigames/mini_game_screen.h"

namespace plume {

struct Theme {
    Color dotColor;
    Color drawingLineColor = WaysUI::kTraced;
    Color lineColor = kWhite;
};

/// Picks the colours of this visit's figures.
class ThemeChanger : public Component {
public:
    std::vector<Theme> themes;

    static const Theme& Current() { return Shared<Theme>(); }

private:
    void OnCreate() override { Shared<Theme>() = random::Pick(themes); }
};

/// The drawing game: a figure is to be traced in one stroke, and is laid out afresh after a failed attempt.
class DrawGameController : public MiniGameScreen {
public:
    static void BuildScene(Node& scene);

    std::vector<Figure> listPathReaderNormal = LoadFigures(TypeOfMiniGame::normal);
    std::vector<Figure> listPathReaderChallenge = LoadFigures(TypeOfMiniGame::challenge);
    Ref<Node> goCurrentLevel;

    void SetupLevel();
    void CreateLevel(size_t index);
    void OnClick_Replay();

private:
    void OnStart() override;
    const std::vector<Figure>& Figures() const;
    static PathReader& BuildFigure(Node& parent, const Figure& figure);
};

}  // namespace plume
