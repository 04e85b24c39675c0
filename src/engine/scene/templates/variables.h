#pragma once

#include "engine/base/xml.h"

namespace reef {

/// The parameters and `Each` variables in force; a later one hides an earlier one of its name.
using Variables = std::vector<XmlNode::Attribute>;

/// The elements with every `$name` and `${...}` replaced, every `Each` unrolled and every false `if` dropped.
std::vector<XmlNode> Substitute(std::span<const XmlNode> elements, const Variables& variables);

}  // namespace reef
