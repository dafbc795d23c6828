#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/walk_grid.h"

namespace plume {

/// One picture of the world, with its sprite's pivot at `place`.
struct WorldPart {
    /// Lower layers are drawn first. Those up to this one are ground, floors and walls.
    static constexpr int kLastWallLayer = 8;
    /// What stands in the room, and is sorted by depth together with the chef.
    static constexpr int kStandingLayer = 10;

    std::string sprite;
    /// Empty when it looks the same all year.
    std::string christmasSprite;
    bool christmasOnly = false;
    Vec2 place;
    Vec2 scale{1, 1};
    int layer = 0;
};

using WorldParts = std::vector<WorldPart>;

struct FurniturePlan {
    int id = 0;
    /// Its middle on the ground, where its bubbles float, and where the chef stands to look at it.
    Vec2 place;
    Vec2 bubble;
    Vec2 stand;
    /// By skin; the first is the shabby one.
    std::vector<WorldParts> looks;
};

struct RestaurantPlan {
    Vec2 centre;
    Vec2 chefStart;
    /// For the camera's centre, once this restaurant is open.
    Rect cameraBounds;
    WorldParts scenery;
    std::vector<FurniturePlan> furniture;
};

/// Where everything stands in and around the restaurants, in canvas pixels. `art/README.md` describes its file.
struct WorldLayout {
    Color groundColour;
    Color christmasGroundColour;
    WorldParts scenery;
    std::vector<RestaurantPlan> restaurants;
    /// The floors of all restaurants, less their furniture.
    std::shared_ptr<const WalkGrid> ground;
};

/// Read once, and kept for the whole run.
const WorldLayout& TheWorld();

}  // namespace plume
