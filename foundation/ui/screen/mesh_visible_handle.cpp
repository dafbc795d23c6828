/*
 * Tests after each update whether a figure's bounds touch the canvas, and switches its animator,
 * and on request its skeleton, only when the answer changes.
 */
#include "foundation/ui/screen/mesh_visible_handle.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/screen.h"

namespace plume {
namespace {

/// Room for the limbs to swing in.
constexpr float kSwing = 60;

}  // namespace

void MeshVisibleHandle::OnStart() {
    animator = node().Get<Animator>();
    skeleton = node().Get<Skeleton>();
    // Measured just once, so the margin has to cover poses that reach further than the first.
    reach_ = (skeleton ? skeleton->Bounds() : node().LocalRect()).Grown(kSwing);
}

void MeshVisibleHandle::OnLateUpdate() {
    const bool isVisible = node().ToCanvas().Bounds(reach_).Overlaps(screen::Canvas());
    if (std::exchange(isVisible_, isVisible) == isVisible) return;
    if (animator) animator->SetEnabled(isVisible);
    if (skeleton && shouldDisableSkeleton) skeleton->SetEnabled(isVisible);
}

}  // namespace plume
