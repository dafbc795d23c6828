#pragma once

#include <optional>

#include "engine/core/node.h"
#include "restaurant/world/world_layout.h"

namespace plume {

class PartPictures;

/// The pictures that make up one thing in the world, a piece of furniture or a landscape. Its flat parts lie below
/// its own node. Those that stand are lent to the room, which sorts them by depth, and taken back when it goes.
class Look : public Component {
public:
    enum class Season { Everyday, Christmas };

    /// Adds it to a `parent` that lies in the world, as `room` does. `parts` must outlive it.
    static Look& AddTo(Node& parent, std::string name, Node& room, const WorldParts& parts,
                       Season season = Season::Everyday);

    /// It is nothing but floor or wall, whose absence would leave a hole.
    bool IsSurface() const;
    /// Fades it, and holds whatever is neither floor nor wall that many pixels above its place.
    void Pose(float alpha, float lift) const;
    /// How far to the front its foremost part at a world point lies; nothing where it has none.
    std::optional<float> NearnessAt(Vec2 worldPoint) const;
    /// Around all its parts, in the world.
    Rect Bounds() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    const WorldParts* parts_ = nullptr;
    Season season_ = Season::Everyday;
    Ref<Node> room_;
    /// Of its node in the world.
    Vec2 origin_;
    std::vector<Ref<PartPictures>> pictures_;
};

}  // namespace plume
