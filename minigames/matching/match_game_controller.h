#pragma once

#include <array>

#include "minigames/matching/object_matching_game.h"
#include "minigames/mini_game_screen.h"

namespace plume {

/// The scene of the matching game, with the pictures of its levels.
class EmojiGameController : public MiniGameScreen {
public:
    static void BuildScene(Node& scene);

    std::vector<LeftRightItem> listLeftRightItemNormal = LoadPairs(TypeOfMiniGame::normal);
    std::vector<LeftRightItem> listLeftRightItemChallenge = LoadPairs(TypeOfMiniGame::challenge);
};

/// Lays out the two columns of a matching level, and judges them once every picture is joined.
class MatchGameController : public Component {
public:
    /// The heights of the rows, in world units.
    static constexpr std::array<float, 3> posYCount3{4, 1, -2};
    static constexpr std::array<float, 4> posYCount4{4, 1, -2, -5};

    Ref<EmojiGameController> emojiGameController;
    Template pfOMG{"ObjectMatchingGame", &ObjectMatchingGame::Build};
    std::vector<Ref<ObjectMatchingGame>> listOMGLeft;
    std::vector<Ref<ObjectMatchingGame>> listOMGRight;
    MiniLevelSetup miniLevelSetup;

    void InitGame(int level);
    void CheckWin();

private:
    void OnStart() override;
    ObjectMatchingGame& AddPicture(TypeOfObj side, int matchId, const std::string& sprite, float height);
    /// Colours each line by whether its pair is right.
    void ShowVerdict() const;
    void SetWinStatus() const;
    void SetLoseStatus();

    /// Judged lost, and waiting to be laid out again.
    bool isLost_ = false;
};

}  // namespace plume
