#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// One paragraph, heading, list item, table row or rule of a page.
struct HtmlBlock {
    enum class Kind { Paragraph, Heading, Rule };

    Kind kind = Kind::Paragraph;
    std::string text;  ///< Rich text.
    int level = 0;     ///< Of a heading, 1 to 6.
    int indent = 0;    ///< How many lists and quotations lie around it.
    bool centred = false;

    bool operator==(const HtmlBlock&) const = default;
};

/// Reads the text of a simple page: headings, paragraphs, lists, table rows, rules, bold and coloured runs. Scripts,
/// style sheets and pictures are left out. Any input is accepted.
std::vector<HtmlBlock> ParseHtml(std::string_view html);

}  // namespace reef
