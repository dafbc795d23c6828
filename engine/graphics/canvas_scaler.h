#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/core/screen.h"

namespace plume {

/// Keeps its node over the whole screen, scaled for a layout that was made at `referenceResolution`.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = screen::kReferenceSize;
    /// At 0 the layout is as wide as the screen, at 1 as high. Without a value, all of it always fits.
    std::optional<float> matchWidthOrHeight;

    /// Screen pixels for each unit of the layout.
    float ScaleFactor() const;

private:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }
    void Apply();
};

}  // namespace plume
