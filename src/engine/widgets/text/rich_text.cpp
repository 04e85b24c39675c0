/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own size, colour and
 * boldness. Parse keeps the open tags on stacks and stamps the innermost values on every character
 * it emits. A bracket that does not form a known tag with a valid value comes out as ordinary
 * characters.
 */
#include "engine/widgets/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace reef {
namespace {

// Counted in bytes after the opening bracket, with the closing one included, so a tag holds at
// most 31. A stray "<" therefore costs only a short search.
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 500;

/// The tags that are open at a point of the text.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    // A count rather than a flag, so that text stays bold after the inner of two nested tags
    // closes.
    int bold = 0;

    /// False when `tag` (without its brackets) is none of ours.
    bool Apply(std::string_view tag) {
        const size_t sign = std::min(tag.find('='), tag.size());
        const std::string_view name = tag.substr(0, sign);
        // The value still begins with the equals sign, which the trimming takes off along with
        // quotes and blanks: color="#f00" gives #f00.
        const std::string_view value = Strings::Trim(tag.substr(sign), "=\"' ");
        if (name == "color") {
            const auto color = RichText::ParseColor(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const auto size = Strings::TryParseInt(value);
            if (size) sizes.push_back(std::clamp(static_cast<float>(*size), 1.f, kLargestSize));
            return size.has_value();
        }
        if (tag == "/color" && !colors.empty()) colors.pop_back();
        if (tag == "/size" && !sizes.empty()) sizes.pop_back();
        if (tag == "b") ++bold;
        if (tag == "/b" && bold > 0) --bold;
        // A closing tag without an opening one changes nothing but still counts as a tag, so it is
        // not shown.
        return tag == "/color" || tag == "/size" || tag == "b" || tag == "/b";
    }
};

}  // namespace

void RichText::Parse(std::string_view text, float size, bool markup, std::vector<StyledChar>& out) {
    out.clear();
    OpenTags open;
    for (size_t at = 0; at < text.size();) {
        char32_t code = Utf::Next(text, at);
        const size_t length = markup && code == U'<' ? text.substr(at, kLongestTag).find('>') : text.npos;
        if (length != text.npos) {
            const std::string_view tag = text.substr(at, length);
            if (tag == "br") code = U'\n';
            if (tag == "br" || open.Apply(tag)) {
                at += length + 1;
                // A line break falls through and is emitted as a character with the current style;
                // other tags emit nothing. In "a<b>c", `at` goes from 2 to 4 and "c" follows in
                // bold.
                if (code != U'\n') continue;
            }
        }
        out.push_back({code, open.sizes.empty() ? size : open.sizes.back(), {}, open.bold > 0});
        if (!open.colors.empty()) out.back().color = open.colors.back();
    }
}

// The zero-width space becomes the first character of the would-be tag, so its name matches none
// that Parse knows.
std::string RichText::Escape(std::string_view text) { return Strings::Replace(text, "<", "<\u200B"); }

std::optional<Color> RichText::ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNamed{
        {"white", "#fff"},   {"black", "#000"},   {"red", "#f00"},      {"green", "#008000"}, {"lime", "#0f0"},
        {"blue", "#00f"},    {"yellow", "#ff0"},  {"cyan", "#0ff"},     {"magenta", "#f0f"},  {"orange", "#ffa500"},
        {"grey", "#808080"}, {"gray", "#808080"}, {"brown", "#a52a2a"}, {"purple", "#800080"}};
    if (const auto found = kNamed.find(text); found != kNamed.end()) text = found->second;
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    const size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays at 255, which is opaque, when the text gives only three channels.
    unsigned channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Both digits must be consumed: "1g" stops after the first and is rejected.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return {};
        // Doubles a single digit: f becomes 255 and 8 becomes 0x88, or 136.
        if (digits == 1) channels[i] *= 0x11;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace reef
