/*
 * Builds the node tree of the world from the layout: a view with ground and snow, and in it the
 * world node with the camera, one shared room and the restaurants. Standing scenery from the land
 * and from every restaurant goes into that one room, to be sorted together with the chef, so the
 * room is made before them. The touch handling, the restaurant controller and the camera focus all
 * work with the one camera made here. Scenery is built for both seasons and handed to
 * ChristmasDecor components.
 */
#include <algorithm>

#include "engine/animation/particle_effect.h"
#include "engine/animation/timeline.h"
#include "engine/world/camera.h"
#include "foundation/ui/effects/interactive_time_line.h"
#include "foundation/ui/screen/canvas_behaviours.h"
#include "foundation/ui/screen/virtual_camera_pinch_scale.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/christmas/christmas_decor.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/look.h"
#include "restaurant/world/restaurant_controller.h"
#include "restaurant/world/world_scene.h"
#include "restaurant/world/world_touch.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// Pinched out as far as it stays, a phone shows a whole restaurant.
constexpr float kCameraSize = 11;
constexpr float kCameraDampingSeconds = 0.4f;
// In world units a second. As a move is cut to one second at most, 6 units take half a second,
// while 24 still take one second and go twice as fast.
constexpr float kFocusSpeed = 12;
constexpr int kGroundOrder = -10;

/// Something that steams once it has been renovated.
struct SteamingPiece {
    // Compared with the id of a furniture plan; an id that is not in the layout simply brings no
    // steam.
    int furnitureId;
    int fromLevel;
    // From the furniture's own node, in canvas pixels.
    Vec2 offset;
};

constexpr std::array kSteamingPieces{SteamingPiece{103, 6, {-10, 130}}, SteamingPiece{117, 16, {0, 150}},
                                     SteamingPiece{205, 26, {0, 130}}};
constexpr float kSteamSeconds = 1.8f;

void AddSteam(Node& furniture, const SteamingPiece& piece) {
    Node& steam = furniture.AddChild("Steam").At(piece.offset);
    steam.sortingOrder = world_order::kEffects;
    auto& timeline = steam.Add<Timeline>();
    for (int index = 0; index < 3; ++index) {
        // Starts at no size, so that it cannot be seen before its clip begins.
        Node& puff = ui::AddImage(steam, "puff").Scaled(0);
        // The first and third puffs drift to the right and the second to the left.
        const float sway = index % 2 == 0 ? 14 : -12;
        // The puffs start at 0, 0.45 and 0.9 seconds and overlap, the last ending at 2.7. The
        // lambda refers to the node, not to a local copy, so the puff must live as long as the
        // timeline's clips.
        timeline.AddClip(0.45f * static_cast<float>(index), kSteamSeconds, [&puff, sway](float t) {
            // The opacity is 0 at both ends and highest a third of the way through, at 5 * 1/3 *
            // 4/9, about 0.74. The puff thus appears quickly and fades slowly while it grows from
            // 0.3 to 0.9.
            puff.At(sway * t, 110 * t).Scaled(0.3f + 0.6f * t).alpha = 5 * t * (1 - t) * (1 - t);
        });
    }
    auto& player = steam.Add<InteractiveTimeLine>();
    player.WithLevel = true;
    player.Level = piece.fromLevel;
}

/// Both seasons' looks, of which only one will wake.
void AddScenery(Node& parent, Node& room, const WorldParts& parts) {
    // One for each parent, so the land and every restaurant have their own lists, apart from the
    // one for ground and snow.
    auto& decor = parent.Add<ChristmasDecor>();
    for (const auto season : {Look::Season::Everyday, Look::Season::Christmas}) {
        const bool isFestive = season == Look::Season::Christmas;
        Node& look = Look::AddTo(parent, isFestive ? "ChristmasScenery" : "Scenery", room, parts, season).node();
        (isFestive ? decor.listDecorNoel : decor.listDefaul).emplace_back(look.SetActive(false));
    }
}

