#pragma once

#include "engine/base/members.h"
#include "engine/base/xml.h"

namespace reef {

/// An object of a template once definitions, styles and nested templates have been worked in. Values are still text.
struct Draft {
    struct Part {
        const Class* type;
        std::vector<XmlNode::Attribute> attributes;
        std::vector<XmlNode> fieldElements;
        int index = 0;  ///< among the blueprint's objects and components
    };
    /// Where a user's children go.
    struct Slot {
        Draft* parent = nullptr;
        size_t position = 0;
    };

    XmlNode own;  ///< the object's own attributes
    std::vector<Part> parts;
    std::vector<std::unique_ptr<Draft>> children;
    Draft* parent = nullptr;
    Slot slot;
    int index = 0;

    std::string_view Name() const;
    /// The nearest descendant at that name or path.
    Draft* FindDeep(std::string_view path);
};

/// The root of a template's text. A <Scene> is a root whose own tag says so.
std::unique_ptr<Draft> ReadDraft(std::string_view xml, std::string_view fileName);

}  // namespace reef
