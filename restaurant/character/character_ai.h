#pragma once

#include "engine/core/node.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message.h"

namespace plume {

class PathAgent;
class SkeletonCharacterAnimator;
class StateMachine;

/// Carried by something that floats or hangs: the place on the ground from which the chef looks at it.
class StandingSpot : public Component {
public:
    Vec2 place;
};

/// The chef who walks about the restaurant: goes where the player taps, attends to the furniture in focus, and
/// cheers a renovation. Points are in the world's pixels.
class CharacterAI : public Component, public IMessageHandle {
public:
    /// Set once a launch; the chef waves when the first scene of the launch is ready.
    static constexpr std::string_view SHOULD_PLAY_HELLO = pref_key::kShouldPlayHello;
    static constexpr std::string_view SPEED = "Speed";
    static constexpr std::string_view ANGLE = "Angle";
    static constexpr std::string_view ACT = "Act";
    static constexpr std::string_view HELLO = "Hello";
    static constexpr std::string_view HAPPY = "Happy";

    static CharacterAI& Build(Node& room, Vec2 start);

    /// Sets the animator's speed, angle and facing for a velocity in world units a second. Walking straight up, down
    /// or to the left leaves `targetFlip` as it was.
    static void ShowMovement(SkeletonCharacterAnimator& animator, Vec2 velocity, bool& targetFlip);

    Ref<SkeletonCharacterAnimator> characterAnimator;
    Ref<PathAgent> agent;
    Ref<StateMachine> wandering;
    /// Where taps and focus moves send the chef.
    Ref<Node> target;
    /// Ripples where a tap has put the target.
    Ref<Node> tapMark;
    std::string happyClip;
    /// True is mirrored, facing left.
    bool targetFlip = false;
    /// A focus move or a cheer is under way.
    bool isMovementLocked = false;

    void Handle(const Message& message) override;

    /// Puts the chef beside the node at once, facing it.
    void Focus(const Node& focused);
    /// Lets the chef walk to the point.
    void Focus(Vec2 point);
    /// `moveTime` is what the camera takes to get there.
    void OnDecorationCompleted(Node& furniture, float moveTime, bool shouldFocusNextTask);
    /// Brings the camera and the chef to the furniture of the current level.
    void OnDisplayCharacterOnTaskPos();
    void OnFingerTap(Vec2 canvasPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(Arrive()); }
    void OnUpdate() override;

    Routine Arrive();
    Routine Cheer(Ref<Node> furniture, float moveTime, bool shouldFocusNextTask);
    Routine ActAfterTap() const;
    void SnapTo(const Node& focused);
    void Face(const Node& focused);
    void Unlock();
    void Restart(std::string_view wanderingState) const;

    /// The game time of the last random act, and the seconds from there to the next.
    double timeStamp = 0;
    float randomActThreshold = 8;
    RoutineHandle cheering_;
    RoutineHandle unlocking_;
};

}  // namespace plume
