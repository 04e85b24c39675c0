#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/xml.h"

namespace reef::synth {

struct Range {
    float min, max;
};

/// One element of a recipe file, with checked attributes. Mistakes are thrown as "path:line: message".
class RecipeElement {
public:
    /// Parses a file and hands `read` the children of its <sounds> element.
    static void ReadFile(std::string_view path, std::string_view xml, const std::function<void(RecipeElement&)>& read);

    /// Refuses the attributes that `read` does not ask a child for.
    void ReadChildren(const std::function<void(RecipeElement&)>& read) const;

    std::string_view Tag() const { return node.tag; }
    std::string_view Body() const { return node.text; }
    std::string Where() const { return node.place.ToString(); }

    /// All that it says, children included, for cache keys.
    std::string Contents() const;

    bool Has(const char* name) const { return node.Find(name); }
    std::string Text(const char* name);
    std::string Text(const char* name, std::string_view fallback);
    bool Flag(const char* name);
    float Number(const char* name, float fallback, Range range);

    /// Any count of numbers; a note's name stands for its frequency.
    std::vector<float> Numbers(const char* name, Range range);

    /// One number for each of the ranges, or all zeroes when the attribute is absent.
    std::vector<float> Tuple(const char* name, const std::vector<Range>& ranges);

    float ToNumber(const char* name, std::string_view word, Range range) const;

    [[noreturn]] void Refuse(std::string_view message) const { node.place.Refuse(message); }

    /// Runs a parser that knows nothing of files, and gives its errors this element's place.
    template <class F>
    auto Locating(F&& parse) const {
        try {
            return parse();
        } catch (const std::exception& error) {
            Refuse(error.what());
        }
    }

private:
    explicit RecipeElement(const XmlNode& node) : node(node) {}

    const XmlNode& node;
    std::set<std::string_view> asked;
};

}  // namespace reef::synth
