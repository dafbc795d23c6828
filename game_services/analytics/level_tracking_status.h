/*
 * `NameOf` picks the sent name by position, so order matters.
 */
#pragma once

namespace plume::zuno {

enum class LevelTrackingStatus { start, win, lose, quit };

}  // namespace plume::zuno
