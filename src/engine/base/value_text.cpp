/*
 * Turns attribute text into Values, guided by a Type. ParseValue is the entry: a type's own parse
 * function goes first, otherwise the kind picks the reader, and a list comes back to ParseValue
 * for its pieces. Integers, reals and hex colours go through Whole, which takes a text only if it
 * is a number to its last character; vectors and plain colours are read by ParseNumbers, which
 * builds on SplitList and AsNumber. Text that does not fit throws through Fail with the text
 * quoted.
 */
#include "engine/base/value_text.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/xml.h"

namespace reef {
namespace {

// The end check rejects a number with something behind it: "12px" parses as 12 but stops before
// "px", so the result is empty, as it is for a number that overflows T. `base` is passed on only
// for integers.
template <class T, class... Base>
std::optional<T> Whole(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A plain number is taken first, even for an enum. Otherwise the name's index becomes the value,
// so the third name gives 2.
Value ParseInt(const Type& type, std::string_view text) {
    if (const auto number = Whole<int64_t>(text)) return *number;
    if (!type.enumNames) Fail("\"{}\" is no integer", text);
    const auto names = type.enumNames();
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) Fail("\"{}\" is none of {}", text, fmt::to_string(fmt::join(names, ", ")));
    return found - names.begin();
}

Value ParseVector(Value::Kind kind, size_t count, std::string_view text) {
    std::vector<float> numbers = ParseNumbers(text);
    // One number is repeated, so "5" for three components gives 5 5 5. Two numbers also do for a
    // Vec3, whose third component becomes 0.
    if (numbers.size() == 1) numbers.resize(count, numbers[0]);
    if (numbers.size() != count && !(count == 3 && numbers.size() == 2)) Fail("\"{}\" is not {} numbers", text, count);
    numbers.resize(4);
    return Value::OfVector(kind, {numbers[0], numbers[1], numbers[2], numbers[3]});
}

Color ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        std::vector<float> channels = ParseNumbers(text);
        if (channels.size() == 3) channels.push_back(1);
        if (channels.size() != 4) Fail("\"{}\" is no colour", text);
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    std::string digits;
    // The size includes the '#', so three or four digits are doubled: "#fa0" becomes "ffaa00", and
    // then "ffaa00ff" with the opaque alpha added.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    const auto bits = Whole<uint32_t>(digits, 16);
    // The length is checked as well because "#12345" is a valid hex number, yet no colour.
    if (!bits || digits.size() != 8) Fail("\"{}\" is no colour", text);
    const auto channel = [&](int shift) { return static_cast<int>(*bits >> shift & 0xff); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

std::string WithLineBreaks(std::string_view written) {
    std::string text(written);
    for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// The pieces are views into `text`, so they may not outlive it.
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> pieces;
    if (text.find_first_not_of(kBlanks) == text.npos) return pieces;
    // The `<=` keeps an empty piece after a closing separator: "a," gives "a" and "".
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find(separator, from), text.size());
        std::string_view piece = text.substr(from, end - from);
        piece.remove_prefix(std::min(piece.find_first_not_of(kBlanks), piece.size()));
        // For an empty piece the search returns npos, and adding 1 wraps to a length of 0.
        pieces.push_back(piece.substr(0, piece.find_last_not_of(kBlanks) + 1));
        from = end + 1;
    }
    return pieces;
}

std::optional<double> AsNumber(std::string_view text) {
    const auto number = Whole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view piece : SplitList(text, ' ')) {
        // Several spaces in a row leave empty pieces between them.
        if (piece.empty()) continue;
        const auto number = AsNumber(piece);
        if (!number) Fail("\"{}\" is no number", piece);
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

Value ParseValue(const Type& type, std::string_view text) {
    if (type.parse) return type.parse(text);
    switch (type.kind) {
        case Type::Kind::Any:
            // The order decides the kind: "12" stays an integer, "12.5" becomes a real, and what
            // is neither a flag nor a number stays text.
            if (text == "true" || text == "false") return text == "true";
            if (const auto integer = Whole<int64_t>(text)) return *integer;
            if (const auto number = AsNumber(text)) return *number;
            return text;
        case Type::Kind::Bool:
            if (text != "true" && text != "false") Fail("\"{}\" is neither true nor false", text);
            return text == "true";
        case Type::Kind::Int: return ParseInt(type, text);
        case Type::Kind::Real:
            if (const auto number = AsNumber(text)) return *number;
            Fail("\"{}\" is no number", text);
        case Type::Kind::Text: return WithLineBreaks(text);
        case Type::Kind::Vec2: return ParseVector(Value::Kind::Vec2, 2, text);
        case Type::Kind::Vec3: return ParseVector(Value::Kind::Vec3, 3, text);
        case Type::Kind::Vec4: return ParseVector(Value::Kind::Vec4, 4, text);
        case Type::Kind::Color: return ParseColor(text);
        case Type::Kind::List: {
            Value::List items;
            // Pieces are split at commas while vectors use spaces, so "0 1, 2 3" makes two Vec2
            // items. A blank text makes an empty list.
            for (const std::string_view piece : SplitList(text)) items.push_back(ParseValue(*type.element, piece));
            return Value::OfList(std::move(items));
        }
        default: Fail("a {} cannot be written as an attribute", TypeName(*type.id));
    }
}

}  // namespace reef
