/*
 * Gives the recipe readers typed, range-checked access to XML elements. ReadFile parses a file and
 * ReadChildren wraps each child for the callback; the getters note the names they are asked for,
 * and ReadChildren then refuses any attribute left over. Numbers, alone or in lists, go through
 * ToNumber.
 */
#include "tools/pack/sound/recipe_element.h"

#include <charconv>

#include "engine/base/error.h"
#include "tools/pack/sound/notation.h"

namespace reef::synth {

// The tree lives only for this call and elements refer into it, so `read` must copy what it keeps.
void RecipeElement::ReadFile(std::string_view path, std::string_view xml,
                             const std::function<void(RecipeElement&)>& read) {
    const XmlNode root = XmlNode::Read(xml, path);
    if (root.tag != "sounds") root.place.Refuse("the root must be <sounds>");
    RecipeElement(root).ReadChildren(read);
}

void RecipeElement::ReadChildren(const std::function<void(RecipeElement&)>& read) const {
    for (const XmlNode& child : node.children) {
        RecipeElement element(child);
        read(element);
        // This has to follow read, which fills `asked`. A misspelt optional attribute is thus an
        // error instead of a silent fallback.
        for (const auto& attribute : child.attributes) {
            if (element.asked.contains(attribute.name)) continue;
            element.Refuse(fmt::format("<{}> has no attribute \"{}\"", child.tag, attribute.name));
        }
    }
}

// A <use> whose sound is "boom" gives "<use sound=boom>". Line numbers are left out, so moving an
// element within its file does not change its text.
std::string RecipeElement::Contents() const {
    std::string text = "<" + node.tag;
    for (const auto& attribute : node.attributes) text += fmt::format(" {}={}", attribute.name, attribute.value);
    for (const XmlNode& child : node.children) text += RecipeElement(child).Contents();
    return text + node.text + ">";
}

// An attribute that is present but empty counts as missing.
std::string RecipeElement::Text(const char* name) {
    std::string text = Text(name, "");
    if (text.empty()) Refuse(fmt::format("<{}> needs \"{}\"", Tag(), name));
    return text;
}

std::string RecipeElement::Text(const char* name, std::string_view fallback) {
    // The set keeps views, so names must outlive the element, as string literals do.
    asked.insert(name);
    return std::string(Has(name) ? std::string_view(node.Find(name)->value) : fallback);
}

bool RecipeElement::Flag(const char* name) {
    const std::string text = Text(name, "false");
    if (text != "true" && text != "false") Refuse(fmt::format("{} must be true or false", name));
    return text == "true";
}

float RecipeElement::ToNumber(const char* name, std::string_view word, Range range) const {
    float value = 0;
    const char* end = word.data() + word.size();
    // Note names are tried first and become frequencies, which must fit the range like any number.
    if (const auto key = ParseKey(word)) {
        value = KeyFrequency(*key);
    } else if (const auto result = std::from_chars(word.data(), end, value);
               result.ec != std::errc() || result.ptr != end) {
        Refuse(fmt::format("{}: \"{}\" is not a number", name, word));
    }
    // Written as a negation so that NaN, which from_chars accepts and which fails both
    // comparisons, is refused.
    if (!(value >= range.min && value <= range.max)) {
        Refuse(fmt::format("{}: {} is not between {} and {}", name, word, range.min, range.max));
    }
    return value;
}

// The fallback is returned unchecked and may lie outside the range.
float RecipeElement::Number(const char* name, float fallback, Range range) {
    return Has(name) ? ToNumber(name, Text(name), range) : fallback;
}

std::vector<float> RecipeElement::Numbers(const char* name, Range range) {
    const std::string text = Text(name, "");
    std::vector<float> numbers;
    for (std::string_view word : Words(text)) numbers.push_back(ToNumber(name, word, range));
    return numbers;
}

std::vector<float> RecipeElement::Tuple(const char* name, const std::vector<Range>& ranges) {
    std::vector<float> numbers(ranges.size());
    if (!Has(name)) return numbers;
    const std::string text = Text(name);
    const auto words = Words(text);
    if (words.size() != ranges.size()) Refuse(fmt::format("{} takes {} numbers", name, ranges.size()));
    for (size_t i = 0; i < words.size(); ++i) numbers[i] = ToNumber(name, words[i], ranges[i]);
    return numbers;
}

}  // namespace reef::synth
