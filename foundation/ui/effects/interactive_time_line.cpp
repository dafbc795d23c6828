#include "foundation/ui/effects/interactive_time_line.h"

#include "engine/animation/timeline.h"
#include "engine/core/random.h"

namespace plume {
namespace {

constexpr float kLongestRest = 5;
/// It is held just short of its end, so that it does not show the start of the next round.
constexpr float kHeldBeforeEnd = 0.02f;

}  // namespace

void InteractiveTimeLine::OnStart() {
    UnlockWithTask::OnStart();
    if (node().IsActive()) StartRoutine(PlayWithRests());
}

Routine InteractiveTimeLine::PlayWithRests() const {
    const Ref<Timeline> director = node().Get<Timeline>();
    co_await Seconds(random::Range(0, kLongestRest));
    director->Play();
    for (float round = director->Length() - kHeldBeforeEnd;; round = director->Length()) {
        director->PauseAfter(round);
        co_await Until([&] { return !director->IsPlaying(); });
        co_await Seconds(random::Range(0, kLongestRest));
        director->Resume();
    }
}

}  // namespace plume
