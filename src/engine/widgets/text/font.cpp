/*
 * Builds the catalogue of named fonts from the XML files under fonts/ and looks fonts up in it.
 * Loading first gathers the definitions of all files in one document, then builds each font by
 * applying its attributes over those of the font it is like. The catalogue is loaded at the first
 * lookup and again whenever the content revision has changed. A mistake in any definition fails
 * the whole load.
 */
#include "engine/widgets/text/font.h"

#include <map>

#include <pugixml.hpp>

#include "engine/base/error.h"
#include "engine/resources/content.h"
#include "engine/text/strings.h"
#include "engine/widgets/text/rich_text.h"

namespace reef {
namespace {

using Catalogue = std::map<std::string, FontPtr, std::less<>>;

Color ColorOf(std::string_view text) {
    const auto color = RichText::ParseColor(text);
    if (!color) Fail("\"{}\" is not a colour", text);
    return *color;
}

// The tables map an attribute to the field it fills. "name" and "like" pass without effect because
// Build handles them; an unknown key fails, and so does a face other than body or title.
void Assign(Font& font, std::string_view key, std::string_view value) {
    static const std::map<std::string_view, Color Font::*> kColors{
        {"top", &Font::top}, {"bottom", &Font::bottom}, {"outline", &Font::outline}, {"shadow", &Font::shadow}};
    static const std::map<std::string_view, float Font::*> kLengths{{"outlineWidth", &Font::outlineWidth},
                                                                    {"shadowDrop", &Font::shadowDrop},
                                                                    {"weight", &Font::weight},
                                                                    {"stretch", &Font::stretch},
                                                                    {"letterSpacing", &Font::letterSpacing}};
    if (kColors.contains(key)) {
        font.*kColors.at(key) = ColorOf(value);
    } else if (kLengths.contains(key)) {
        font.*kLengths.at(key) = Strings::ParseFloat(value);
    } else if (key == "face" && (value == "body" || value == "title")) {
        font.face = value == "body" ? Typeface::Body : Typeface::Title;
    } else if (key != "name" && key != "like") {
        Fail("{}=\"{}\" means nothing to a font", key, value);
    }
}

struct Definitions {
    pugi::xml_document all;

    Font Build(pugi::xml_node node, int depth = 0) const {
        constexpr int kLongestChain = 16;
        Font font;
        if (const auto like = node.attribute("like")) {
            const pugi::xml_node base = all.find_child_by_attribute("name", like.value());
            // The depth limit ends circular definitions: a font that is like itself recurses to
            // depth 17 and fails here, with the same message as a missing base.
            if (!base || depth > kLongestChain) Fail("there is no font \"{}\" to be like", like.value());
            font = Build(base, depth + 1);
        }
        for (const pugi::xml_attribute attribute : node.attributes()) Assign(font, attribute.name(), attribute.value());
        // Set even when the attribute is absent, since a font built on another would otherwise
        // keep the name of its base.
        font.name = node.attribute("name").value();
        return font;
    }
};

Catalogue Load() {
    Definitions definitions;
    for (const std::string& file : Content::List("fonts/")) {
        pugi::xml_document document;
        // A file that cannot be read becomes an empty string, which pugixml reports as an error,
        // so it stops the load too.
        const auto parsed = document.load_string(Content::Read(file).value_or("").c_str());
        if (!parsed) Fail("{}: {}", file, parsed.description());
        // Copied because `document` goes at the end of each round. Building waits until every file
        // is in, so a font may be like one from a later file.
        for (const pugi::xml_node node : document.child("Fonts").children("Font")) definitions.all.append_copy(node);
    }
    Catalogue fonts;
    for (const pugi::xml_node node : definitions.all.children()) {
        const std::string name = node.attribute("name").value();
        try {
            if (!fonts.emplace(name, std::make_shared<Font>(definitions.Build(node))).second)
                Fail("it is defined twice");
        } catch (const Error& error) {
            Fail("Font \"{}\": {}", name, error.what());
        }
    }
    return fonts;
}

}  // namespace

FontPtr Font::Find(std::string_view name) {
    static Catalogue fonts;
    static int revision = -1;
    if (revision != Content::Revision()) {
        fonts = Load();
        // Noted only after Load has succeeded: if it throws, the old catalogue stays and the next
        // call tries again.
        revision = Content::Revision();
    }
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

}  // namespace reef
