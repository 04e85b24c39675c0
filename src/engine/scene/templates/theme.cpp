#include "engine/scene/templates/theme.h"

#include <fmt/core.h>

#include "engine/resources/content.h"

namespace reef {
namespace {

constexpr int kMaxStyleDepth = 16;

std::string StyleKey(std::string_view tag, std::string_view name) { return fmt::format("{} {}", tag, name); }

void Drop(std::vector<XmlNode::Attribute>& attributes, std::string_view name) {
    std::erase_if(attributes, [&](const XmlNode::Attribute& attribute) { return attribute.name == name; });
}

}  // namespace

void Override(std::vector<XmlNode::Attribute>& attributes, std::span<const XmlNode::Attribute> newer) {
    for (const XmlNode::Attribute& attribute : newer) {
        Drop(attributes, attribute.name);
        // Whoever asks to fill the parent does not mean a default size to be added to it, nor the other way round.
        if (attribute.name == "anchor" && attribute.value == "fill") Drop(attributes, "size");
        if (attribute.name == "size") Drop(attributes, "inset");
    }
    attributes.insert(attributes.end(), newer.begin(), newer.end());
}

const Theme& Theme::Shared() {
    static Theme theme;
    static int revision = 0;
    if (revision == Content::Revision()) return theme;
    theme = Theme();
    for (const std::string& file : Content::List("theme/")) {
        if (!file.ends_with(".xml")) continue;
        for (const XmlNode& element : XmlNode::Read(Content::Read(file).value(), file).children) {
            if (!theme.Add(element)) element.place.Refuse("a theme holds only <Define> and <Style>");
        }
    }
    revision = Content::Revision();
    return theme;
}

bool Theme::Add(const XmlNode& element) {
    const bool isStyle = element.tag == "Style";
    if (!isStyle && element.tag != "Define") return false;
    std::string key = element.Get<std::string>("tag");
    if (isStyle) key = StyleKey(key, element.Get<std::string>("name"));
    const auto [known, added] = (isStyle ? styles : definitions).emplace(key, element);
    if (!added)
        element.place.Refuse(fmt::format("\"{}\" is already defined at {}", key, known->second.place.ToString()));
    return true;
}

const XmlNode* Theme::Definition(std::string_view tag) const {
    const auto found = definitions.find(tag);
    return found != definitions.end() ? &found->second : outer ? outer->Definition(tag) : nullptr;
}

const XmlNode* Theme::FindStyle(std::string_view tag, std::string_view name) const {
    const auto found = styles.find(StyleKey(tag, name));
    return found != styles.end() ? &found->second : outer ? outer->FindStyle(tag, name) : nullptr;
}

std::vector<XmlNode::Attribute> Theme::AttributesOf(const XmlNode& style, int depth) const {
    std::vector<XmlNode::Attribute> attributes;
    if (const XmlNode::Attribute* base = style.Find("base")) {
        const XmlNode* baseStyle = FindStyle(style.Find("tag")->value, base->value);
        if (!baseStyle || depth > kMaxStyleDepth) base->place.Refuse(fmt::format("unknown style \"{}\"", base->value));
        attributes = AttributesOf(*baseStyle, depth + 1);
    }
    Override(attributes, style.attributes);
    for (const char* own : {"tag", "name", "base"}) Drop(attributes, own);
    return attributes;
}

XmlNode Theme::Styled(XmlNode element) const {
    const XmlNode::Attribute* named = element.Find("style");
    const XmlNode* style = FindStyle(element.tag, named ? named->value : "default");
    if (!style) return element;  // "style" may be a parameter or a field; if it is neither, it is refused as one
    std::vector<XmlNode::Attribute> attributes = AttributesOf(*style, 0);
    Drop(element.attributes, "style");
    Override(attributes, element.attributes);
    element.attributes = std::move(attributes);
    return element;
}

}  // namespace reef
