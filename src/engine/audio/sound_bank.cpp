/*
 * Packs sound events into one string of bytes and unpacks them again. Describe and EventOf are the
 * two halves of the index format, so a change to the keys or to the order within a parameter has
 * to be made in both. The index records the length of each Vorbis file, and the reader cuts the
 * files off one after another in index order.
 */
#include "engine/audio/sound_bank.h"

#include "engine/base/error.h"
#include "engine/io/json.h"

// A bank is its signature, one line of JSON that describes the events, and then their Vorbis files back to back.
namespace reef {
namespace {

Json Describe(const SoundEvent& event) {
    Json parameters = Json::Array();
    for (const EventParameter& p : event.parameters) {
        // Read back by position: the name at 0, the volume span at 1 and 2, the speed span at 3
        // and 4.
        parameters.Push(Json::Array({p.name, p.volume.x, p.volume.y, p.speed.x, p.speed.y}));
    }
    return Json::Object({{"path", event.path},
                         {"seconds", event.seconds},
                         {"loops", event.loops},
                         {"is3D", event.is3D},
                         {"maxVoices", event.maxVoices},
                         {"minGap", event.minGap},
                         {"pitchSpread", event.pitchSpread},
                         {"duck", event.duck},
                         {"parameters", parameters},
                         {"bytes", event.vorbis.size()}});
}

// Leaves `vorbis` empty; ReadSoundBank fills it from the bytes after the index.
SoundEvent EventOf(const Json& json) {
    SoundEvent event{.path = json.String("path"),
                     .seconds = json.Float("seconds"),
                     .loops = json.Bool("loops"),
                     .is3D = json.Bool("is3D"),
                     .maxVoices = json.Int("maxVoices"),
                     .minGap = json.Float("minGap"),
                     .pitchSpread = json.Float("pitchSpread"),
                     .duck = json.Float("duck")};
    for (const Json& p : json.At("parameters").Elements()) {
        const auto span = [&](size_t at) { return Vec2(p.At(at).AsFloat(), p.At(at + 1).AsFloat()); };
        event.parameters.push_back({p.At(size_t{0}).AsString(), span(1), span(3)});
    }
    return event;
}

}  // namespace

// The id is the place in `parameters`, which Playback also uses for its controls. Of two
// parameters with the same name, the first is found.
std::optional<int> SoundEvent::FindParameter(std::string_view name) const {
    for (int id = 0; id < std::ssize(parameters); ++id) {
        if (parameters[id].name == name) return id;
    }
    return {};
}

std::string WriteSoundBank(const std::vector<SoundEvent>& events) {
    Json index = Json::Array();
    for (const SoundEvent& event : events) index.Push(Describe(event));
    // The reader ends the index at the first newline, so the dump must not contain one.
    std::string bytes = std::string(kBankSignature) + index.Dump() + "\n";
    for (const SoundEvent& event : events) bytes += event.vorbis;
    return bytes;
}

std::vector<SoundEvent> ReadSoundBank(std::string_view bytes) {
    const size_t indexEnd = bytes.find('\n');
    if (!bytes.starts_with(kBankSignature) || indexEnd == bytes.npos) Fail("not a sound bank");
    // The signature has no newline in it, so after the check above the index line is at least as
    // long as the signature.
    const Json index = Json::Parse(bytes.substr(0, indexEnd).substr(kBankSignature.size()));
    bytes.remove_prefix(indexEnd + 1);
    std::vector<SoundEvent> events;
    for (const Json& entry : index.Elements()) {
        const auto size = static_cast<size_t>(entry.Long("bytes"));
        // A negative length turns into a huge one in the cast and fails here too.
        if (size > bytes.size()) Fail("the sound bank is cut short");
        events.emplace_back(EventOf(entry)).vorbis = bytes.substr(0, size);
        bytes.remove_prefix(size);
    }
    return events;
}

}  // namespace reef
