/*
 * Plays music and effects by name through an event map that InitAudio loads together with its
 * sound banks. One host object, kept across scenes, owns the map, the music emitter and a pool.
 * Effects and music that follows an object take an emitter from the pool, while other music uses
 * the single music emitter. Find turns a name into an entry, and PlayFunc starts it and sets its
 * parameter. The volumes and stopEffect live outside the host, so they can be set before it
 * exists.
 */
#include "core/audio/audio.h"

#include "core/assets/asset.h"
#include "core/audio/event_map.h"
#include "core/audio/sound_3d.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/error.h"
#include "engine/resources/asset_handle.h"
#include "engine/widgets/control.h"

namespace reef::Audio {
namespace {

using AudrixSound::AudrixSound3D;
using AudrixSound::EventParam;
using Pool = AudrixSound::ObjectPool<AudrixSound3D>;

constexpr int kPoolSize = 10, kLatePoolSize = 5;

/// What lives as long as the "Audio" object, which ends only when the program quits.
class AudioHost final : public Component {
public:
    Ref<Emitter> asMusic;
    std::string lastMusic, lastMusicEvent;
    std::optional<AudrixSound::AudrixEventMapScriptable> eventMap;
    std::vector<std::string> textAssetArr;  ///< The banks that loaded.
    std::optional<Pool> pool;

private:
    void OnDestroy() override {
        // Every instance ends with its bank.
        for (const std::string& bank : textAssetArr) AudioEngine::UnloadBank(bank);
    }
};

Ref<AudioHost> host;
bool stopEffect = false;
float musicVolume = 1, effectVolume = 1;

AudioHost& Host() {
    if (!host) {
        const ObjectRef object = SceneObject::Create("Audio");
        World::KeepAcrossScenes(*object);
        host = object->AddComponent<AudioHost>();
        host->asMusic = object->AddComponent<Emitter>();
    }
    return *host;
}

// Only starting something makes the object: a window that closes while the program quits must not bring it back.
bool HasEventMap() { return host && host->eventMap; }
Ref<Emitter> Music() { return host ? host->asMusic : nullptr; }

// Null stands for a missing host or event map as well as for an unknown name, so callers need only
// one test.
const EventParam* Find(std::string_view name) {
    return HasEventMap() ? host->eventMap->GetSoundEventParam(name) : nullptr;
}

template <class F>
void ForEachPooled(F visit) {
    if (!soundPool3D()) return;
    for (const Ref<AudrixSound3D>& emitter : soundPool3D()->InUse()) {
        if (emitter) visit(*emitter);
    }
}

Ref<AudrixSound3D> TakeEmitter(ObjectRef followed) {
    // host is used without a check: PlayEffect gets here only once the event map is there, and
    // PlayMusic after calling Host.
    if (!host->pool) host->pool.emplace(kLatePoolSize, Pool::MakeOriginal());
    const Ref<AudrixSound3D> emitter = host->pool->Reuse();
    emitter->AttachObj(followed);
    return emitter;
}

// An entry with isTransition set does not restart an emitter whose event is already
// lastMusicEvent: the sound goes on and only its parameter moves.
void PlayFunc(Emitter& emitter, const EventParam* entry, float initialVolume) {
    if (!entry) return;
    const bool hasPrefix = entry->eventName.find(kEventPrefix) != std::string::npos;
    emitter.SetEventNmae(hasPrefix ? entry->eventName : std::string(kEventPrefix) + entry->eventName);
    // The parameter follows the start, so that a sound just begun takes its entry's value too.
    if (!entry->isTransition || host->lastMusicEvent != emitter.eventNmae()) emitter.Play(initialVolume);
    if (!entry->paramName.empty()) emitter.SetParameter(entry->paramName, entry->paramValue);
}

/// Each slider moves its own sounds: turning the effects down leaves a music that follows an object alone.
void ApplyPooledVolume(bool toMusic, float volume) {
    ForEachPooled([&](AudrixSound3D& emitter) {
        if (emitter.playsMusic == toMusic) emitter.SetVolume(volume);
    });
}

}  // namespace

Pool* soundPool3D() { return host && host->pool ? &*host->pool : nullptr; }

ObjectRef inst() { return Host().Object(); }

void InitAudio() {
    AudioHost& audio = Host();
    audio.Object().GetOrAddComponent<AudioListener>();
    Control::SetSoundPlayer([](const std::string& name) { PlayEffect(name); });
    // A second start of the game would cut off whatever plays by loading the banks again.
    if (audio.eventMap) return;
    audio.textAssetArr.clear();
    // A map that cannot be loaded leaves eventMap empty, so a later call gets past the check above
    // and tries again.
    const auto map = Asset::LoadAudrixObject(AudrixSound::kEventMapName);
    if (!map) return;
    audio.eventMap = AudrixSound::AudrixEventMapScriptable::FromJson(map->bytes);
    for (const std::string& name : audio.eventMap->bankNames) {
        const auto bank = Asset::LoadAudrixObject(name);
        // A bank that fails to load is skipped and the others still get their turn. Only loaded
        // ones enter the list, since OnDestroy unloads what is in it.
        if (bank && Guard("sound bank " + name, [&] { AudioEngine::LoadBank(name, bank->bytes); })) {
            audio.textAssetArr.push_back(name);
        }
    }
    if (!audio.pool) audio.pool.emplace(kPoolSize, Pool::MakeOriginal());
}

Ref<Emitter> PlayEffect(std::string_view name, bool is3D, ObjectRef obj3D) {
    const EventParam* entry = Find(name);
    if (!HasEventMap() || stopEffect || (is3D && !entry)) return nullptr;
    const Ref<AudrixSound3D> emitter = TakeEmitter(is3D ? obj3D : nullptr);
    PlayFunc(*emitter, entry, effectVolume);
    return emitter;
}

void StopEffect() {
    // asMusic is not in the pool, so music that follows no object plays on.
    ForEachPooled([](Emitter& emitter) { emitter.Stop(); });
}

void StopEffect(std::string_view name) {
    const EventParam* entry = Find(name);
    if (!entry) return;
    ForEachPooled([&](Emitter& emitter) {
        if (emitter.eventNmae() == entry->eventName) emitter.Stop();
    });
}

void SetParameterEffect(std::string_view name) {
    const EventParam* entry = Find(name);
    if (!entry) return;
    bool matched = false;
    ForEachPooled([&](Emitter& emitter) {
        // A sound that has ended is played afresh below rather than moved in silence.
        if (emitter.eventNmae() != entry->eventName || !emitter.IsSounding()) return;
        emitter.SetParameter(entry->paramName, entry->paramValue);
        matched = true;
    });
    // With two instances sounding, both are moved and nothing new starts. With none, one is
    // played, and PlayFunc sets the same parameter on it.
    if (!matched) PlayEffect(name);
}

void PauseEffect() {
    // Effects are stopped for good, not held: ContinueEffect only lets new ones start.
    StopEffect();
    stopEffect = true;
}

void ContinueEffect() { stopEffect = false; }

Ref<Emitter> PlayMusic(std::string_view name, bool is3D, ObjectRef obj3D) {
    AudioHost& audio = Host();
    // Asking again for the music asked for last leaves it alone and gives null, so null does not
    // mean that nothing plays.
    if (name == audio.lastMusic) return nullptr;
    audio.lastMusic = name;
    const EventParam* entry = Find(name);
    if (!audio.eventMap || (!is3D && !entry)) return nullptr;
    Ref<Emitter> emitter = audio.asMusic;
    if (is3D) {
        const Ref<AudrixSound3D> pooled = TakeEmitter(obj3D);
        // Puts this emitter under the music volume, and SetEffectVolume then passes it by.
        pooled->playsMusic = true;
        emitter = pooled;
    }
    PlayFunc(*emitter, entry, Emitter::kOwnVolume);
    // Done outside PlayFunc's start, so that it also applies when a transition skipped Play.
    emitter->SetVolume(musicVolume);
    // Set after PlayFunc, which compares against the event before this one. Set earlier, a
    // transition entry with a new event would match itself and not start. entry is not null here,
    // because the test above returns when music that is not 3D has no entry.
    if (!is3D) audio.lastMusicEvent = entry->eventName;
    return emitter;
}

void StopMusic() {
    if (Music()) Music()->Stop();
}

void PauseMusic() {
    if (Music()) Music()->Pause();
}

void ContinueMusic() {
    if (Music()) Music()->Reuse();
}

void SetMusicVolume(float volume) {
    // Stored even without a host, and PlayMusic applies it to what starts later.
    musicVolume = volume;
    if (Music()) Music()->SetVolume(volume);
    ApplyPooledVolume(true, volume);
}

void SetEffectVolume(float volume) {
    effectVolume = volume;
    ApplyPooledVolume(false, volume);
}

}  // namespace reef::Audio

