/*
 * Turns a list of world parts into pictures and answers questions about where they lie. On
 * creation the flat parts are gathered into one graphic for each layer below the look's own node,
 * while each standing part gets its own node in the room. Pose and OnDestroy work on those
 * pictures; NearnessAt, IsSurface and Bounds read the part list and need no pictures. OnCreate
 * uses the fields that AddTo sets after adding the component, so it must not run before AddTo has
 * filled them.
 */
#include "restaurant/world/look.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/graphics/atlas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"

namespace plume {
namespace {

/// A layer counts for more than any difference in depth.
constexpr float kNearnessOfLayer = 10000;

// `origin` is where the holder of the picture lies in the world. Without it the result is in world
// coordinates, as the hit test and Bounds need.
Affine PlaceOf(const WorldPart& part, Vec2 origin = {}) {
    return Affine::From(part.place - origin, 0, part.scale);
}

Rect BoundsOf(const Sprite& sprite, const Affine& place) {
    // The pivot is a fraction of the size. A 100 by 80 sprite with its pivot at (0.5, 0) reaches
    // from (-50, 0) to (50, 80) before it is placed.
    return place.Bounds({-(sprite.pivot * sprite.size), (Uniform(1) - sprite.pivot) * sprite.size});
}

/// Seen at a slant, what lies flat fills about the diamond inside its picture.
bool Covers(const WorldPart& part, const Rect& bounds, Vec2 point) {
    if (part.layer >= WorldPart::kStandingLayer) return bounds.Contains(point);
    // In bounds of 200 by 100, a point 50 across and 20 up from the middle gives 0.25 + 0.2 = 0.45
    // and is inside; 30 up gives 0.55 and is outside.
    const Vec2 away = point - bounds.Centre();
    return std::abs(away.x) / bounds.Size().x + std::abs(away.y) / bounds.Size().y <= 0.5f;
}

}  // namespace

/// Draws parts of one layer, passing over those that are off the screen; those about to come into view have their
/// pages made ready.
class PartPictures : public Graphic {
public:
    int layer = 0;
    float lift = 0;

    void Add(const Sprite& sprite, const Affine& place) {
        // The bounds are worked out once, without the lift, and the sprite is kept by pointer, so
        // it has to outlive this graphic.
        stamps_.push_back({&sprite, place, BoundsOf(sprite, place)});
    }

    void Draw(Painter& painter) override {
        // The stored bounds leave out the lift, so the view is widened by it. Otherwise a raised
        // part would vanish while its unraised place was just below the screen.
        const Rect visible = painter.Visible().Grown(lift);
        const Rect nearlyVisible = painter.NearlyVisible().Grown(lift);
        for (const Stamp& stamp : stamps_) {
            if (stamp.bounds.Overlaps(visible)) {
                // The lift is applied outside the part's own transform, so a part's scale does not
                // change how high it rises.
                painter.Stamp(*stamp.sprite, Affine{.origin = {0, lift}} * stamp.place);
            } else if (stamp.bounds.Overlaps(nearlyVisible)) {
                painter.Expect(*stamp.sprite);
            }
        }
    }

private:
    struct Stamp {
        const Sprite* sprite;
        Affine place;
        Rect bounds;
    };

    std::vector<Stamp> stamps_;
};

Look& Look::AddTo(Node& parent, std::string name, Node& room, const WorldParts& parts, Season season) {
    auto& look = parent.AddChild(std::move(name)).Add<Look>();
    look.parts_ = &parts;
    look.season_ = season;
    look.room_ = room;
    // Adds up the positions from `parent` to just below the room's parent. The room's parent must
    // therefore be `parent` itself, which gives zero, or one of its ancestors; otherwise the walk
    // runs off the top of the tree.
    for (const Node* above = &parent; above != room.Parent(); above = above->Parent()) look.origin_ += above->position;
    return look;
}

void Look::OnCreate() {
    std::map<int, PartPictures*> flatLayers;
    const auto addPictures = [this](Node& holder, int layer) {
        auto& pictures = holder.Add<PartPictures>();
        pictures.layer = layer;
        holder.sortingOrder = layer;
        pictures_.emplace_back(pictures);
        return &pictures;
    };
    const bool isFestive = season_ == Season::Christmas;
    for (const WorldPart& part : *parts_) {
        if (part.christmasOnly && !isFestive) continue;
        // A part without a Christmas sprite keeps its everyday one in both seasons.
        const Sprite* sprite =
            GetSprite(isFestive && !part.christmasSprite.empty() ? part.christmasSprite : part.sprite);
        if (sprite == nullptr) continue;
        if (part.layer == WorldPart::kStandingLayer) {
            // The node stands at the part's own place, since the room sorts by node. The same
            // place is then taken off the picture, leaving only its scale.
            addPictures(room_->AddChild(sprite->name).At(part.place), part.layer)
                ->Add(*sprite, PlaceOf(part, part.place));
            continue;
        }
        // A reference into the map: a layer met for the first time starts as null, and the next
        // line fills the slot for the parts that follow.
        PartPictures*& flat = flatLayers[part.layer];
        if (flat == nullptr) flat = addPictures(node().AddChild("Layer"), part.layer);
        flat->Add(*sprite, PlaceOf(part, origin_));
    }
}

void Look::OnDestroy() {
    // Pictures in the room are not below this node and would stay behind. Those that are already
    // gone or about to go are passed over.
    for (const Ref<PartPictures>& pictures : pictures_) {
        if (pictures && !pictures->node().IsDoomedInScene()) pictures->node().Destroy();
    }
}

bool Look::IsSurface() const {
    // An empty list of parts counts as a surface too.
    return std::ranges::all_of(*parts_, [](const WorldPart& part) { return part.layer <= WorldPart::kLastWallLayer; });
}

void Look::Pose(float alpha, float lift) const {
    for (const Ref<PartPictures>& pictures : pictures_) {
        pictures->tint.a = alpha;
        if (pictures->layer > WorldPart::kLastWallLayer) pictures->lift = lift;
    }
}

std::optional<float> Look::NearnessAt(Vec2 worldPoint) const {
    std::optional<float> nearest;
    for (const WorldPart& part : *parts_) {
        const Sprite* sprite = FindSprite(part.sprite);
        if (sprite == nullptr || !Covers(part, BoundsOf(*sprite, PlaceOf(part)), worldPoint)) continue;
        // An empty optional is less than any value, so the first hit is taken. Layer 10 at y -200
        // gives 100200 and layer 8 at y 300 gives 79700; within a layer, the lower y is nearer.
        nearest = std::max(nearest, std::optional(kNearnessOfLayer * static_cast<float>(part.layer) - part.place.y));
    }
    return nearest;
}

Rect Look::Bounds() const {
    // The look's origin is always included, so without any sprites the result is an empty
    // rectangle at that point.
    Rect all{origin_, origin_};
    for (const WorldPart& part : *parts_) {
        const Sprite* sprite = FindSprite(part.sprite);
        if (sprite == nullptr) continue;
        const Rect bounds = BoundsOf(*sprite, PlaceOf(part));
        all = all.Including(bounds.min).Including(bounds.max);
    }
    return all;
}

}  // namespace plume
