/*
 * Reads an XML document into a tree of XmlNodes that know their file and line. Reader lets pugixml
 * parse a private copy of the text, then copies names, values and text into the nodes, so that
 * they outlive it. Since pugixml's names point into that copy, their offsets give the lines. Bad
 * syntax, repeated attributes and later complaints about an attribute are reported with such a
 * place.
 */
#include "engine/base/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/placed_error.h"

namespace reef {
namespace {

// Children calls itself for each level, so this bounds the stack it uses. The roots have depth 0,
// and an element at depth 101 is refused.
constexpr int kMaxDepth = 100;

// Parses in place, so that every name points into the buffer and tells its line.
class Reader {
public:
    Reader(std::string_view document, std::string_view fileName)
        : buffer(document), file(std::make_shared<std::string>(fileName)) {
        // Must come before parsing, which rewrites the buffer in place and may change its line
        // ends.
        for (size_t at = buffer.find('\n'); at != buffer.npos; at = buffer.find('\n', at + 1)) lineEnds.push_back(at);
        const auto result =
            tree.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) PlaceOf(result.offset).Refuse(result.description());
    }

    std::vector<XmlNode> Roots() const { return Children(tree, 0); }

private:
    SourcePlace PlaceOf(ptrdiff_t offset) const {
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), static_cast<size_t>(offset));
        return {file, static_cast<int>(line - lineEnds.begin()) + 1};
    }

    std::vector<XmlNode> Children(pugi::xml_node parent, int depth) const {
        std::vector<XmlNode> nodes;
        for (const pugi::xml_node element : parent.children()) {
            // Skips text, comments and other nodes that are no elements.
            if (element.type() != pugi::node_element) continue;
            XmlNode& node = nodes.emplace_back();
            node.tag = element.name();
            node.text = element.text().get();
            node.place = PlaceOf(element.name() - buffer.data());
            if (depth > kMaxDepth) node.place.Refuse("the elements are nested too deeply");
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const SourcePlace place = PlaceOf(attribute.name() - buffer.data());
                // pugixml accepts a repeated attribute, so it is caught here, before the second
                // one is added.
                if (node.Find(attribute.name())) place.Refuse(fmt::format("\"{}\" is given twice", attribute.name()));
                node.attributes.push_back({attribute.name(), attribute.value(), place});
            }
            node.children = Children(element, depth + 1);
        }
        return nodes;
    }

    std::string buffer;
    std::shared_ptr<const std::string> file;
    std::vector<size_t> lineEnds;
    // Declared after `buffer` and so destroyed before it, as the tree points into that text.
    pugi::xml_document tree;
};

}  // namespace

std::string SourcePlace::ToString() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void SourcePlace::Refuse(std::string_view message) const {
    throw PlacedError(fmt::format("{}: {}", ToString(), message));
}

std::vector<XmlNode> ReadXmlElements(std::string_view document, std::string_view fileName) {
    return Reader(document, fileName).Roots();
}

XmlNode XmlNode::Read(std::string_view document, std::string_view fileName) {
    std::vector<XmlNode> roots = ReadXmlElements(document, fileName);
    if (roots.size() > 1) roots[1].place.Refuse("a second root element");
    // pugixml reports a document without any element as an error, so there is a first root here.
    return std::move(roots.at(0));
}

const XmlNode::Attribute* XmlNode::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::find(names.begin(), names.end(), attribute.name) == names.end()) {
            attribute.place.Refuse(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
        }
    }
}

Value XmlNode::Parsed(std::string_view name, const Type& type) const {
    const Attribute* attribute = Find(name);
    // A missing attribute has no place of its own, so the element's is reported; a malformed one
    // is reported at the attribute.
    if (!attribute) place.Refuse(fmt::format("<{}> needs \"{}\"", tag, name));
    return At(attribute->place, [&] { return ParseValue(type, attribute->value); });
}

}  // namespace reef
