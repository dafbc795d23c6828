#pragma once

#include "engine/core/signal.h"
#include "minigames/drawing/dot_animation.h"
#include "minigames/drawing/ways_ui.h"

namespace plume {

struct Finger;

/// The root of a figure. It follows one finger from dot to dot, until every path is traced or the finger lifts.
class PathReader : public Component {
public:
    /// The circle around the finger within which it touches a dot.
    static constexpr float kFingerRadius = 0.1f * kWorldUnit;
    /// Once a path is traced, a segment starts only this near the dot that the marker pulses on.
    static constexpr float kMarkerGrip = 0.3f * kWorldUnit;

    int lvl = 0;
    std::vector<Ref<WaysUI>> ways;
    Ref<DotAnimation> marker;
    /// Won, or lost by lifting the finger. A lost figure still takes a stroke from its marker until it is rebuilt.
    Signal<bool> onEnded;

    /// The untraced paths that leave the dot the finger came from, and the far dot of each.
    std::vector<Ref<WaysUI>> goPathTemp;
    std::vector<Ref<Collider>> targetColliders;
    /// A path has been traced in this attempt.
    bool isStarted = false;
    bool isLineStarted = false;
    bool isWin = false;
    /// The point of the followed path that is nearest to the finger.
    size_t numberI = 0;
    /// 0 when the followed path is traced from its first point, 1 from its last.
    int isFrom = 0;

    void OnPathTraced(Vec2 reachedDot);

private:
    void OnCreate() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerMove(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    /// Before the first traced path anywhere, afterwards only at the marker.
    bool MayStartAt(Vec2 point) const;
    void canStartLine(Vec2 point);
    void Follow(Vec2 point);
    size_t ChoosePath(Vec2 point) const;
    void EndSegmentAt(Vec2 point);
    void EndSegment();

    /// The one finger that draws; others are ignored while it is down.
    std::optional<int> finger_;
    /// An index into `goPathTemp`.
    size_t followed_ = 0;
};

}  // namespace plume
