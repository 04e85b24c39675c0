#pragma once

#include <optional>
#include <string_view>

namespace reef {

/// The hot-update module passes these as numbers, so their order is fixed.
enum class EaseType {
    // clang-format off
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    Custom,
    // clang-format on
};

/// The eased fraction of `t` (0 to 1). `Custom` and any unknown value ease as `QuadOut`.
float Eased(EaseType ease, float t);

/// The ease with this enumerator's name.
std::optional<EaseType> FindEase(std::string_view name);

}  // namespace reef
