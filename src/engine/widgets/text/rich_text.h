#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace reef {

struct StyledChar {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;  ///< None outside <color> tags.
    bool bold = false;
};

/// The markup of texts: <color=#rgb|#rrggbb|#rrggbbaa|name>, <size=N>, <b> and <br>. Tags nest and need not be
/// closed; anything else in angle brackets is ordinary text.
namespace RichText {

/// Replaces the contents of `out`. With `markup` off, tags are shown as they stand.
void Parse(std::string_view text, float size, bool markup, std::vector<StyledChar>& out);

/// `text` in a form in which nothing reads as a tag: for what a player or a web page wrote.
std::string Escape(std::string_view text);

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace RichText

inline constexpr char32_t kZeroWidthSpace = 0x200B;

}  // namespace reef
