#pragma once

#include "engine/core/component.h"

namespace plume {

/// While one is in the scene, the merge hint leaves a pair of stoves alone.
class CookTutController : public Component {};

/// Carried by the first cooking lesson. Until that is done, the board's lucky gift stays away.
class CookingLessonMarker : public Component {
public:
    bool isDoneTut = false;
};

}  // namespace plume
