#include "restaurant/character/wandering_states.h"

#include "engine/core/random.h"
#include "engine/world/path_agent.h"
#include "foundation/ui/effects/skeleton_character_animator.h"
#include "restaurant/character/character_ai.h"

namespace plume {
namespace {

/// No path joins the two restaurants, and the other one's spots all lie farther away than this.
constexpr float kLongestStroll = 1000;

}  // namespace

Routine IdleState::Rest() const {
    co_await Seconds(random::Below(idleMin, idleMax));
    Next();
}

void RandomDestinationState::OnEnable() {
    std::vector<Ref<Node>> nearby = destinations;
    std::erase_if(nearby, [from = destinationSetter->node().position](const Ref<Node>& spot) {
        return Distance(spot->position, from) > kLongestStroll;
    });
    if (!nearby.empty()) destinationSetter->destination = random::Pick(nearby);
    Next();
}

void MovingState::OnEnable() {
    targetFlip = characterAnimator->isFlip;
}

void MovingState::OnUpdate() {
    CharacterAI::ShowMovement(*characterAnimator, destinationSetter->Velocity() / kWorldUnit, targetFlip);
    // As near as the ground allows counts too: a tap may have landed on a table.
    if (!destinationSetter->HasArrived()) return;
    characterAnimator->SetFloat(CharacterAI::SPEED, 0);
    ChangeState(nextState);
}

}  // namespace plume
