/*
 * Works out the screen's aspect ratio at start, then multiplies the scale of two lists of nodes by
 * the factors found for it.
 */
#include "foundation/ui/screen/auto_size_objects.h"

#include <cmath>

#include "engine/core/screen.h"

namespace plume {
namespace {

constexpr float kTolerance = 0.1f;

}  // namespace

void AutoSizeObjects::OnStart() {
    const Vec2 size = screen::Size();
    Raito = ScreenRotation == Rotation::Landscape ? size.x / size.y : size.y / size.x;
    SetSize();
    SetOverLaySize();
}

float AutoSizeObjects::FactorIn(const std::vector<KeyValue>& table) const {
    for (const KeyValue& entry : table) {
        // The first match wins, even if a later entry is closer. At a ratio of 1.78, an entry of
        // 1.7 matches and one of 1.6 does not.
        if (std::abs(entry.GetKeyToFloat() - Raito) < kTolerance) return entry.GetValueToFloat();
    }
    return 1;
}

void AutoSizeObjects::Scale(const std::vector<Ref<Node>>& nodes, float factor) {
    for (const Ref<Node>& each : nodes) {
        if (each) each->scale = each->scale * factor;
    }
}

}  // namespace plume
