#pragma once

#include <optional>
#include <string>

namespace plume {

/// What a level or an order renovates, as its `FunitureID` says: "restaurant_furniture", and optionally "_skin".
struct FurnitureReference {
    /// Nothing when the text names no furniture. A field that is there but is no number is logged.
    static std::optional<FurnitureReference> Parse(std::string_view text);

    int id = 0;
    std::optional<int> skin;
};

/// "1_112_1": names a look and its button's picture.
std::string SkinName(int furnitureId, int skin);

/// As the skin of `OnChangeFurnitureSkin`: show the saved one again, and bring the camera and the chef.
inline constexpr int kSavedSkin = -1;

}  // namespace plume
