/*
 * Plays a timeline in rounds with rests of up to five seconds between them, provided the unlock
 * check leaves the node on.
 */
#include "foundation/ui/effects/interactive_time_line.h"

#include "engine/animation/timeline.h"
#include "engine/core/random.h"

namespace plume {
namespace {

constexpr float kLongestRest = 5;
/// Each round plays this much less than the timeline's length before it rests.
constexpr float kRoundShortOfLength = 0.02f;

}  // namespace

void InteractiveTimeLine::OnStart() {
    // Must come first, since it sets the active state tested next.
    UnlockWithTask::OnStart();
    if (node().IsActive()) StartRoutine(PlayWithRests());
}

Routine InteractiveTimeLine::PlayWithRests() const {
    const Ref<Timeline> director = node().Get<Timeline>();
    co_await Seconds(random::Range(0, kLongestRest));
    director->Play();
    while (true) {
        // Set anew for each round. A looping timeline would not stop by itself, and the wait below
        // would not end.
        director->PauseAfter(director->Length() - kRoundShortOfLength);
        co_await Until([&] { return !director->IsPlaying(); });
        co_await Seconds(random::Range(0, kLongestRest));
        director->Resume();
    }
}

}  // namespace plume
