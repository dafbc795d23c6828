#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "tests/support/game/game_test.h"

namespace plume {

/// The game played by chance: the seed comes from PLUME_SEED, so that `./dev soak` runs one seed after another and
/// a failure names the seed that repeats it.
class ShakenGame : public GameTest {
protected:
    ShakenGame() { options.seed = seed_; }
    ~ShakenGame() override {
        if (HasFailure()) fmt::print("Repeat it with PLUME_SEED={}\n", seed_);
    }

    int Below(size_t end) { return static_cast<int>(dice_() % end); }

    unsigned seed_ = SeedFromEnvironment();
    std::mt19937 dice_{seed_};

private:
    static unsigned SeedFromEnvironment() {
        const char* seed = std::getenv("PLUME_SEED");
        return seed != nullptr ? static_cast<unsigned>(std::atol(seed)) : 1;
    }
};

}  // namespace plume
