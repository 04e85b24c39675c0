#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class AudioOutput;
class Playback;
struct LoadedEvent;

enum class PlaybackState { Stopped, Playing, Stopping };
enum class StopMode { AllowFadeout, Immediate };

/// A handle of one playing of an event. It lasts until it has been released and has stopped, or its bank is unloaded;
/// after that it is not valid, and its operations do nothing.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}

    bool IsValid() const { return !playback.expired(); }

    /// From the beginning, also when it is playing.
    void Start() const;
    void Stop(StopMode mode) const;
    void Release() const;
    /// A paused instance still counts as playing.
    void SetPaused(bool paused) const;
    PlaybackState State() const;

    void SetVolume(float volume) const;
    /// A parameter glides to its new value unless `ignoreSeekSpeed` is set. An unknown one is ignored.
    void SetParameter(int id, float value, bool ignoreSeekSpeed = false) const;
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false) const;

    /// A 3D event is heard from where the object is; a null object leaves it at its last place.
    void AttachTo(ObjectRef object) const;

private:
    std::weak_ptr<Playback> playback;
};

/// A handle of an event of a loaded bank. One that is not valid answers false and makes no instances.
class EventDescription {
public:
    EventDescription() = default;
    explicit EventDescription(std::weak_ptr<LoadedEvent> event) : event(std::move(event)) {}

    bool IsValid() const { return !event.expired(); }
    bool IsOneshot() const;
    bool Is3D() const;
    std::optional<int> ParameterId(std::string_view name) const;

    EventInstance CreateInstance() const;

    /// Decodes the sound now instead of at its first start, and returns when that is done.
    void LoadSampleData() const;
    void UnloadSampleData() const;

private:
    std::weak_ptr<LoadedEvent> event;
};

/// The ears: a 3D event leans to the side on which it lies of this component's object.
class AudioListener final : public Component {
    void OnEnable() override;
};

/// Runs on the frame clock, so that it behaves the same with and without an output. Main thread only.
namespace AudioEngine {

/// Stops what is playing and sends all later sound to this output; with none, as at first, the engine is silent.
/// The program calls `SetOutput(AudioOutput::OpenDevice())` unless it is muted.
void SetOutput(std::shared_ptr<AudioOutput> output);
const std::shared_ptr<AudioOutput>& Output();

/// Replaces a bank of that name. Throws for a damaged one.
void LoadBank(std::string_view name, std::string_view bytes);
void UnloadBank(std::string_view name);

/// By a path such as "event:/reward".
EventDescription GetEvent(std::string_view path);

// For tests and scripted plays. Events go by their path without the prefix.

struct Sounding {
    std::string event;
    float gain = 1, speed = 1, pan = 0;
};

/// What can be heard now, oldest first: neither paused nor fading out.
std::vector<Sounding> NowSounding();

/// Counts the starts that the event's gap kept silent, too.
int TimesStarted(std::string_view event);

}  // namespace AudioEngine
}  // namespace reef