Node& AddRestaurant(Node& world, Node& room, const RestaurantPlan& plan, int number) {
    // Numbers start at 1, although the lists of plans and nodes start at 0.
    Node& restaurant = world.AddChild("Restaurant" + std::to_string(number));
    restaurant.Add<RestaurantHelper>().id = number;
    AddScenery(restaurant, room, plan.scenery);
    for (const FurniturePlan& piece : plan.furniture) {
        Node& furniture = DecorationItem::Build(restaurant, room, piece).node();
        const auto* steaming = std::ranges::find(kSteamingPieces, piece.id, &SteamingPiece::furnitureId);
        if (steaming != kSteamingPieces.end()) AddSteam(furniture, *steaming);
    }
    return restaurant;
}

void AddGroundAndWeather(Node& view) {
    // Ground and snow hang from the view, not from the world node that carries the camera.
    const auto addGround = [&view](Color colour) -> Node& {
        Node& ground = ui::AddFill(view, colour).Named("Ground");
        ground.sortingOrder = kGroundOrder;
        return ground;
    };
    Node& snow = view.AddChild("Snow").SetActive(false);
    snow.sortingOrder = world_order::kWeather;
    snow.Add<ParticleEffect>(ParticleOptions{.sprite = "snowflake",
                                             .rate = 16,
                                             .prewarms = true,
                                             .area = {1500, 2600},
                                             .direction = -100,
                                             .spread = 30,
                                             .speed = {70, 130},
                                             .life = {4, 6},
                                             .scale = {0.4f, 0.9f},
                                             .spin = {-50, 50}});
    auto& decor = view.Add<ChristmasDecor>();
    decor.listDefaul = {addGround(TheWorld().groundColour)};
    decor.listDecorNoel = {addGround(TheWorld().christmasGroundColour), snow};
}

CameraFurnitureFocus& AddCamera(Node& world, Vec2 start) {
    auto& camera = world.Add<Camera>();
    camera.size = kCameraSize;
    camera.damping = kCameraDampingSeconds;
    // The first restaurant's bounds hold at the start, whichever one is active;
    // RestaurantController replaces them once the second is open.
    camera.bounds = TheWorld().restaurants.front().cameraBounds;
    world.Add<VirtualCameraPinchScale>();

    auto& focus = world.AddChild("CameraFurnitureFocus").At(start).Add<CameraFurnitureFocus>();
    focus.speed = kFocusSpeed;
    focus.camera = camera;
    // The camera follows the lens, not its parent. Focus can then lean the view to one side while
    // the focus node itself goes to the exact point.
    camera.follow = focus.lens = focus.node().AddChild("Lens");
    return focus;
}

}  // namespace

void BuildWorld(Node& parent) {
    const std::vector<RestaurantPlan>& plans = TheWorld().restaurants;
    // The number is an index from 0, held to the last plan: with two plans, 5 becomes 1. A
    // negative one turns into a huge size_t and gives the last plan as well. With no plans at all,
    // `at` throws.
    const RestaurantPlan& current =
        plans.at(std::min(static_cast<size_t>(Decorations().GetActiveRestaurant()), plans.size() - 1));

    Node& view = parent.AddChild("WorldView").Stretch();
    view.sortingOrder = kGroundOrder;
    AddGroundAndWeather(view);

    Node& world = view.AddChild("World");
    auto& touch = view.Add<WorldTouch>();
    touch.focus = AddCamera(world, current.centre);

    // Directly below the world, beside the restaurants, because Look::AddTo climbs from a look's
    // parent until it meets the room's parent.
    Node& room = world.AddChild("Room");
    room.sortingOrder = WorldPart::kStandingLayer;
    // Sorting goes by y alone, the same measure that Look::NearnessAt uses within a layer.
    room.Add<CameraSortingAxis>().renderAxis = {0, 1};
    AddScenery(world, room, TheWorld().scenery);
    touch.character = CharacterAI::Build(room, current.chefStart);

    // The controller reads `listGoRes.at(1)` and the camera when it opens the second restaurant,
    // so both must be filled before its OnCreate runs, and the layout needs at least two
    // restaurants by then.
    auto& restaurants = world.Add<RestaurantController>();
    restaurants.camera = touch.focus->camera;
    for (const RestaurantPlan& plan : plans) {
        // The size before the row is added gives the number: 0 nodes so far makes this restaurant
        // 1, the only one that starts active.
        const int number = static_cast<int>(restaurants.listGoRes.size()) + 1;
        restaurants.listGoRes.emplace_back(AddRestaurant(world, room, plan, number).SetActive(number == 1));
    }
}

}  // namespace plume
