#pragma once

namespace plume {

// How outlined text is drawn, in font sizes.
inline constexpr float kOutlineWidth = 0.1f;
inline constexpr float kOutlineDrop = 0.02f;

}  // namespace plume
