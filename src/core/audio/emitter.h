#pragma once

#include "engine/audio/audio_engine.h"

namespace reef::AudrixSound {

/// A value that an emitter gives a parameter at every play.
struct ParamRef {
    static void Describe(Members<ParamRef>& m);

    std::string name;
    float value = 0;
    std::optional<int> id;  ///< Resolved by Lookup.
};

/// Plays one event, and holds at most one live instance of it.
class AudrixSoundStudioEmitter : public Component {
public:
    /// As an initial volume: leaves the event's own.
    static constexpr float kOwnVolume = -1;

    static void Describe(Members<AudrixSoundStudioEmitter>& m);

    /// The event's path. Another one stops a looping event; a one-shot plays on.
    const std::string& eventNmae() const { return Event; }
    void SetEventNmae(const std::string& path);
    void Lookup();

    void Play(float initialVolume = kOwnVolume);
    void Stop();
    void Pause() { instance.SetPaused(true); }
    void Reuse() { instance.SetPaused(false); }

    /// Also true without a live instance; IsSounding is the plain question.
    bool IsPlaying() const { return !instance.IsValid() || IsSounding(); }
    bool IsSounding() const { return instance.State() != PlaybackState::Stopped; }

    /// Applies only while the instance plays.
    void SetVolume(float volume);
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false);
    void SetParameter(int id, float value, bool ignoreSeekSpeed = false);

    const EventInstance& Instance() const { return instance; }
    const EventDescription& Description() const { return eventDescription; }

    bool AllowFadeout = true;
    bool TriggerOnce = false;
    /// Keeps the event's samples decoded from the component's start to its end.
    bool Preload = false;
    std::vector<ParamRef> Params;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReleaseInstance();

    std::string Event;
    EventDescription eventDescription;
    EventInstance instance;
    bool hasTriggered = false, isOneshot = false;
};

}  // namespace reef::AudrixSound
