#pragma once

#include <limits>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound_bank.h"

namespace reef {

/// An event of a loaded bank.
struct LoadedEvent {
    /// A loop is streamed and needs nothing in advance.
    void LoadSampleData();

    SoundEvent sound;
    std::string bank;
    std::shared_ptr<LoadedSound> decoded;
    double lastStart = -std::numeric_limits<double>::infinity();
    int timesStarted = 0;
};

/// What an EventInstance stands for: a place in the sound, its fades and controls, and the voice that makes it heard.
class Playback {
public:
    explicit Playback(std::shared_ptr<LoadedEvent> event);

    LoadedEvent& Event() const { return *event; }
    PlaybackState State() const { return state; }
    const Voice::Mix& CurrentMix() const { return mix; }

    void Start(float semitones);
    void Stop(StopMode mode);
    void SetPaused(bool paused);
    void SetVolume(float value);
    void SetParameter(int id, float value, bool atOnce);
    void AttachTo(ObjectRef object);

    void Advance(float seconds);

    bool released = false;

    static inline ObjectRef listener;
    /// Decibels by which every loop is lowered now.
    static inline float duckedBy = 0;

private:
    struct Control {
        float value = 0, target = 0;
    };

    void Remix();

    std::shared_ptr<LoadedEvent> event;
    PlaybackState state = PlaybackState::Stopped;
    std::vector<Control> controls;
    float volume = 1, fade = 1, baseSpeed = 1, played = 0;
    /// The frame's time had passed before the start, so the first Advance must not count it.
    bool justStarted = false;
    ObjectRef followed;
    Voice::Mix mix;
    std::unique_ptr<Voice> voice;
};

}  // namespace reef
