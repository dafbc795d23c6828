#include "foundation/ui/screen/canvas_behaviours.h"

#include "engine/graphics/canvas_scaler.h"

namespace plume {
namespace {

constexpr float kPhoneAspect = 9.0f / 16;
constexpr Vec2 kTabletReference{1090, 1950};
/// The aspect at which only the width counts, and how much wider the one is at which only the height does.
constexpr float kWidthOnlyAspect = 1.3333334f;
constexpr float kAspectSpan = 0.7777778f;

float Aspect() {
    return screen::Size().x / screen::Size().y;
}

}  // namespace

void ForceCanvasRatio::OnStart() {
    if (Aspect() <= kPhoneAspect) return;
    const Ref<CanvasScaler> scaler = node().Get<CanvasScaler>();
    scaler->referenceResolution = kTabletReference;
    scaler->matchWidthOrHeight = 1;
}

void CanvasDynamicAdjust::OnStart() {
    const Ref<CanvasScaler> scaler = node().Get<CanvasScaler>();
    scaler->matchWidthOrHeight = (Aspect() - kWidthOnlyAspect) / kAspectSpan;
}

void ResolutionLimiter::OnStart() {
    if (screen::Size().x > static_cast<float>(refWidth)) screen::LimitWidth(refWidth);
}

}  // namespace plume
