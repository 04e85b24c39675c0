/*
 * Converts the event map to and from JSON and finds a sound's event by scanning the entries in
 * order. FromJson and ToJson share their key names, so a key changed in one must change in the
 * other.
 */
#include "core/audio/event_map.h"

#include "engine/io/json.h"

namespace reef::AudrixSound {

AudrixEventMapScriptable AudrixEventMapScriptable::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    // Braces fill members by position: this reaches bankNames only because it is declared first,
    // and the EventParam built below relies on its member order too.
    AudrixEventMapScriptable map{json.At("bankNames").AsList<std::string>()};
    for (const Json& item : json.At("audrixEventMap").Elements()) {
        const Json event = item.At("event");
        map.audrixEventMap.push_back({item.String("soundName"),
                                      {event.Bool("isTransition"), event.String("eventName"), event.String("paramName"),
                                       event.Float("paramValue")}});
    }
    return map;
}

std::string AudrixEventMapScriptable::ToJson() const {
    Json items = Json::Array();
    for (const auto& [name, event] : audrixEventMap) {
        items.Push(Json::Object({{"soundName", name},
                                 {"event", Json::Object({{"isTransition", event.isTransition},
                                                         {"eventName", event.eventName},
                                                         {"paramName", event.paramName},
                                                         {"paramValue", event.paramValue}})}}));
    }
    return Json::Object({{"bankNames", Json::ArrayOf(bankNames)}, {"audrixEventMap", items}}).Dump();
}

// The pointer leads into audrixEventMap and is good only until that vector changes or the map goes
// away.
const EventParam* AudrixEventMapScriptable::GetSoundEventParam(std::string_view name) const {
    for (const SoundEventItem& item : audrixEventMap) {
        if (item.soundName == name) return &item.event;
    }
    return nullptr;
}

}  // namespace reef::AudrixSound
