/*
 * Maps a share of time to a share of movement by running one of the tweeny library's curves from 0
 * to 1.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <cstdint>

// The easing header relies on the two above.
#include <tweeny/easing.h>

namespace plume {

float Eased(Ease ease, float t) {
    using tweeny::easing;
    // Times outside the range give the exact ends, so even a curve that overshoots starts at 0 and
    // lands on 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto along = [t](auto curve) { return curve.run(t, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: return t;
        // At half the time this has covered a quarter of the way.
        case Ease::In: return along(easing::quadraticIn);
        case Ease::Out: return along(easing::quadraticOut);
        case Ease::InOut: return along(easing::quadraticInOut);
        case Ease::InStrong: return along(easing::quarticIn);
        case Ease::OutStrong: return along(easing::quarticOut);
        case Ease::InOutStrong: return along(easing::quarticInOut);
        case Ease::InOutSine: return along(easing::sinusoidalInOut);
        case Ease::InBack: return along(easing::backIn);
        case Ease::OutBack: return along(easing::backOut);
        case Ease::InOutBack: return along(easing::backInOut);
        case Ease::OutBounce: return along(easing::bounceOut);
        case Ease::OutElastic: return along(easing::elasticOut);
    }
    // Reached only by a value outside the enumeration.
    return t;
}

}  // namespace plume
