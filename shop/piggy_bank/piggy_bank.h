#pragma once

#include <optional>
#include <string>

namespace plume {

/// How the player's piggy bank stands. Every merge puts a gem in; a full one is broken by buying its pack, and the next
/// and larger one takes its place.
struct PiggyBank {
    static constexpr int kTiers = 4;

    /// Nothing once all four are broken, or while the tier's pack cannot be sold.
    static std::optional<PiggyBank> Current();

    /// From 0.
    int tier = 0;
    /// It goes on growing in a full one.
    int count = 0;
    int target = 0;

    bool IsFull() const { return count >= target; }
    std::string PackName() const { return "piggy" + std::to_string(tier); }
    std::string Picture() const { return "offer_piggy_" + std::to_string(tier + 1); }
};

}  // namespace plume
