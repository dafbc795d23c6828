#pragma once

#include <optional>

#include "foundation/data/key_value.h"

namespace plume {

enum class MiniLevelType { emoji = 0, draw = 1, reward = 2 };
enum class TypeOfMiniGame { normal = 0, challenge = 1 };

/// The row that each left and each right picture of a matching level stands in.
struct MiniLevelSetup {
    std::vector<int> numLeft;
    std::vector<int> numRight;
    PLUME_FIELDS(numLeft, numRight)
};

/// A level card, or a reward box.
struct MiniLevelData {
    /// The levels that a name stands for: one for "lvl_3", a range for "box_1_5".
    struct Levels {
        int first;
        int last;
    };

    std::string name;
    MiniLevelType type = MiniLevelType::emoji;
    /// The player level that opens a card.
    int lvlUnlock = 0;
    MiniLevelSetup levelSetup;
    int lvlMiniUnlock = 0;
    std::vector<KeyValue> rewards;

    /// Nothing when the name does not suit the type.
    std::optional<Levels> ParseName() const;
    PLUME_FIELDS(name, type, lvlUnlock, levelSetup, lvlMiniUnlock, rewards)
};

/// The pictures of a matching level. Left picture k belongs to right picture k.
struct LeftRightItem {
    int level = 0;
    std::vector<std::string> sprLeft;
    std::vector<std::string> sprRight;
    PLUME_FIELDS(level, sprLeft, sprRight)
};

/// One path of a drawing level's figure. Points are x and y in world units.
struct FigurePath {
    /// What it bends through. Its two ends are dots.
    std::vector<std::vector<float>> points;
    /// Where the finger that leaves the first dot, and the one that leaves the last, is held to be heading: of the
    /// paths that leave a dot, the finger follows the one whose marker is nearest.
    std::vector<std::vector<float>> markers;
    PLUME_FIELDS(points, markers)
};

/// The figure of a drawing level.
struct Figure {
    int lvl = 0;
    /// What it shows.
    std::string picture;
    std::vector<FigurePath> paths;
    PLUME_FIELDS(lvl, picture, paths)
};

/// The name of a level's card, under which its win is kept.
inline std::string CardName(int level) {
    return "lvl_" + std::to_string(level);
}

std::vector<LeftRightItem> LoadPairs(TypeOfMiniGame list);
std::vector<Figure> LoadFigures(TypeOfMiniGame list);
/// A row with a malformed name is logged and left out.
std::vector<MiniLevelData> ParseLevelList(std::string_view text);

}  // namespace plume
