#include "foundation/ui/screen/safe_area.h"

#include "engine/core/screen.h"

namespace plume {

void SafeArea::ConvertToScreen() const {
    const Vec2 size = screen::Size();
    node().anchorMin = {safeArea.min.x / size.x, shouldMoveBottom ? safeArea.min.y / size.y : 0};
    node().anchorMax = {safeArea.max.x / size.x, safeArea.max.y / size.y};
}

void SafeArea::OnUpdate() {
    if (screen::Size() != fittedTo_) Fit();
}

void SafeArea::Fit() {
    const Vec2 size = fittedTo_ = screen::Size();
    safeArea = screen::SafeArea();
    ConvertToScreen();

    // A tall phone that reports no notch is taken to have one all the same.
    const float extraHeight = size.y - size.x * screen::kReferenceSize.y / screen::kReferenceSize.x;
    if (node().anchorMin != Vec2{} || node().anchorMax != Uniform(1) || extraHeight <= 0) return;
    safeArea = {{0, extraHeight / 4}, {size.x, size.y - extraHeight / 4}};
    ConvertToScreen();
}

}  // namespace plume
