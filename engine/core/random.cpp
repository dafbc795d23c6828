#include "engine/core/random.h"

#include <random>

#include "engine/core/geometry.h"
#include "engine/core/shared.h"

namespace plume::random {
namespace {

// The standard distributions differ between libraries, so ranges are cut from the raw bits.
std::mt19937_64& Generator() {
    return Shared<std::mt19937_64>();
}

}  // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Below(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

float Range(float min, float max) {
    constexpr int kSteps = 1 << 24;
    return Lerp(min, max, static_cast<float>(Below(0, kSteps + 1)) / kSteps);
}

std::string HexDigits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += "0123456789abcdef"[Below(0, 16)];
    return digits;
}

}  // namespace plume::random
