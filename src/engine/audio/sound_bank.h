#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace reef {

inline constexpr std::string_view kEventPrefix = "event:/";

/// The first bytes of a bank. The digit changes with the format.
inline constexpr std::string_view kBankSignature = "RSB2";

/// A control of a playing event. Its value, from 0 to 1, picks a factor between the two ends of each span.
struct EventParameter {
    std::string name;
    Vec2 volume{1}, speed{1};
};

/// A sound and how it is played.
struct SoundEvent {
    std::string path;
    float seconds = 0;
    bool loops = false, is3D = false;
    /// A start beyond this many voices fades the oldest out.
    int maxVoices = 1;
    /// A start that follows the last one sooner than this stays silent.
    float minGap = 0;
    /// Each start is up to this many semitones off, so that repeats do not drone.
    float pitchSpread = 0;
    /// Decibels by which the loops that play go down while this sounds, so that it stands out over the music.
    float duck = 0;
    std::vector<EventParameter> parameters;
    std::string vorbis;  ///< An Ogg Vorbis file.

    std::optional<int> FindParameter(std::string_view name) const;
};

std::string WriteSoundBank(const std::vector<SoundEvent>& events);

/// Throws for bytes that are no whole bank.
std::vector<SoundEvent> ReadSoundBank(std::string_view bytes);

}  // namespace reef
