#pragma once

#include <string_view>

#include "engine/base/ref.h"

namespace reef {

class SceneObject;

namespace AudrixSound {
class AudrixSoundStudioEmitter;
}

/// Plays all of the client's sound by logical name ("window_show", "bg_lobby"). Main thread only.
namespace Audio {

using Emitter = AudrixSound::AudrixSoundStudioEmitter;

/// Loads the event map and its banks and fills the emitter pool. Nothing plays before this.
void InitAudio();

/// The object that carries the listener and the music emitter: made on first use and kept across scenes.
Ref<SceneObject> inst();

/// A 3D effect follows `obj3D`. The emitter is the caller's only until its sound ends; none while effects are paused.
Ref<Emitter> PlayEffect(std::string_view name, bool is3D = false, Ref<SceneObject> obj3D = {});
void StopEffect();
void StopEffect(std::string_view name);

/// Sets the name's parameter on the emitters that play its event, or plays the name when none does.
void SetParameterEffect(std::string_view name);

/// Stops all effects and refuses new ones until ContinueEffect.
void PauseEffect();
void ContinueEffect();

/// Does nothing when the name repeats the last one, even after StopMusic.
Ref<Emitter> PlayMusic(std::string_view name, bool is3D = false, Ref<SceneObject> obj3D = {});
void StopMusic();
void PauseMusic();
void ContinueMusic();

/// Volumes run from 0 to 1. Saving them is the caller's business.
void SetMusicVolume(float volume);
void SetEffectVolume(float volume);

}  // namespace Audio
}  // namespace reef
