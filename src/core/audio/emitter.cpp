/*
 * Drives one audio event for a component: the path is looked up to a description, and Play creates
 * an instance from that and starts it. SetEventNmae and Play both depend on isOneshot, which
 * records whether the held instance ends by itself and may be let go without a stop. A looping
 * instance is kept and started again by the next Play, until Stop or another path ends it.
 */
#include "core/audio/emitter.h"

#include "engine/text/strings.h"

namespace reef::AudrixSound {
namespace {

constexpr std::string_view SnapshotString = "snapshot";

}  // namespace

REEF_COMPONENT(AudrixSoundStudioEmitter);

void ParamRef::Describe(Members<ParamRef>& m) {
    m.Field("name", &ParamRef::name);
    m.Field("value", &ParamRef::value);
}

void AudrixSoundStudioEmitter::Describe(Members<AudrixSoundStudioEmitter>& m) {
    using Self = AudrixSoundStudioEmitter;
    m.Base<Component>();
    m.Field("Event", &Self::Event);
    m.Field("AllowFadeout", &Self::AllowFadeout);
    m.Field("TriggerOnce", &Self::TriggerOnce);
    m.Field("Preload", &Self::Preload);
    m.Field("Params", &Self::Params);
    m.Property("eventNmae", &Self::eventNmae, &Self::SetEventNmae).NotCloned();
    // Reading gives 1 whatever the real volume is; only writing reaches the instance.
    m.Property(
         "volume", +[](Self&) { return 1.f; }, &Self::SetVolume)
        .NotCloned();
    m.Method("Play", &Self::Play);
    m.Method("Stop", &Self::Stop);
    m.Method("Pause", &Self::Pause);
    m.Method("Reuse", &Self::Reuse);
    m.Method("IsPlaying", &Self::IsPlaying);
}

void AudrixSoundStudioEmitter::SetEventNmae(const std::string& path) {
    if (path == Event) return;
    // Asked of the old description before Lookup replaces it, since the flag decides what becomes
    // of the instance still held.
    if (eventDescription.IsValid()) isOneshot = eventDescription.IsOneshot();
    if (!isOneshot) Stop();
    Event = Strings::Trim(path);
    Lookup();
}

void AudrixSoundStudioEmitter::Lookup() {
    eventDescription = AudioEngine::GetEvent(Event);
    // Ids are found per event, so a change of event resolves them anew; Play skips a parameter
    // that has none.
    for (ParamRef& parameter : Params) parameter.id = eventDescription.ParameterId(parameter.name);
}

void AudrixSoundStudioEmitter::Play(float initialVolume) {
    if ((TriggerOnce && hasTriggered) || Event.empty()) return;
    if (!eventDescription.IsValid()) Lookup();
    // A one-shot that is still held finishes on its own, even when this emitter has moved on to a looping event.
    const bool heldOneshot = isOneshot;
    // A snapshot path, in any letter case, leaves the flag as it was.
    if (!Strings::ToLower(Event).starts_with(SnapshotString)) isOneshot = eventDescription.IsOneshot();
    // Letting go makes the check below create a fresh instance, so repeated one-shots can overlap
    // instead of cutting each other off.
    if (isOneshot || heldOneshot) ReleaseInstance();
    if (!instance.IsValid()) {
        instance = eventDescription.CreateInstance();
        if (eventDescription.Is3D()) instance.AttachTo(Object());
    }
    for (const ParamRef& parameter : Params) {
        if (parameter.id) instance.SetParameter(*parameter.id, parameter.value);
    }
    // Zero is a real volume here: 0 > -1 sets silence, while the default of -1 sets nothing.
    if (initialVolume > kOwnVolume) instance.SetVolume(initialVolume);
    instance.Start();
    hasTriggered = true;
}

void AudrixSoundStudioEmitter::Stop() {
    instance.Stop(AllowFadeout ? StopMode::AllowFadeout : StopMode::Immediate);
    ReleaseInstance();
}

void AudrixSoundStudioEmitter::ReleaseInstance() {
    instance.Release();
    instance = {};
}

void AudrixSoundStudioEmitter::SetVolume(float volume) {
    if (IsSounding()) instance.SetVolume(volume);
}

void AudrixSoundStudioEmitter::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) {
    instance.SetParameter(name, value, ignoreSeekSpeed);
}

void AudrixSoundStudioEmitter::SetParameter(int id, float value, bool ignoreSeekSpeed) {
    instance.SetParameter(id, value, ignoreSeekSpeed);
}

void AudrixSoundStudioEmitter::OnStart() {
    if (!Preload) return;
    Lookup();
    eventDescription.LoadSampleData();
}

void AudrixSoundStudioEmitter::OnDestroy() {
    instance.AttachTo(nullptr);
    if (eventDescription.IsOneshot()) ReleaseInstance();
    if (Preload) eventDescription.UnloadSampleData();
}

}  // namespace reef::AudrixSound
