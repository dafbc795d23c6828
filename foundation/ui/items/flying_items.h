#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/image.h"

/// Icons that fly over the screen to where a reward went. They only show: what they carry is granted already.
namespace plume {

/// A sprite at a canvas point, above every pop-up. It goes with the active scene.
Node& AddFlyingSprite(std::string_view sprite, Vec2 canvasPoint, float size);
/// A point up to one world unit away from `canvasPoint` along each axis.
Vec2 Scattered(Vec2 canvasPoint);

/// A reward's icon that pops up, drifts, and flies to its counter or its button.
class ItemDoneTaskController : public Component {
public:
    static Node& Build(Node& parent);

    /// `callback` runs on arrival, whoever is gone by then.
    void SetUpData(const std::string& ItemID, Ref<Node> FunitureTarget, Action callback, bool ajustSpawnPos);

private:
    Routine Fly(Ref<Node> target, Action callback, Vec2 drift);
};

/// An item that is carried from a pop-up to the reward queue.
class ItemProp : public Component {
public:
    static ItemProp& Spawn(Vec2 spawnPos, const std::string& itemId);

    Ref<Image> icon;
    std::string itemId;

    /// Hops aside, then flies to the point while it shrinks, and is gone.
    void FlyTo(Vec2 canvasPoint);
};

/// Flies its node along an arc, and destroys it there.
class DropItemFly : public Component {
public:
    void DOMove(Vec2 pos, float speed, Action callback) { StartRoutine(Fly(pos, speed, std::move(callback))); }

private:
    Routine Fly(Vec2 goal, float speed, Action callback);
};

}  // namespace plume
