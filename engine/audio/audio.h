#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// Effects and music by clip name. Without a sound device everything is kept track of as usual, only unheard. Volumes
/// run from 0 to 1, and a clip that does not exist is reported.
namespace plume::audio {

/// For whoever runs the app. False, and a line in the log, when there is no device; it closes with the app.
bool OpenDevice();

/// Plays the clip once, over whatever else is playing.
void PlayEffect(std::string_view clip, float volume);
/// Tells of every effect that starts.
Signal<std::string_view>& OnEffectPlayed();

/// Stops the music and puts another piece in its place.
void SetMusic(std::string_view clip, bool loops);
const std::string& MusicClip();
/// Plays the piece from its beginning.
void PlayMusic();
void StopMusic();
bool IsMusicPlaying();
float MusicVolume();
void SetMusicVolume(float volume);

/// Holds every sound where it is while the app is in the background.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace plume::audio
