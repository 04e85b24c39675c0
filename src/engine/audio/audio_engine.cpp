/*
 * Keeps the loaded sound events and their playbacks in one shared engine and advances them once a
 * frame on unscaled time. Banks fill the event table, GetEvent looks an event up, and
 * CreateInstance makes a playback that the engine owns. Instances and descriptions reach their
 * targets through weak pointers, so a call on one that is gone does nothing or returns a default.
 * A playback is dropped once it is both released and stopped, or when its bank is unloaded.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <map>

#include "engine/audio/playback.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

struct Engine {
    std::shared_ptr<AudioOutput> output;
    std::map<std::string, std::shared_ptr<LoadedEvent>, std::less<>> events;
    std::vector<std::shared_ptr<Playback>> playbacks;
    double now = 0;
};

Engine engine;

/// The music goes down quickly when a sound that ducks it starts and comes back slowly after it.
void Duck(float seconds) {
    constexpr float kDownPerSecond = 60, kUpPerSecond = 8;
    float decibels = 0;
    for (const auto& playback : engine.playbacks) {
        // The strongest ducking sound decides; several at once do not add up. Paused ones do not
        // count.
        if (playback->State() != PlaybackState::Stopped && !playback->CurrentMix().paused)
            decibels = std::max(decibels, playback->Event().sound.duck);
    }
    const float now = Playback::duckedBy;
    // Moves towards the target without passing it. A duck of 12 decibels takes 0.2 seconds to go
    // down and 1.5 seconds to come back.
    Playback::duckedBy = decibels > now ? std::min(decibels, now + kDownPerSecond * seconds)
                                        : std::max(decibels, now - kUpPerSecond * seconds);
}

void Advance() {
    engine.now += Time::UnscaledDelta();
    // Runs before the playbacks advance, so they do so with this frame's ducking.
    Duck(Time::UnscaledDelta());
    for (const auto& playback : engine.playbacks) playback->Advance(Time::UnscaledDelta());
    // A stopped playback that is not released stays, because its holder may start it again.
    std::erase_if(engine.playbacks, [](const auto& p) { return p->released && p->State() == PlaybackState::Stopped; });
}

const bool kJoined = World::Join(World::Phase::Layout, &Advance);

/// Spreads successive starts evenly over -1 to 1. Drawing on Random would let sound change a seeded play.
float Variation(int start) {
    constexpr double kGoldenRatio = 1.6180339887;
    // Steps by the golden ratio and keeps the fraction, so neighbouring starts land far apart:
    // starts 0, 1 and 2 give 0, about -0.76 and about 0.47.
    return static_cast<float>(2 * std::fmod(0.5 + start * kGoldenRatio, 1.0) - 1);
}

void MakeRoomFor(const Playback& newcomer) {
    // The newcomer is counted first, then the others of its event from the latest created back.
    // With a limit of 3, the two latest that are playing go on and any older ones fade out.
    int voices = 1;
    for (auto it = engine.playbacks.rbegin(); it != engine.playbacks.rend(); ++it) {
        Playback& other = **it;
        if (&other == &newcomer || &other.Event() != &newcomer.Event() || other.State() != PlaybackState::Playing)
            continue;
        if (++voices > newcomer.Event().sound.maxVoices) other.Stop(StopMode::AllowFadeout);
    }
}

}  // namespace

void EventInstance::Start() const {
    const auto live = playback.lock();
    if (!live) return;
    LoadedEvent& event = live->Event();
    // The count goes up even if the gap check below turns this start away, so the pitch pattern
    // moves on and TimesStarted includes it.
    const float semitones = event.sound.pitchSpread * Variation(event.timesStarted++);
    if (engine.now - event.lastStart < event.sound.minGap) return;
    // Only accepted starts move this time, so a rapid stream of requests still sounds once every
    // `minGap`.
    event.lastStart = engine.now;
    MakeRoomFor(*live);
    live->Start(semitones);
}

void EventInstance::Stop(StopMode mode) const {
    if (const auto live = playback.lock()) live->Stop(mode);
}

void EventInstance::Release() const {
    // Only a mark: a playing sound goes on to its end, and Advance drops it after that. Releasing
    // right after Start suits sounds that nobody needs to control.
    if (const auto live = playback.lock()) live->released = true;
}

void EventInstance::SetPaused(bool paused) const {
    if (const auto live = playback.lock()) live->SetPaused(paused);
}

PlaybackState EventInstance::State() const {
    const auto live = playback.lock();
    return live ? live->State() : PlaybackState::Stopped;
}

void EventInstance::SetVolume(float volume) const {
    if (const auto live = playback.lock()) live->SetVolume(volume);
}

void EventInstance::SetParameter(int id, float value, bool ignoreSeekSpeed) const {
    if (const auto live = playback.lock()) live->SetParameter(id, value, ignoreSeekSpeed);
}

void EventInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const {
    const auto live = playback.lock();
    // A lost playback and an unknown name both come out as no id, and the call is ignored.
    if (const auto id = live ? live->Event().sound.FindParameter(name) : std::nullopt) {
        live->SetParameter(*id, value, ignoreSeekSpeed);
    }
}

void EventInstance::AttachTo(ObjectRef object) const {
    if (const auto live = playback.lock()) live->AttachTo(object);
}

bool EventDescription::IsOneshot() const { return IsValid() && !event.lock()->sound.loops; }

bool EventDescription::Is3D() const { return IsValid() && event.lock()->sound.is3D; }

std::optional<int> EventDescription::ParameterId(std::string_view name) const {
    return IsValid() ? event.lock()->sound.FindParameter(name) : std::nullopt;
}

EventInstance EventDescription::CreateInstance() const {
    if (!IsValid()) return {};
    // The engine's list holds the owning pointer, so letting go of the handle does not end the
    // playback; Release does that.
    return EventInstance(engine.playbacks.emplace_back(std::make_shared<Playback>(event.lock())));
}

void EventDescription::LoadSampleData() const {
    if (IsValid()) event.lock()->LoadSampleData();
}

void EventDescription::UnloadSampleData() const {
    if (IsValid()) event.lock()->decoded.reset();
}

REEF_COMPONENT(AudioListener);

// The listener enabled last is the one that counts.
void AudioListener::OnEnable() { Playback::listener = Object(); }

namespace AudioEngine {

void SetOutput(std::shared_ptr<AudioOutput> output) {
    // Playbacks stop and decoded samples go while the old output is still in place.
    for (const auto& playback : engine.playbacks) playback->Stop(StopMode::Immediate);
    for (const auto& [path, event] : engine.events) event->decoded.reset();
    engine.output = std::move(output);
}

const std::shared_ptr<AudioOutput>& Output() { return engine.output; }

void LoadBank(std::string_view name, std::string_view bytes) {
    // Read before the old bank is unloaded, so an exception here leaves the old one working.
    std::vector<SoundEvent> sounds = ReadSoundBank(bytes);
    UnloadBank(name);
    for (SoundEvent& sound : sounds) {
        const auto event = std::make_shared<LoadedEvent>(LoadedEvent{std::move(sound), std::string(name)});
        // A path that another bank has already taken keeps its first event, since emplace does not
        // replace.
        engine.events.emplace(event->sound.path, event);
    }
}

void UnloadBank(std::string_view name) {
    // Playbacks go with their bank, without a fade-out, and their handles then report Stopped.
    std::erase_if(engine.playbacks, [&](const auto& playback) { return playback->Event().bank == name; });
    std::erase_if(engine.events, [&](const auto& entry) { return entry.second->bank == name; });
}

EventDescription GetEvent(std::string_view path) {
    const auto found = engine.events.find(path);
    return found == engine.events.end() ? EventDescription() : EventDescription(found->second);
}

std::vector<Sounding> NowSounding() {
    std::vector<Sounding> sounding;
    for (const auto& playback : engine.playbacks) {
        const Voice::Mix& mix = playback->CurrentMix();
        if (playback->State() != PlaybackState::Playing || mix.paused) continue;
        // Cuts off the prefix that event paths must begin with. TimesStarted puts it back, so it
        // accepts the names given here.
        sounding.push_back({playback->Event().sound.path.substr(kEventPrefix.size()), mix.gain, mix.speed, mix.pan});
    }
    return sounding;
}

int TimesStarted(std::string_view event) {
    const auto found = engine.events.find(std::string(kEventPrefix).append(event));
    return found == engine.events.end() ? 0 : found->second->timesStarted;
}

}  // namespace AudioEngine
}  // namespace reef
