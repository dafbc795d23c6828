/*
 * Plays music and effects, and keeps a stored switch for each. The static getters read the
 * preferences, while the mute flags are copies that the play methods check, so the setters write
 * both. Music changes fade through a single tween, and effects requested by the widgets arrive
 * through a signal connected in `OnCreate`.
 */
#include "foundation/ui/sound/audio_controller.h"

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr std::string_view kMusicKey = "music_audio";
constexpr std::string_view kSfxKey = "sfx_audio";
constexpr float kMusicVolume = 0.5f;
constexpr float kSfxVolume = 0.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

std::vector<std::string> AudioController::GameplayClips() {
    return {"sfx_merge_01",        "sfx_merge_02",     "sfx_merge_03",       "sfx_merge_04",
            "sfx_merge_05",        "sfx_merge_06",     "sfx_merge_07",       "sfx_merge_08",
            "sfx_spawn_manual",    "sfx_spawn_auto",   "sfx_cant_spawn",     "sfx_bubble_spawn",
            "sfx_bubble_get",      "sfx_bubble_break", "sfx_cowebbed_break", "sfx_activate_timeskip",
            "sfx_collect_coins",   "sfx_collect_gems", "sfx_collect_energy", "sfx_collect_experience",
            "sfx_lv_up_available", "sfx_transition"};
}

void AudioController::OnCreate() {
    // The flags must be set before `PlayMusic` at the end, or the opening music would sound for a
    // player who has switched it off.
    isMusicMute = !Music();
    isSfxMute = !SFX();
    originVol = kMusicVolume;
    audio::SetMusicVolume(originVol);
    ui::OnSoundRequested().Connect(*this, [this](std::string_view clip) { PlaySfx(clip); });
    PlayMusic(openingMusic, true);
}

bool AudioController::Music() {
    // With nothing stored the default of 1 counts as on.
    return prefs::GetInt(kMusicKey, 1) == 1;
}

void AudioController::SetMusic(bool on) {
    prefs::SetInt(kMusicKey, on ? 1 : 0);
    isMusicMute = !on;
    if (on) {
        // Playback starts before the fade in, and below it stops only after the fade out, so that
        // both fades can be heard.
        audio::PlayMusic();
        FadeMusicTo(originVol, Ease::In);
    } else {
        FadeMusicTo(0, Ease::Out).Then(*this, audio::StopMusic);
    }
}

bool AudioController::SFX() {
    return prefs::GetInt(kSfxKey, 1) == 1;
}

void AudioController::SetSFX(bool on) {
    prefs::SetInt(kSfxKey, on ? 1 : 0);
    isSfxMute = !on;
}

void AudioController::PlaySfx(std::string_view clip) const {
    if (!isSfxMute && !clip.empty()) audio::PlayEffect(clip, kSfxVolume);
}

void AudioController::PlaySoundGamePlay(std::string_view clipName) const {
    for (const std::string& clip : soundGameplays) {
        if (clip == clipName) PlaySfx(clip);
    }
}

void AudioController::PlayMusic(std::string_view clip, bool loop) const {
    if (clip == audio::MusicClip()) return;
    // A finished fade out leaves the volume at 0, so it is raised again for the new piece. While
    // muted, the piece is still set, ready for `SetMusic` to start it.
    audio::SetMusicVolume(kMusicVolume);
    audio::SetMusic(clip, loop);
    if (!isMusicMute) audio::PlayMusic();
}

Tween& AudioController::FadeMusicTo(float volume, Ease ease) {
    // Two fades at once would both write the volume. The new one starts from the current level:
    // switched on again at 0.2, the music climbs from 0.2 to 0.5.
    fade_.Kill();
    fade_ = tween::Value(*this, audio::MusicVolume(), volume, kFadeSeconds, audio::SetMusicVolume);
    return fade_.Eased(ease).RealTime();
}

}  // namespace plume
