#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef::AudrixSound {

inline constexpr std::string_view kEventMapName = "EventMapConfig";

struct EventParam {
    /// Moves music that is already playing by the parameter instead of restarting it.
    bool isTransition = false;
    std::string eventName;
    std::string paramName;  ///< Empty for none.
    float paramValue = 0;
};

struct SoundEventItem {
    std::string soundName;
    EventParam event;
};

/// The banks to load, and the event behind each logical name. The packer writes it from the sound recipes.
struct AudrixEventMapScriptable {
    static AudrixEventMapScriptable FromJson(std::string_view text);
    std::string ToJson() const;

    /// The first entry of exactly that name, or null.
    const EventParam* GetSoundEventParam(std::string_view name) const;

    std::vector<std::string> bankNames;
    std::vector<SoundEventItem> audrixEventMap;
};

}  // namespace reef::AudrixSound