namespace reef {

REEF_EXPOSE(Audio, s) {
    s.Function(
        "PlayEffect", +[](const std::string& name) { return Audio::PlayEffect(name); });
    s.Function(
        "PlayEffect",
        +[](const std::string& name, bool is3D, ObjectRef at) { return Audio::PlayEffect(name, is3D, at); });
    s.Function(
        "PlayMusic", +[](const std::string& name) { return Audio::PlayMusic(name); });
    s.Function(
        "PlayMusic",
        +[](const std::string& name, bool is3D, ObjectRef at) { return Audio::PlayMusic(name, is3D, at); });
    // StopEffect is overloaded, so its bare address would be ambiguous; each lambda settles on one
    // form.
    s.Function(
        "StopEffect", +[] { Audio::StopEffect(); });
    s.Function(
        "StopEffect", +[](const std::string& name) { Audio::StopEffect(name); });
    s.Function(
        "SetParameterEffect", +[](const std::string& name) { Audio::SetParameterEffect(name); });
    s.Function("PauseMusic", &Audio::PauseMusic);
    s.Function("ContinueMusic", &Audio::ContinueMusic);
    s.Function("SetMusicVolume", &Audio::SetMusicVolume);
    s.Function("SetEffectVolume", &Audio::SetEffectVolume);
}

}  // namespace reef
