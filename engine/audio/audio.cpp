/*
 * Plays sounds through SDL_mixer and keeps a record of what should be heard. The free functions
 * update the shared `Mixer` and pass calls on to its `Device` only when one is open, so the app
 * behaves much the same without sound. `OpenDevice` catches up with the music volume and a piece
 * that was started before it. Files are looked for ahead of the device, so a missing clip is
 * reported even in silence.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/core/geometry.h"
#include "engine/core/shared.h"
#include "engine/platform/assets.h"

namespace plume::audio {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 last about 23 ms, which is roughly how late a sound may start; a
// smaller buffer would risk gaps.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int MixerVolume(float volume) {
    // Half volume gives 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

std::string EffectFile(std::string_view clip) {
    return assets::Path(fmt::format("assets/sound/{}.wav", clip));
}

std::string MusicFile(std::string_view clip) {
    return assets::Path(fmt::format("assets/sound/{}.ogg", clip));
}

/// An open sound device and the clips that were loaded for it.
class Device {
public:
    static std::unique_ptr<Device> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kEffectChannels);
        return std::make_unique<Device>();
    }

    ~Device() {
        // The clips have to go while the mixer is still open; left to the members' own
        // destructors, they would be freed after `Mix_CloseAudio`.
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::string& file, float volume) {
        // A file that fails to load stays in the map as null, so it is neither read nor logged
        // again.
        const auto [effect, isNew] = effects_.try_emplace(file);
        if (isNew) effect->second.reset(Mix_LoadWAV(file.c_str()));
        if (!effect->second) {
            if (isNew) log::Error("Cannot read {}: {}", file, Mix_GetError());
            return;
        }
        // With every channel busy, the sound that has played longest gives way.
        int channel = Mix_GroupAvailable(kAllChannels);
        if (channel < 0) channel = Mix_GroupOldest(kAllChannels);
        // The level belongs to the channel and outlasts its last sound, so it is set for each
        // play.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect->second.get(), 0);
    }

    void PlayMusic(const std::string& file, bool loops) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_) return log::Error("Cannot read {}: {}", file, Mix_GetError());
        Mix_PlayMusic(music_.get(), loops ? kForEver : 0);
    }

    // Freeing a piece also halts it in SDL_mixer.
    void StopMusic() { music_.reset(); }

private:
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

struct Mixer {
    std::unique_ptr<Device> device;
    std::set<std::string> foundFiles;
    Signal<std::string_view> onEffectPlayed;
    std::string musicClip;
    bool musicLoops = false;
    bool isMusicPlaying = false;
    bool isPaused = false;
    float musicVolume = 1;
};

bool CheckExists(std::string_view clip, const std::string& file) {
    std::set<std::string>& found = Shared<Mixer>().foundFiles;
    // Only files that were found are remembered, so a missing one is looked for and reported at
    // each request.
    if (found.contains(file)) return true;
    SDL_RWops* opened = SDL_RWFromFile(file.c_str(), "rb");
    if (opened == nullptr) {
        log::Missing("clip", clip);
        return false;
    }
    SDL_RWclose(opened);
    found.insert(file);
    return true;
}

}  // namespace

bool OpenDevice() {
    Mixer& mixer = Shared<Mixer>();
    if (mixer.device) return true;
    mixer.device = Device::Open();
    if (!mixer.device) {
        log::Info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    SetMusicVolume(mixer.musicVolume);
    // Without a device, `PlayMusic` only noted the wish; now the piece starts from its beginning.
    if (mixer.isMusicPlaying) PlayMusic();
    return true;
}

void PlayEffect(std::string_view clip, float volume) {
    const std::string file = EffectFile(clip);
    if (!CheckExists(clip, file)) return;
    Mixer& mixer = Shared<Mixer>();
    if (mixer.device) mixer.device->PlayEffect(file, volume);
    mixer.onEffectPlayed.Emit(clip);
}

Signal<std::string_view>& OnEffectPlayed() {
    return Shared<Mixer>().onEffectPlayed;
}

void SetMusic(std::string_view clip, bool loops) {
    StopMusic();
    // A missing clip leaves the name empty, which makes `PlayMusic` do nothing.
    Shared<Mixer>().musicClip = CheckExists(clip, MusicFile(clip)) ? clip : "";
    Shared<Mixer>().musicLoops = loops;
}

const std::string& MusicClip() {
    return Shared<Mixer>().musicClip;
}

void PlayMusic() {
    Mixer& mixer = Shared<Mixer>();
    if (mixer.musicClip.empty()) return;
    mixer.isMusicPlaying = true;
    if (mixer.device) mixer.device->PlayMusic(MusicFile(mixer.musicClip), mixer.musicLoops);
}

void StopMusic() {
    Mixer& mixer = Shared<Mixer>();
    mixer.isMusicPlaying = false;
    if (mixer.device) mixer.device->StopMusic();
}

bool IsMusicPlaying() {
    const Mixer& mixer = Shared<Mixer>();
    // The mixer knows when a piece without a loop has run out. With no device, the music counts as
    // playing until `StopMusic`.
    return mixer.isMusicPlaying && (!mixer.device || Mix_PlayingMusic() != 0);
}

float MusicVolume() {
    return Shared<Mixer>().musicVolume;
}

void SetMusicVolume(float volume) {
    Shared<Mixer>().musicVolume = volume;
    if (Shared<Mixer>().device) Mix_VolumeMusic(MixerVolume(volume));
}

void SetPaused(bool paused) {
    Shared<Mixer>().isPaused = paused;
    if (!Shared<Mixer>().device) return;
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    // SDL_mixer handles music apart from the channels, so it needs its own call.
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool IsPaused() {
    return Shared<Mixer>().isPaused;
}

}  // namespace plume::audio
