/*
 * Reads the world's layout from a JSON asset into plain structs, once, on the first call of
 * TheWorld. The readers are nested as the data is, from the world through restaurants and
 * furniture down to single parts. The restaurants are gone through twice: once for their plans,
 * and once to build a single walking grid over all their floors.
 */
#include "restaurant/world/world_layout.h"

#include <optional>

#include "engine/core/shared.h"
#include "engine/data/json.h"
#include "engine/platform/assets.h"

namespace plume {
namespace {

constexpr WalkGrid::Options kChefsGrid{.spacing = 16, .clearance = 18};

template <class Read>
auto ReadList(json::Value list, Read read) {
    // The element type is whatever `read` returns. Inside decltype the call is never made; `list`
    // only lends its type.
    std::vector<decltype(read(list))> values;
    for (const json::Value& element : list.Elements()) values.push_back(read(element));
    return values;
}

Vec2 ReadPoint(json::Value pair) {
    const std::vector<json::Value> numbers = pair.Elements();
    // A pair with fewer than two numbers throws here instead of giving a wrong point.
    return {numbers.at(0).AsFloat(), numbers.at(1).AsFloat()};
}

Vec2 ReadPlace(json::Value owner) {
    return {owner.Member("x").AsFloat(), owner.Member("y").AsFloat()};
}

bool ReadFlag(json::Value flag) {
    // A null flag counts as false, so the layout need only name the flags that are set.
    return !flag.IsNull() && flag.AsBool();
}

Color ReadColour(json::Value text) {
    // Skips the first character and reads the rest as hexadecimal, so "#102030" becomes 0x102030.
    // Empty text throws.
    return Color::Hex(static_cast<unsigned>(std::stoul(text.AsString().substr(1), nullptr, 16)));
}

void ReadPolygons(json::Value list, std::vector<Polygon>& into) {
    // Appends without clearing, which lets ReadGround gather the polygons of all restaurants in
    // one list.
    for (const json::Value& corners : list.Elements()) into.push_back(ReadList(corners, ReadPoint));
}

WorldPart ReadPart(json::Value in) {
    const json::Value festive = in.Member("christmasSprite");
    // A null scale means full size. A flip mirrors the part sideways by negating x alone: 0.5
    // flipped becomes (-0.5, 0.5).
    const float scale = in.Member("scale").IsNull() ? 1 : in.Member("scale").AsFloat();
    return {.sprite = in.Member("sprite").AsString(),
            .christmasSprite = festive.IsNull() ? "" : festive.AsString(),
            .christmasOnly = ReadFlag(in.Member("christmasOnly")),
            .place = ReadPlace(in),
            .scale = {ReadFlag(in.Member("flip")) ? -scale : scale, scale},
            .layer = static_cast<int>(in.Member("layer").AsInteger())};
}

WorldParts ReadParts(json::Value list) {
    return ReadList(list, ReadPart);
}

FurniturePlan ReadFurniture(json::Value in) {
    return {.id = static_cast<int>(in.Member("id").AsInteger()),
            .place = ReadPlace(in),
            .bubble = ReadPoint(in.Member("bubble")),
            .stand = ReadPoint(in.Member("stand")),
            .looks = ReadList(in.Member("looks"), ReadParts)};
}

RestaurantPlan ReadRestaurant(json::Value in) {
    // Four numbers in the order least x, least y, greatest x, greatest y.
    const std::vector<float> bounds = ReadList(in.Member("cameraBounds"), [](json::Value n) { return n.AsFloat(); });
    return {.centre = ReadPoint(in.Member("centre")),
            .chefStart = ReadPoint(in.Member("chefStart")),
            .cameraBounds = {{bounds.at(0), bounds.at(1)}, {bounds.at(2), bounds.at(3)}},
            .scenery = ReadParts(in.Member("scenery")),
            .furniture = ReadList(in.Member("furniture"), ReadFurniture)};
}

std::shared_ptr<const WalkGrid> ReadGround(json::Value restaurants) {
    // Both lists have to be complete before the grid is made, since one grid serves every
    // restaurant, open or not.
    std::vector<Polygon> floors;
    std::vector<Polygon> obstacles;
    for (const json::Value& restaurant : restaurants.Elements()) {
        ReadPolygons(restaurant.Member("walkable"), floors);
        for (const json::Value& piece : restaurant.Member("furniture").Elements()) {
            ReadPolygons(piece.Member("blocks"), obstacles);
        }
    }
    return std::make_shared<WalkGrid>(floors, obstacles, kChefsGrid);
}

WorldLayout ReadWorld() {
    const json::Document document(assets::Read("assets/layouts/world.json").value());
    const json::Value in = document.Root();
    return {.groundColour = ReadColour(in.Member("groundColour")),
            .christmasGroundColour = ReadColour(in.Member("christmasGroundColour")),
            .scenery = ReadParts(in.Member("scenery")),
            .restaurants = ReadList(in.Member("restaurants"), ReadRestaurant),
            .ground = ReadGround(in.Member("restaurants"))};
}

}  // namespace

const WorldLayout& TheWorld() {
    auto& world = Shared<std::optional<WorldLayout>>();
    // If reading throws, the optional stays empty and the next call tries again. Once filled it
    // must stay in place, because looks keep pointers to its part lists.
    if (!world) world = ReadWorld();
    return *world;
}

}  // namespace plume
