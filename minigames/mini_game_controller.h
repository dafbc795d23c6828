#pragma once

#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"
#include "minigames/mini_level_data.h"

namespace plume {

/// Knows the mini-games' levels, which of them are won, and which one is being played. It outlives the scenes.
class MiniGameController : public SingleInstance<MiniGameController> {
public:
    std::vector<MiniLevelData> levelEmojiNormalDatas;
    std::vector<MiniLevelData> levelEmojiChallengeDatas;
    /// Card pictures, by level number from 1.
    std::vector<std::string> listSprForNormal;
    std::vector<std::string> listSprForChallenge;
    Template miniGamePanelPrefab{"MiniGamePanelController"};

    TypeOfMiniGame currentTypeOfMiniGame = TypeOfMiniGame::normal;
    int currentLevel = 1;
    MiniLevelType currentType = MiniLevelType::emoji;
    MiniLevelSetup currentMiniLevelSetup;
    /// Set by a game, and cleared when the restaurant opens the hub again.
    bool isAfterGame = false;

    void OnClickOpenMiniGamePopup() const;
    /// Selects a level card and loads its game.
    void Play(TypeOfMiniGame list, const MiniLevelData& card);

    const std::vector<MiniLevelData>& Levels(TypeOfMiniGame list) const;
    /// Empty for a level that has none.
    std::string_view PictureOf(TypeOfMiniGame list, int level) const;

    // Marks, by the name of a card or of a box. They only ever go from unset to set.

    static bool IsWon(TypeOfMiniGame list, std::string_view card);
    static void SetWon(TypeOfMiniGame list, std::string_view card);
    static bool IsClaimed(TypeOfMiniGame list, std::string_view box);
    static void SetClaimed(TypeOfMiniGame list, std::string_view box);

    static bool GetLevelNormalData(std::string_view key);
    static bool GetLevelChallengeData(std::string_view key);
    static void SetLevelNormalData(std::string_view key);
    static void SetLevelChallengeData(std::string_view key);
    static bool IsClaimNormalReward(std::string_view name);
    static bool IsClaimChallengeReward(std::string_view name);
    static void SetClaimNormalReward(std::string_view name);
    static void SetClaimChallengeReward(std::string_view name);

private:
    void OnCreate() override;
};

/// Shows the restaurant's mini-game button once the second level is behind the player.
class MiniGameUIController : public Component {
public:
    /// Adds the button, under a node that stays switched on.
    static Node& Build(Node& parent);

    Ref<Node> goBtnMiniGame;

private:
    void OnStart() override;
};

}  // namespace plume
