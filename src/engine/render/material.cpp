/*
 * Builds materials from small XML texts. Find asks the cache, with Load as the way to make a
 * material from a built-in text or a content file; both go through Parse. Parse hands each
 * attribute of the root to Apply, which sets a field of the material or stores a property whose
 * type follows from how the text looks. Errors from below are raised again with the material's
 * name.
 */
#include "engine/render/material.h"

#include <charconv>
#include <map>

#include <pugixml.hpp>

#include "engine/base/error.h"
#include "engine/render/asset_cache.h"

namespace reef {
namespace {

AssetCache<MaterialPtr> materials;

const std::map<std::string_view, std::string_view> kBuiltIn = {
    {"default", "<Material/>"},
    {"additive", "<Material blend='additive'/>"},
    {"grey", "<Material grey='true'/>"},
};

Blend ParseBlend(std::string_view text) {
    if (text == "alpha") return Blend::Alpha;
    if (text == "additive") return Blend::Additive;
    if (text == "opaque") return Blend::Opaque;
    if (text == "multiply") return Blend::Multiply;
    Fail("\"{}\" is no blend mode", text);
}

// Six digits get full alpha: "#ff8000" becomes 0xff8000ff, which is (1, 0.502, 0, 1). With eight
// digits the last two are the alpha.
Vec4 ParseColor(std::string_view text) {
    uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        Fail("\"{}\" is no colour", text);
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

// Missing components stay zero: "0.5 2" gives (0.5, 2, 0, 0), and a single number lands in x,
// where GetFloat reads it. Spaces separate the numbers; a comma is an error.
Vec4 ParseNumbers(std::string_view text) {
    Vec4 numbers(0);
    const char* at = text.begin();
    for (int i = 0; at != text.end(); ++i) {
        // Checked before the parse, which would otherwise write past the vector.
        if (i == 4) Fail("\"{}\" has more than four numbers", text);
        const auto [end, error] = std::from_chars(at, text.end(), numbers[i]);
        if (error != std::errc()) Fail("\"{}\" is no number, vector, colour or texture", text);
        for (at = end; at != text.end() && *at == ' ';) ++at;
    }
    return numbers;
}

// The prefix decides: "#" is a colour, "textures/" a texture, the rest must be numbers.
Properties::Entry ParseValue(std::string_view text) {
    if (text.starts_with('#')) return ParseColor(text);
    if (!text.starts_with("textures/")) return ParseNumbers(text);
    TexturePtr texture = Texture::Find(text);
    if (!texture) Fail("there is no texture \"{}\"", text);
    return texture;
}

// Any key that is not a field becomes a property of that name, so a misspelt field ends up as a
// property or as a value error. "repeat" is left to Parse.
void Apply(Material& material, std::string_view key, std::string_view text) {
    if (key == "shader") {
        material.shader = Shader::Find(text);
        if (!material.shader) Fail("there is no shader \"{}\"", text);
    } else if (key == "blend") {
        material.blend = ParseBlend(text);
    } else if (key == "grey") {
        material.grey = text == "true";
    } else if (key != "repeat") {
        material.Set(key, ParseValue(text));
    }
}

// Built-in names win over files of the same name. Null means there is no such file; a faulty one
// throws.
MaterialPtr Load(std::string_view name) {
    if (const auto builtIn = kBuiltIn.find(name); builtIn != kBuiltIn.end())
        return Material::Parse(name, builtIn->second);
    const std::optional<std::string> xml = Content::Read(fmt::format("materials/{}.xml", name));
    return xml ? Material::Parse(name, *xml) : nullptr;
}

}  // namespace

MaterialPtr Material::Find(std::string_view name) { return materials.Get(name, Load); }

MaterialPtr Material::Parse(std::string_view name, std::string_view xml) {
    auto material = std::make_shared<Material>();
    material->name = name;
    try {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) Fail("{}", result.description());
        const pugi::xml_node root = document.child("Material");
        if (!root) Fail("the root element is not <Material>");
        for (const pugi::xml_attribute attribute : root.attributes())
            Apply(*material, attribute.name(), attribute.value());
        // Runs after all attributes are applied, so "repeat" may stand before the textures it
        // affects. Attributes that hold no texture give null and are passed over. The setting is
        // made on the texture itself, not on this material.
        if (root.attribute("repeat").as_bool())
            for (const pugi::xml_attribute attribute : root.attributes())
                if (const TexturePtr texture = material->GetTexture(attribute.name())) texture->SetRepeating(true);
    } catch (const Error& error) {
        Fail("material \"{}\": {}", name, error.what());
    }
    return material;
}

}  // namespace reef
