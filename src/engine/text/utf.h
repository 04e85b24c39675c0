#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8, but the server counts their lengths in UTF-16 units. Damaged bytes read as U+FFFD.
namespace reef::Utf {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The code point at byte `position` (which must be inside the text), and moves `position` past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
bool IsValid(std::string_view text);

size_t Length16(std::string_view text);
/// The characters that lie wholly within `count` UTF-16 units from unit `start`; the range is cut to the text.
std::string Substring16(std::string_view text, size_t start, size_t count = std::string::npos);

}  // namespace reef::Utf
