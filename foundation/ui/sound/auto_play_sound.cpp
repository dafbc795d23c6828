/*
 * Plays the clip after a real-time delay, where 250 milliseconds become 0.25 seconds and zero
 * means at once.
 */
#include "foundation/ui/sound/auto_play_sound.h"

#include "foundation/ui/sound/audio_controller.h"

namespace plume {

Routine AutoPlaySound::PlayAfterDelay() const {
    if (delayMilisec > 0) co_await RealSeconds(delayMilisec / 1000.0);
    AudioController::Instance().PlaySfx(Audio);
}

}  // namespace plume
