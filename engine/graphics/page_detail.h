#pragma once

#include <cstdint>
#include <map>

#include "engine/graphics/batches.h"

namespace plume {

/// How many times a page is halved on the card: as many as the screen leaves unseen, fewer where it has been shown
/// larger for long enough.
class PageDetail {
public:
    /// Counts the frames by `frame`.
    explicit PageDetail(const int64_t& frame) : frame_(frame) {}

    /// The levels that the texture leaves out, for the screen and for what it has been shown at.
    int LevelsLeftOut(const Texture& texture) const;
    /// Those that the screen alone leaves out.
    static int LevelsTheScreenLeavesOut(const Texture& texture);
    /// Notes how large the batch shows its page's pixels, which a page held below its full detail may need more of.
    void NoteShown(const Texture& texture, const Batches::Batch& batch);
    /// Forgets what nothing has shown larger for `idleFrames`, or only for a moment.
    void DropUnshown(int64_t idleFrames);

private:
    /// A page that the screen has shown larger than its detail for long enough to be made again finer.
    struct ShownLarger {
        Lifetime source;
        /// As many as leave it as fine as it has been shown.
        int levelsLeftOut = 0;
        int64_t since = 0;
        int64_t lastShown = 0;
    };

    bool IsLasting(const ShownLarger& larger) const;

    const int64_t& frame_;
    std::map<const Texture*, ShownLarger> shownLarger_;
};

}  // namespace plume
