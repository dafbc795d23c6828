#pragma once

#include <array>
#include <optional>

#include "foundation/data/ingame_item_data.h"

namespace plume {

/// A status that keeps an item covered until the player reaches a level.
struct LevelLock {
    ITEM_STATUS status;
    int level;
};

inline constexpr std::array<LevelLock, 4> kLevelLocks{{
    {ITEM_STATUS::LOCK_LVL_8, 8},
    {ITEM_STATUS::LOCK_LVL_13, 13},
    {ITEM_STATUS::LOCK_LVL_17, 17},
    {ITEM_STATUS::LOCK_LVL_27, 27},
}};

/// Nothing for a status that is no level lock.
constexpr std::optional<int> UnlockLevelOf(ITEM_STATUS status) {
    for (const LevelLock& lock : kLevelLocks) {
        if (lock.status == status) return lock.level;
    }
    return std::nullopt;
}

}  // namespace plume
