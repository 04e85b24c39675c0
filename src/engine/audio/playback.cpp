/*
 * Carries one playing of an event from frame to frame, with or without a voice to make it heard.
 * Start sets it going, Advance moves its time, fades and controls, and both end in Remix, as the
 * setters do. Remix works out gain, speed and pan afresh and hands them to the voice. The listener
 * and the ducking are shared by all playbacks, so a change to them takes effect at a playback's
 * next Remix.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

constexpr float kEffectFadeOut = 0.08f, kLoopFadeOut = 0.8f, kLoopFadeIn = 0.4f;
constexpr float kParameterSeekSeconds = 0.5f;
/// A sound at the screen's edge leans this far, so that it is still heard in both ears.
constexpr float kWidestPan = 0.6f, kHalfScreenInViewUnits = 5.68f;

// Stops at the target instead of passing it: from 0.9 towards 1 with a step of 0.25 gives 1. The
// step must not be negative.
float MoveTowards(float value, float target, float step) { return value + std::clamp(target - value, -step, step); }

}  // namespace

void LoadedEvent::LoadSampleData() {
    const auto& output = AudioEngine::Output();
    if (output && !decoded && !sound.loops) decoded = output->Load(*OpenVorbis(sound.vorbis, false));
}

Playback::Playback(std::shared_ptr<LoadedEvent> loaded)
    : event(std::move(loaded)), controls(event->sound.parameters.size()) {}

void Playback::Start(float semitones) {
    const SoundEvent& sound = event->sound;
    if (const auto& output = AudioEngine::Output()) {
        event->LoadSampleData();
        voice = sound.loops ? output->Play(OpenVorbis(sound.vorbis, true)) : output->Play(event->decoded);
    }
    state = PlaybackState::Playing;
    justStarted = true;
    played = 0;
    // A loop starts silent and Advance fades it in; any other sound is at full level from its
    // first sample.
    fade = sound.loops ? 0 : 1;
    // Twelve semitones up double the speed, and twelve down halve it.
    baseSpeed = std::exp2(semitones / 12);
    Remix();
}

void Playback::Stop(StopMode mode) {
    // A paused instance stops at once, because Advance passes it over and its fade would never
    // end.
    if (mode == StopMode::AllowFadeout && state != PlaybackState::Stopped && !mix.paused) {
        state = PlaybackState::Stopping;
    } else {
        state = PlaybackState::Stopped;
        voice.reset();
    }
}

void Playback::SetPaused(bool paused) {
    mix.paused = paused;
    Remix();
}

void Playback::SetVolume(float value) {
    volume = value > 0 ? value : 0;
    Remix();
}

void Playback::SetParameter(int id, float value, bool atOnce) {
    if (id < 0 || id >= std::ssize(controls)) return;
    controls[id].target = Clamp01(value);
    // Until the first Advance after a start there is no earlier value to glide from, so the new
    // one applies at once.
    if (atOnce || justStarted || state == PlaybackState::Stopped) controls[id].value = controls[id].target;
    Remix();
}

void Playback::AttachTo(ObjectRef object) {
    followed = object;
    Remix();
}

void Playback::Advance(float seconds) {
    if (std::exchange(justStarted, false) || state == PlaybackState::Stopped || mix.paused) return;
    const SoundEvent& sound = event->sound;
    // Counted in the sound's own time: at speed 2, a sound of 3 seconds is over after 1.5.
    played += seconds * mix.speed;
    if (state == PlaybackState::Stopping) {
        // For an effect, a frame of 0.02 seconds takes off a quarter, so it is silent after four.
        fade = MoveTowards(fade, 0, seconds / (sound.loops ? kLoopFadeOut : kEffectFadeOut));
    } else {
        fade = MoveTowards(fade, 1, seconds / kLoopFadeIn);
    }
    for (Control& control : controls) {
        control.value = MoveTowards(control.value, control.target, seconds / kParameterSeekSeconds);
    }
    const bool fadedOut = state == PlaybackState::Stopping && fade <= 0;
    if (fadedOut || (!sound.loops && played >= sound.seconds)) Stop(StopMode::Immediate);
    Remix();
}

void Playback::Remix() {
    // 20 decibels of ducking leave a tenth of a loop's gain.
    mix.gain = volume * fade * (event->sound.loops ? std::pow(10.f, -duckedBy / 20) : 1);
    mix.speed = baseSpeed;
    for (size_t id = 0; id < controls.size(); ++id) {
        const EventParameter& parameter = event->sound.parameters[id];
        mix.gain *= Lerp(parameter.volume.x, parameter.volume.y, controls[id].value);
        mix.speed *= Lerp(parameter.speed.x, parameter.speed.y, controls[id].value);
    }
    if (event->sound.is3D && followed) {
        // Without a listener, the ears are at x = 0. An offset of 2.84 is half of half a screen
        // and gives a pan of 0.3.
        const float offset = followed->Position().x - (listener ? listener->Position().x : 0);
        mix.pan = kWidestPan * std::clamp(offset / kHalfScreenInViewUnits, -1.f, 1.f);
    }
    if (voice) voice->Update(mix);
}

}  // namespace reef
