/*
 * Walks its node along a grid path to a destination. The path is kept between updates and sought
 * anew when the grid, the goal or the node's position has changed from outside.
 */
#include "engine/world/path_agent.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace plume {
namespace {

/// A destination that moves less than this many pixels has not moved; a camera's motion rounds it a little.
constexpr float kGoalTolerance = 1;

}  // namespace

Vec2 PathAgent::Goal() const {
    if (destination->Parent() == node().Parent()) return destination->position;
    return node().Parent()->ToLocal(destination->CanvasPosition());
}

bool PathAgent::IsPlanCurrent() const {
    return plan_ && plan_->grid == grid && plan_->position == node().position &&
           Distance(plan_->goal, Goal()) < kGoalTolerance;
}

void PathAgent::OnUpdate() {
    velocity_ = {};
    if (!canMove || !grid || !destination) return;
    if (!IsPlanCurrent()) {
        plan_ = {grid, Goal(), node().position};
        corners_ = grid->FindPath(node().position, plan_->goal);
        // Reversed so that the next corner is at the back, where it is cheap to remove.
        std::ranges::reverse(corners_);
    }
    Walk(speed * Time().Delta());
    // Records the agent's own step; any other move then makes the plan stale.
    plan_->position = node().position;
}

void PathAgent::Walk(float distance) {
    Vec2& position = node().position;
    while (distance > 0 && !corners_.empty()) {
        const Vec2 way = corners_.back() - position;
        velocity_ = way.Normalized() * speed;
        if (way.Length() > distance) {
            position += way.Normalized() * distance;
            return;
        }
        // What is left carries on past the corner: of 5 units, a corner 3 away leaves 2.
        distance -= way.Length();
        position = corners_.back();
        corners_.pop_back();
    }
}

}  // namespace plume
