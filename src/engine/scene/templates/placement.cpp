#include <map>

#include "engine/base/placed_error.h"
#include "engine/base/value_text.h"
#include "engine/scene/templates/blueprint.h"

namespace reef {
namespace {

/// minX, minY, maxX, maxY
Vec4 AnchorsOf(const XmlNode::Attribute& attribute) {
    static const std::map<std::string_view, std::string_view> kNamed{
        {"centre", ".5 .5"},      {"center", ".5 .5"},     {"left", "0 .5"},           {"right", "1 .5"},
        {"top", ".5 1"},          {"bottom", ".5 0"},      {"top-left", "0 1"},        {"top-right", "1 1"},
        {"bottom-left", "0 0"},   {"bottom-right", "1 0"}, {"fill", "0 0 1 1"},        {"fill-x", "0 .5 1 .5"},
        {"fill-y", ".5 0 .5 1"},  {"fill-top", "0 1 1 1"}, {"fill-bottom", "0 0 1 0"}, {"fill-left", "0 0 0 1"},
        {"fill-right", "1 0 1 1"}};
    const auto named = kNamed.find(attribute.value);
    const std::string_view text = named == kNamed.end() ? attribute.value : named->second;
    const std::vector<float> n = At(attribute.place, [&] { return ParseNumbers(text); });
    if (n.size() != 2 && n.size() != 4) attribute.place.Refuse(fmt::format("\"{}\" is no {}", text, attribute.name));
    return {n[0], n[1], n[n.size() - 2], n[n.size() - 1]};
}

size_t NumberCount(const XmlNode::Attribute& attribute) {
    return At(attribute.place, [&] { return ParseNumbers(attribute.value).size(); });
}

}  // namespace

void ReadPlacement(const XmlNode& own, Blueprint::Object& object) {
    object.tag = own.Get<std::string>("tag", "");
    object.active = own.Get("active", true);
    if (const auto* layer = own.Find("layer")) object.layer = LayerNumber(layer->value);
    object.at = own.Get("at", Vec3(0));
    object.sizeDelta = own.Get("size", Vec2(0));
    if (const auto* scale = own.Find("scale")) {
        object.scale = own.Get<Vec3>("scale");
        if (NumberCount(*scale) == 2) object.scale.z = 1;
    }
    if (const auto* turn = own.Find("turn")) {
        object.euler = own.Get<Vec3>("turn") * (NumberCount(*turn) == 1 ? Vec3(0, 0, 1) : Vec3(1));
    }
    if (const auto* pivot = own.Find("pivot")) object.pivot = AnchorsOf(*pivot);

    const bool inset = own.Find("inset");
    Vec4 anchors = inset ? Vec4(0, 0, 1, 1) : Vec4(0.5f);
    if (const auto* anchor = own.Find("anchor")) anchors = AnchorsOf(*anchor);
    object.anchorMin = {anchors.x, anchors.y};
    object.anchorMax = {anchors.z, anchors.w};
    if (inset) {
        const auto margins = own.Get<Vec4>("inset");
        object.sizeDelta = {-margins.x - margins.z, -margins.y - margins.w};
        object.at += Vec3(Vec2(margins) + object.sizeDelta * object.pivot, 0);
    }
}

}  // namespace reef
