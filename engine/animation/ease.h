#pragma once

namespace plume {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    InStrong,
    OutStrong,
    InOutStrong,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

/// How far along a movement is (0 to 1, and beyond for the curves that overshoot) at the share `t` of its time.
float Eased(Ease ease, float t);

}  // namespace plume
