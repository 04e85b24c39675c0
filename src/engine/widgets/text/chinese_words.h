#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/widgets/text/rich_text.h"

namespace reef::ChineseWords {

/// The words, separated by blanks, that a line never splits although the dictionary does not know them. Replaces
/// those given before, and has the dictionary loaded on this thread.
void SetOwnWords(std::string_view words);

/// Sets `joins[i]` where a break before `chars[i]` would split a Chinese word, by the dictionary and the own words.
/// Leaves `joins` empty for a text without two Chinese characters in a row.
void Joins(std::span<const StyledChar> chars, std::vector<char>& joins);

}  // namespace reef::ChineseWords
