/*
 * Counts an ad down frame by frame and closes its card on request.
 */
#include "stand_ins/ads/ad_card.h"

#include "engine/core/clock.h"

namespace plume {

void AdCard::Close() {
    // A second call does nothing, so onClosed is emitted once.
    if (std::exchange(isClosed_, true)) return;
    node().SetActive(false).Destroy();
    onClosed.Emit();
}

void AdCard::OnUpdate() {
    if (isHeld || played_ >= seconds) return;
    played_ += Time().RealDelta();
    const bool isOver = played_ >= seconds;
    onProgress.Emit(isOver ? 0 : seconds - played_);
    if (isOver) onFinished.Emit();
}

}  // namespace plume
