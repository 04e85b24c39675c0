/*
 * Computes eased fractions and finds eases by name. Each family is written once, as its In form;
 * Eased gets Out by turning that around and InOut by joining two halves. Only Elastic has formulas
 * of its own. Both directions count through EaseType by family and form, so the name tables,
 * Family and the enumeration must keep the same order.
 */
#include "engine/anim/easing.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace reef {
namespace {

// After Linear the enumeration lists each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr std::array<std::string_view, 10> kFamilyNames = {"Sine", "Quad", "Cubic",   "Quart", "Quint",
                                                           "Expo", "Circ", "Elastic", "Back",  "Bounce"};
constexpr std::array<std::string_view, 3> kFormNames = {"In", "Out", "InOut"};
constexpr int kForms = 3;

constexpr float kOvershoot = 1.70158f;
// InOut halves the height of each half, so the overshoot is raised to make up for it: the dip of
// about 0.2 comes out as 0.1, as in the plain In form.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kElasticAmplitude = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float BounceOut(float t) {
    const auto arc = [](float x, float floor) { return 7.5625f * x * x + floor; };
    if (t < 1 / 2.75f) return arc(t, 0);
    if (t < 2 / 2.75f) return arc(t - 1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(t - 2.25f / 2.75f, 0.9375f);
    return arc(t - 2.625f / 2.75f, 0.984375f);
}

/// The dying swing at distance `x` (either sign) from the point of release.
float ElasticSwing(float x, float period) {
    // Shifts the sine so that the swing is exactly -1 at x = 0, which lets the Out form start at 0
    // and the InOut halves meet at 0.5. The arcsine needs an amplitude of at least 1.
    const float shift = period / (2 * kPi) * std::asin(1 / kElasticAmplitude);
    return kElasticAmplitude * std::exp2(-10 * std::abs(x)) * std::sin((x - shift) * 2 * kPi / period);
}

// With an amplitude above 1 the Out form is not the mirror image of the In form.
float Elastic(EaseType ease, float t) {
    if (ease == EaseType::ElasticIn) return -ElasticSwing(t - 1, kElasticPeriod);
    if (ease == EaseType::ElasticOut) return 1 + ElasticSwing(t, kElasticPeriod);
    const float half = ElasticSwing(2 * t - 1, kElasticInOutPeriod) / 2;
    return t < 0.5f ? -half : 1 + half;
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        // Bounce is defined by its Out form, so it is turned around here and turned back by Eased.
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(EaseType ease, float t) {
    // The ends are exact for every ease; Expo alone would give 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == EaseType::Linear) return Clamp01(t);
    if (ease < EaseType::Linear || ease >= EaseType::Custom) ease = EaseType::QuadOut;

    const int index = static_cast<int>(ease) - 1;
    // CubicOut is 8, so the index is 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out.
    const auto family = static_cast<Family>(index / kForms);
    if (family == Family::Elastic) return Elastic(ease, t);
    switch (index % kForms) {
        case 0: return EaseIn(family, t, kOvershoot);
        case 1: return 1 - EaseIn(family, 1 - t, kOvershoot);
        default:
            return t < 0.5f ? EaseIn(family, 2 * t, kInOutOvershoot) / 2
                            : 1 - EaseIn(family, 2 - 2 * t, kInOutOvershoot) / 2;
    }
}

std::optional<EaseType> FindEase(std::string_view name) {
    if (name == "Linear") return EaseType::Linear;
    // Linear is 0, so the count starts at 1; QuadOut is reached at 5.
    int value = 1;
    for (const std::string_view family : kFamilyNames) {
        for (const std::string_view form : kFormNames) {
            if (name.starts_with(family) && name.substr(family.size()) == form) return static_cast<EaseType>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace reef
