#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace reef {

/// Where something is written, for error messages.
struct SourcePlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws a PlacedError "file:line: message".
    [[noreturn]] void Refuse(std::string_view message) const;
    std::string ToString() const;
};

/// An attribute's text as a value of a type: "true", "12", "0 20", "#ffd24a80", an enum's or an asset's name, and
/// "a, b, c" for a list. One number fills a whole vector. Throws when the text is no such value.
Value ParseValue(const Type& type, std::string_view text);

struct XmlNode {
    struct Attribute {
        std::string name, value;
        SourcePlace place;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    std::string text;
    SourcePlace place;

    /// The document's root element. A syntax error throws with the file and line.
    static XmlNode Read(std::string_view document, std::string_view fileName);

    const Attribute* Find(std::string_view name) const;

    /// A missing or malformed attribute throws with the file and line.
    template <class T>
    T Get(std::string_view name) const {
        return T(Parsed(name, TypeOf<T>()).template As<T>());
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        return Find(name) ? Get<T>(name) : fallback;
    }

    /// Refuses any attribute that is not listed, so that a misspelt one is noticed.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

private:
    Value Parsed(std::string_view name, const Type& type) const;
};

/// All the top-level elements of a document: at least one.
std::vector<XmlNode> ReadXmlElements(std::string_view document, std::string_view fileName);

}  // namespace reef
