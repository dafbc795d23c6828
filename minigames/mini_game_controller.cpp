/*
 * Loads the mini-games' level lists and card pictures, keeps the current selection, and reads and
 * writes progress marks in the preferences. Play stores the chosen card and then loads its scene,
 * which takes the level from here. The won and claimed methods choose by list, and end in IsMarked
 * or Mark with that list's prefix. The separate button component decides from the player's level
 * and open tasks whether its button is shown.
 */
#include "minigames/mini_game_controller.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/table_text.h"
#include "foundation/scenes/scene_controller.h"
#include "minigames/hub/mini_game_panel_controller.h"

namespace plume {
namespace {

// The prefix and the card's name form the stored key: level 3 of the normal list is kept under
// Level_mini_normal_lvl_3. Changing a prefix would lose the marks that players already have.
constexpr std::string_view kNormalWon = "Level_mini_normal_";
constexpr std::string_view kChallengeWon = "Level_mini_challenge_";
constexpr std::string_view kNormalClaimed = "Claim_normal_reward_";
constexpr std::string_view kChallengeClaimed = "Claim_challenge_reward_";
constexpr int kLevelBeforeMiniGames = 2;

bool IsMarked(std::string_view mark, std::string_view name) {
    return prefs::GetInt(fmt::format("{}{}", mark, name)) == 1;
}

void Mark(std::string_view mark, std::string_view name) {
    prefs::SetInt(fmt::format("{}{}", mark, name), 1);
}

/// A drawing level's card shows what is drawn, a matching level's its first picture.
std::vector<std::string> CardPictures(TypeOfMiniGame list) {
    std::vector<std::string> pictures;
    const auto set = [&pictures](size_t level, const std::string& picture) {
        // Rows may come in any order, and skipped levels keep an empty picture: level 5 on an
        // empty list makes five entries and fills the last. Levels must start at 1, since 0 would
        // wrap round in level - 1 and make at() throw.
        if (pictures.size() < level) pictures.resize(level);
        pictures.at(level - 1) = picture;
    };
    for (const Figure& figure : LoadFigures(list)) set(figure.lvl, figure.picture);
    // Matching levels come second, so their picture wins if both tables name the same level. A row
    // needs at least one left picture, or at() throws.
    for (const LeftRightItem& pairs : LoadPairs(list)) set(pairs.level, pairs.sprLeft.at(0));
    return pictures;
}

}  // namespace

void MiniGameController::OnCreate() {
    levelEmojiNormalDatas = ParseLevelList(TableText::BuiltIn("mini_level_normal").text);
    levelEmojiChallengeDatas = ParseLevelList(TableText::BuiltIn("mini_level_challenge").text);
    listSprForNormal = CardPictures(TypeOfMiniGame::normal);
    listSprForChallenge = CardPictures(TypeOfMiniGame::challenge);
}

void MiniGameController::OnClickOpenMiniGamePopup() const {
    MiniGamePanelController::Spawn(miniGamePanelPrefab);
}

void MiniGameController::Play(TypeOfMiniGame list, const MiniLevelData& card) {
    // A second card pressed while the curtain closes must not change the game that is being loaded.
    if (card.type == MiniLevelType::reward || SceneController::Instance().isLoading) return;
    currentTypeOfMiniGame = list;
    // For a card taken from Levels the value is present, because ParseLevelList drops rows whose
    // names do not parse; lvl_3 gives 3.
    currentLevel = card.ParseName().value().first;
    currentType = card.type;
    currentMiniLevelSetup = card.levelSetup;
    // Comes last, because the scene that loads reads the selection set above.
    SceneController::Instance().LoadScene(card.type == MiniLevelType::draw ? "DrawScene" : "EmojiScene", true, true);
}

const std::vector<MiniLevelData>& MiniGameController::Levels(TypeOfMiniGame list) const {
    return list == TypeOfMiniGame::normal ? levelEmojiNormalDatas : levelEmojiChallengeDatas;
}

std::string_view MiniGameController::PictureOf(TypeOfMiniGame list, int level) const {
    const auto& pictures = list == TypeOfMiniGame::normal ? listSprForNormal : listSprForChallenge;
    // The view points into the stored list, so it holds only as long as that list is unchanged.
    // Level 0 and levels past the end give an empty view.
    return level >= 1 && level <= std::ssize(pictures) ? pictures[level - 1] : std::string_view();
}

bool MiniGameController::IsWon(TypeOfMiniGame list, std::string_view card) {
    return list == TypeOfMiniGame::normal ? GetLevelNormalData(card) : GetLevelChallengeData(card);
}

void MiniGameController::SetWon(TypeOfMiniGame list, std::string_view card) {
    list == TypeOfMiniGame::normal ? SetLevelNormalData(card) : SetLevelChallengeData(card);
    // Saved at once, so that a win does not wait for a later save.
    prefs::Save();
}

bool MiniGameController::IsClaimed(TypeOfMiniGame list, std::string_view box) {
    return list == TypeOfMiniGame::normal ? IsClaimNormalReward(box) : IsClaimChallengeReward(box);
}

void MiniGameController::SetClaimed(TypeOfMiniGame list, std::string_view box) {
    list == TypeOfMiniGame::normal ? SetClaimNormalReward(box) : SetClaimChallengeReward(box);
}

bool MiniGameController::GetLevelNormalData(std::string_view key) {
    return IsMarked(kNormalWon, key);
}

bool MiniGameController::GetLevelChallengeData(std::string_view key) {
    return IsMarked(kChallengeWon, key);
}

void MiniGameController::SetLevelNormalData(std::string_view key) {
    Mark(kNormalWon, key);
}

void MiniGameController::SetLevelChallengeData(std::string_view key) {
    Mark(kChallengeWon, key);
}

bool MiniGameController::IsClaimNormalReward(std::string_view name) {
    return IsMarked(kNormalClaimed, name);
}

bool MiniGameController::IsClaimChallengeReward(std::string_view name) {
    return IsMarked(kChallengeClaimed, name);
}

void MiniGameController::SetClaimNormalReward(std::string_view name) {
    Mark(kNormalClaimed, name);
}

void MiniGameController::SetClaimChallengeReward(std::string_view name) {
    Mark(kChallengeClaimed, name);
}

void MiniGameUIController::OnStart() {
    // Level 2 counts as finished once no tasks are left in it, even before the number moves on to
    // 3. So level 2 with open tasks hides the button, level 2 without tasks shows it, and level 3
    // shows it either way.
    const bool hasFinishedThatLevel =
        Data().Level() == kLevelBeforeMiniGames && Data().GetGameData().CurrentTasks.empty();
    goBtnMiniGame->SetActive(Data().Level() > kLevelBeforeMiniGames || hasFinishedThatLevel);
}

}  // namespace plume
