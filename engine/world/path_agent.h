#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/world/walk_grid.h"

namespace plume {

/// Walks its node to where `destination` stands, or as near as the ground allows. It finds a new way whenever the
/// destination moves or the node is put somewhere else. The grid lies in the coordinates of the node's parent.
class PathAgent : public Component {
public:
    std::shared_ptr<const WalkGrid> grid;
    Ref<Node> destination;
    /// Cleared, it stands still until it is set again.
    bool canMove = true;
    /// In pixels a second of game time.
    float speed = 2 * kWorldUnit;

    /// In pixels a second; exactly zero while it stands.
    Vec2 Velocity() const { return canMove ? velocity_ : Vec2{}; }
    /// Whether it has come as near to the destination as it can.
    bool HasArrived() const { return !destination || (IsPlanCurrent() && corners_.empty()); }

private:
    struct Plan {
        std::shared_ptr<const WalkGrid> grid;
        Vec2 goal;
        /// Where the agent left its node.
        Vec2 position;
    };

    void OnUpdate() override;
    Vec2 Goal() const;
    bool IsPlanCurrent() const;
    void Walk(float distance);

    std::optional<Plan> plan_;
    /// The next one last.
    std::vector<Vec2> corners_;
    Vec2 velocity_;
};

}  // namespace plume
