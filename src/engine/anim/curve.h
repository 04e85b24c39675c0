#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/math.h"

namespace reef {

/// One to four numbers that change over time, by keys. Outside its keys a curve holds the nearest one, unless it loops.
///
/// As text, keys are `time:value [ease]`, separated by commas: "0:0, .5:12 QuadOut, 1:0". A value is numbers or a
/// colour (#rrggbb[aa]). The ease, or `step`, shapes the way *to* its key. Without times the keys are spread evenly
/// from 0 to 1: "0, 1, 0". A leading word sets the ease of all keys or makes the curve `loop`: "loop SineInOut 0, 1,
/// 0".
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        EaseType ease = EaseType::Linear;
        /// The previous value holds until this key.
        bool step = false;
    };

    Curve() = default;
    /// Keys without times are spread from 0 to `span`.
    static Curve Parse(std::string_view text, float span = 1);

    /// An empty curve gives 0.
    float Evaluate(float time) const { return Sample(time).x; }
    /// A single number fills all four places; a fourth number that is not given is 1.
    Vec4 Sample(float time) const;

    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// How many numbers the widest key has.
    int Width() const { return width; }

private:
    std::vector<Key> keys;
    int width = 0;
    bool loops = false;
};

/// Reads one to four numbers, a colour, or true or false into `value` as `Curve::Sample` gives them; returns how many.
int ParseKeyValue(std::string_view text, Vec4& value);

}  // namespace reef
