#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/single_instance.h"

namespace plume {

/// The game's one sound player: music and effects, each behind a switch that is kept between launches.
class AudioController : public SingleInstance<AudioController> {
public:
    /// The music that plays until a scene asks for its own, if any.
    std::string openingMusic;
    /// The clips that `PlaySoundGamePlay` knows.
    std::vector<std::string> soundGameplays = GameplayClips();

    static bool Music();
    /// Fades the music in or out over a second.
    void SetMusic(bool on);
    static bool SFX();
    /// Effects that are playing go on.
    void SetSFX(bool on);

    void PlaySfx(std::string_view clip) const;
    /// Plays every clip of that name in `soundGameplays`, which may be none.
    void PlaySoundGamePlay(std::string_view clipName) const;
    /// Does nothing when that piece is already on.
    void PlayMusic(std::string_view clip, bool loop) const;

private:
    static std::vector<std::string> GameplayClips();

    void OnCreate() override;
    Tween& FadeMusicTo(float volume, Ease ease);

    bool isSfxMute = false;
    bool isMusicMute = false;
    float originVol = 0;
    Tween fade_;
};

inline AudioController& Audio() {
    return AudioController::Instance();
}

}  // namespace plume
