#pragma once

#include <map>

#include "engine/base/xml.h"

namespace reef {

/// Definitions and styles, with those of an outer theme behind them.
class Theme {
public:
    explicit Theme(const Theme* outer = nullptr) : outer(outer) {}

    /// The files of content/theme.
    static const Theme& Shared();

    /// Takes a <Define> or <Style>; false for any other element.
    bool Add(const XmlNode& element);

    const XmlNode* Definition(std::string_view tag) const;

    /// The element with its style's attributes in place of "style".
    XmlNode Styled(XmlNode element) const;

private:
    const XmlNode* FindStyle(std::string_view tag, std::string_view name) const;
    std::vector<XmlNode::Attribute> AttributesOf(const XmlNode& style, int depth) const;

    const Theme* outer;
    std::map<std::string, XmlNode, std::less<>> definitions, styles;
};

/// Lays `newer` over `attributes`.
void Override(std::vector<XmlNode::Attribute>& attributes, std::span<const XmlNode::Attribute> newer);

}  // namespace reef
