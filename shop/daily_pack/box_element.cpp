/*
 * Passes a cell's taps on to the strip's shared context and poses the cell by its place in the
 * strip.
 */
#include "shop/daily_pack/box_element.h"

namespace plume {

void BoxElement::OnStart() {
    button->onClick.Connect(*this, [this] {
        if (Context && Context->OnCellClicked) Context->OnCellClicked(Index);
    });
}

void BoxElement::UpdatePosition(float position) {
    currentPosition = position;
    // At speed 0 the animation cannot run on, so the pose depends on currentPosition alone.
    animator->speed = 0;
    animator->Play(kScrollState);
}

}  // namespace plume
