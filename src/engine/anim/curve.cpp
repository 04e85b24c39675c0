/*
 * Turns the text of a curve into keys and reads values back from them. Parse takes the leading
 * words first, as the default for each key, then cuts the rest at the commas and hands every value
 * to ParseKeyValue. Sample relies on the keys being in order of time, which Parse enforces. Text
 * that doesn't fit ends in Fail with the offending piece quoted.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

Vec4 ParseHexColor(std::string_view text) {
    const std::string_view digits = text.substr(1);
    uint32_t bits = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // The pointer check catches a stray character halfway, where from_chars stops without an
    // error: "12x456" has the right length but ends at the x.
    if ((digits.size() != 6 && digits.size() != 8) || result.ptr != digits.data() + digits.size())
        Fail("'{}' is not a colour", text);
    // Six digits get an opaque alpha, so that both forms unpack alike: ff8000 becomes ff8000ff,
    // which gives (1, 0.502, 0, 1).
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    return Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

/// Applies `word` to the key when it names an ease.
bool TakeEase(std::string_view word, Curve::Key& key) {
    const std::optional<EaseType> ease = FindEase(word);
    if (!ease && word != "step") return false;
    key.ease = ease.value_or(EaseType::Linear);
    // Both fields are set each time, so an ease on one key also undoes a `step` given for all.
    key.step = !ease;
    return true;
}

}  // namespace

int ParseKeyValue(std::string_view text, Vec4& value) {
    const std::vector<std::string> words = Strings::Tokens(text, kBlanks);
    if (words.empty() || words.size() > 4) Fail("'{}' is not one to four numbers", text);
    if (words.size() == 1) {
        if (words[0].starts_with('#')) {
            value = ParseHexColor(words[0]);
            return 4;
        }
        const std::optional<bool> flag = Strings::TryParseBool(words[0]);
        value = Vec4(flag ? static_cast<float>(*flag) : Strings::ParseFloat(words[0]));
        return 1;
    }
    value = {0, 0, 0, 1};
    const int count = static_cast<int>(words.size());
    for (int i = 0; i < count; ++i) value[i] = Strings::ParseFloat(words[i]);
    return count;
}

Curve Curve::Parse(std::string_view text, float span) {
    Curve curve;
    Key usual;
    for (;;) {
        text = Strings::Trim(text);
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        if (word == "loop")
            curve.loops = true;
        else if (!TakeEase(word, usual))
            break;
        text.remove_prefix(word.size());
    }
    if (text.empty()) return curve;

    const std::vector<std::string> pieces = Strings::Split(text, ',');
    // One colon anywhere makes times compulsory for every key.
    const bool timed = Strings::Contains(text, ":");
    for (const std::string& piece : pieces) {
        Key key = usual;
        std::string_view rest = Strings::Trim(piece);
        if (timed) {
            const size_t colon = rest.find(':');
            if (colon == rest.npos) Fail("the key '{}' has no time, but others have", rest);
            key.time = Strings::ParseFloat(rest.substr(0, colon));
            // Equal times pass: two keys at one time make a jump.
            if (!curve.keys.empty() && key.time < curve.EndTime()) Fail("the key '{}' goes back in time", rest);
            rest.remove_prefix(colon + 1);
        } else if (pieces.size() > 1) {
            // With a span of 1, three pieces land on 0, 0.5 and 1. A lone piece stays at 0, which
            // also avoids dividing by zero.
            key.time = span * static_cast<float>(curve.keys.size()) / static_cast<float>(pieces.size() - 1);
        }
        const size_t lastBlank = rest.find_last_of(kBlanks);
        if (lastBlank != rest.npos && TakeEase(rest.substr(lastBlank + 1), key)) rest = rest.substr(0, lastBlank);
        curve.width = std::max(curve.width, ParseKeyValue(rest, key.value));
        curve.keys.push_back(key);
    }
    return curve;
}

Vec4 Curve::Sample(float time) const {
    if (keys.empty()) return Vec4(0);
    // Rounding down wraps negative times too: with an end of 1, 2.5 becomes 0.5 and -0.25 becomes
    // 0.75.
    if (loops && EndTime() > 0) time -= std::floor(time / EndTime()) * EndTime();

    // The comparison is strict, so among keys of equal time the last becomes `previous`, and the
    // division below never meets a gap of zero.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end() || next->step) return previous.value;
    return Lerp(previous.value, next->value, Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace reef
