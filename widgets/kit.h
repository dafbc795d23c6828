#pragma once

// The whole kit, for layout files.

#include "engine/core/scenes.h"  // IWYU pragma: export
#include "widgets/basics.h"      // IWYU pragma: export
#include "widgets/buttons.h"     // IWYU pragma: export
#include "widgets/fields.h"      // IWYU pragma: export
#include "widgets/indicators.h"  // IWYU pragma: export
#include "widgets/popup.h"       // IWYU pragma: export
#include "widgets/sounds.h"      // IWYU pragma: export
