#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "bench/support/figures.h"

namespace plume::bench {
namespace {

/// Bakes every picture, rig, sound and font of the game into that folder, as the build does.
double BakeSeconds(const TemporaryFolder& folder) {
    const std::string command = fmt::format("node '{}' '{}/assets' >/dev/null", PLUME_ART_BAKER, folder.Path());
    return WallMilliseconds([&] {
               if (std::system(command.c_str()) != 0) throw std::runtime_error("the art did not bake");
           }) /
           1000;
}

void Art() {
    const TemporaryFolder folder;
    AtMost("art: a full bake", BakeSeconds(folder), 60, "s");
    AtMost("art: a bake with nothing changed", BakeSeconds(folder), 1, "s");
}

const bool kRegistered = Register("Art", &Art);

}  // namespace
}  // namespace plume::bench
